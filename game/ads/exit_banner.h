#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/max_sdk.h"
#include "sdk/ads/ad_records.h"

namespace quorbit {

// The banner of the exit dialog: a second MAX banner that the ad module does not know. Its unit's callbacks come on
// MAX's threads and are carried to the main thread before they touch the game; those of every other unit are
// passed over, since the module's own banners arrive through the same events. Its revenue is reported here, and
// only here.
class ExitBanner {
 public:
  static constexpr std::string_view kDefaultAdUnitId = "exit-banner";
  // Dollars earned by exit banners in all, at which the cumulative revenue events fire.
  static constexpr std::array<float, 7> kCumulativeRevenueThresholds = {0.05f, 0.1f, 0.2f, 0.5f, 1, 2, 3};

  // Always hears the unit's callbacks; makes the view only when `create` is set. Once.
  void Set(const std::string& adUnitId, bool create);

  // True from the first load on.
  bool Ready() const { return *ready; }
  void Show() const;
  void Hide() const;
  void Destroy() const;

  // The analytics of one paid impression of the unit.
  static void ReportRevenue(const MaxAdInfo& info);
  // The records that a paid impression makes.
  static OrteliaGames::HalvaneModule::AdDTO::Ptr RecordOf(const MaxAdInfo& info);

 private:
  std::string unitId;
  // Shared with the callbacks, which may outlive this.
  std::shared_ptr<bool> ready = std::make_shared<bool>(false);
};

}  // namespace quorbit
