#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/date_time.h"

// What ad events carry. The records are shared: whoever keeps one sees what the service later writes into it.
namespace quorbit::OrteliaGames::HalvaneModule {

// One ad, from its request to its close.
struct AdDTO {
  using Ptr = std::shared_ptr<AdDTO>;

  // Has a new UID, and both times set to now.
  AdDTO();

  // In seconds.
  double LoadingDuration() const { return (EndLoadingTime - StartLoadingTime).TotalSeconds(); }
  // From the dollars that one impression pays.
  void SetEcpm(double revenue);

  std::string UID;
  std::string Id;  // Of the ad unit.
  std::string Format;
  std::string Tag;
  std::string MediationSource;
  std::string Source;  // The network that won.
  std::string CreativeId;
  std::string Country;
  DateTime StartLoadingTime;
  DateTime EndLoadingTime;
  std::int64_t WaterfallLatency = 0;  // In milliseconds.
  std::string NetworkPlacement;
  std::string RawData;
  double Ecpm = 0;  // Cents for a thousand impressions.
};

// One paid impression. Either setter sets both figures.
class AdRevenueDTO {
 public:
  using Ptr = std::shared_ptr<AdRevenueDTO>;

  // Dollars for this impression.
  double Revenue() const { return revenue; }
  void SetRevenue(double dollars);

  // Cents for a thousand impressions.
  double Ecpm() const { return ecpm; }
  void SetEcpm(double cents);
  double EcpmInDollar() const;

 private:
  double revenue = 0;
  double ecpm = 0;
};

enum class AdOpError { Unspecified, Load, Display, RevenueDuplicate };

// One failed operation.
struct AdErrorDTO {
  using Ptr = std::shared_ptr<AdErrorDTO>;

  std::string Reason;
  AdOpError OpType = AdOpError::Unspecified;
};

// Analytics knows these as "ad_" followed by the name in lower case.
enum class AdAction { Unknown, Loaded, Shown, Watched, Aborted, Clicked, Requested };

inline constexpr double kCentsPerDollar = 100;

}  // namespace quorbit::OrteliaGames::HalvaneModule
