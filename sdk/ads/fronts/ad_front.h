#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/halvane_config.h"
#include "sdk/ads/mediation_service.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The names and settings that tell one format's front from another's.
struct AdFormatTraits {
  std::string_view typeName;
  std::string_view label;  // As refusals call it.
  HalvaneConfig::Thresholds HalvaneConfig::*ecpmThresholds;
  HalvaneConfig::Thresholds HalvaneConfig::*cumulativeRevenueThresholds;
  HalvaneConfig::Names HalvaneConfig::*customRevenueEvents;
  const char* impressionCountKey = nullptr;  // Null for a format that is not counted.
};

// What all fronts do: pass calls down to the service's ad and its events up, refuse with a log line what cannot be
// done, retry failed loads at growing intervals, and report loads, failures and revenue.
template <class Interface>
class AdFront : public Interface, public IAdLoadRetryHandler {
 public:
  // False until the module is ready, and for a format that the service lacks or has switched off.
  bool Enabled() const override;
  bool IsLoaded() const override { return Ask(&IAd::IsLoaded); }
  bool IsLoading() const override { return Ask(&IAd::IsLoading); }
  bool IsShowing() const override { return Ask(&IAd::IsShowing); }
  AdDTO::Ptr Data() const override { return Ask(&IAd::Data); }
  AdRevenueDTO::Ptr RevenueData() const override { return Ask(&IAd::RevenueData); }
  AdErrorDTO::Ptr ErrorData() const override { return Ask(&IAd::ErrorData); }

  // A front that is disabled at this moment never hears its service.
  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;

  const AdFormatTraits traits;

 protected:
  explicit AdFront(const AdFormatTraits& traits) : traits(traits) {}

  // The service's ad of this format, or null.
  Interface* Target() const;
  virtual Interface* TargetIn(IMediationService& service) const = 0;

  // What the service's ad answers; false or null without one.
  template <class Result, class Owner>
  Result Ask(Result (Owner::*question)() const) const {
    const Interface* ad = Target();
    return ad ? (ad->*question)() : Result();
  }

  // These log the refusal when they answer true.
  bool Refuses(bool condition, std::string_view state) const;
  bool RefusesAsDisabled() const { return Refuses(!Enabled(), "disabled"); }
  bool RefusesShow() const { return RefusesAsDisabled() || Refuses(IsShowing(), "already showing"); }

  virtual void Listen(Interface& ad);
  virtual void OnLoaded();
  virtual void OnShown(const AdDTO::Ptr& ad) { this->Shown.Raise(ad); }

  void Forward(Event<>& from, Event<>& to) {
    from.Subscribe([&to] { to.Raise(); });
  }

 private:
  void OnFailedToLoad();
  void OnAdData(const AdDTO::Ptr& ad);
  void OnErrorData(const AdDTO::Ptr& ad, const AdErrorDTO::Ptr& error);
  void OnRevenueData(const AdDTO::Ptr& ad, const AdRevenueDTO::Ptr& revenue);
};

extern template class AdFront<IAdFullScreen>;
extern template class AdFront<IAdPartialScreen>;

}  // namespace quorbit::OrteliaGames::HalvaneModule
