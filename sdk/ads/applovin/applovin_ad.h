#pragma once

#include <utility>

#include "engine/core/runtime.h"
#include "sdk/ads/applovin/applovin_mediation_service_config.h"
#include "sdk/framework/logging/logger.h"

// What every ad of the MAX service stands on.
namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

inline IMaxSdk& Max() { return The<IMaxSdk>(); }
// The service's own. Settings throws when there is no such asset.
const ApplovinMediationServiceConfig& Settings();
ILog& ServiceLog();

// A debug line. Formats that share code differ in what they log, so an empty pattern writes nothing.
void Trace(std::string_view pattern, const auto&... values) {
  if (!pattern.empty() && ServiceLog().IsDebugEnabled()) ServiceLog().Debug(Format(pattern, values...));
}

// An ad whose loads can be held back. However many are asked for meanwhile, one is made when it is let go.
class IApplovinAd {
 public:
  // Debug lines, in which {0} stands for LogName().
  struct BlockingLines {
    std::string_view blocked{};
    std::string_view unblocked{};
    std::string_view deferred{};
    std::string_view resumed{};
  };

  virtual ~IApplovinAd() = default;

  void BlockLoad();
  void UnblockLoad();
  virtual void Load() = 0;

 protected:
  IApplovinAd() = default;
  explicit IApplovinAd(BlockingLines lines) : lines(lines) {}

  // Load asks this first, and does nothing when the answer is true.
  bool DefersLoad();
  virtual std::string LogName() const { return {}; }

 private:
  const BlockingLines lines{};
  bool _blockLoad = false;
  bool _loadRequested = false;
};

// An ad whose state and records are those of another. Without one it is disabled and idle.
template <class Interface>
class AdProxy : public Interface {
 public:
  bool Enabled() const override { return Ask(&IAd::Enabled); }
  bool IsLoaded() const override { return Ask(&IAd::IsLoaded); }
  bool IsLoading() const override { return Ask(&IAd::IsLoading); }
  bool IsShowing() const override { return Ask(&IAd::IsShowing); }
  AdDTO::Ptr Data() const override { return Ask(&IAd::Data); }
  AdRevenueDTO::Ptr RevenueData() const override { return Ask(&IAd::RevenueData); }
  AdErrorDTO::Ptr ErrorData() const override { return Ask(&IAd::ErrorData); }

 protected:
  virtual const Interface* Current() const = 0;

  template <class Answer, class Owner>
  Answer Ask(Answer (Owner::*question)() const) const {
    return Current() ? (Current()->*question)() : Answer{};
  }
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
