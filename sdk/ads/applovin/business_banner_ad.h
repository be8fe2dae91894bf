#pragma once

#include "sdk/ads/applovin/multiple_banner_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// The service's banner. With a fast unit, that one loads first and alone: the other formats wait until it is shown or
// its time is up. Then the multi-unit banner takes over, or the default unit if optimisation has been switched off.
class BusinessBannerAd : public BannerProxy {
 public:
  static constexpr std::string_view FastBannerTimeoutContext = "FastBannerTimeout";

  BusinessBannerAd();

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;
  void Dispose();

 private:
  const IAdPartialScreen* Current() const override { return _current; }

  void WaitForFastBanner();
  void OnFastBannerShown(const AdDTO::Ptr&) { OnContinueAfterFastBanner(); }
  void OnFastBannerTimeout();
  void OnContinueAfterFastBanner();
  void MoveToMultiBanner();
  void MultiBannerOnLoadedAfterFastBanner();
  void MoveToDefaultBanner();
  void DefaultBannerOnLoadedAfterFastBanner();
  void UnregisterAll();
  void TraceCurrent(std::string_view action) const;

  UnitBannerAd& _defaultBanner;
  UnitBannerAd& _fastBanner;
  MultipleBannerAd _multiBanner;
  IAdPartialScreen* _current;
  std::string _adTag;
  bool hasWaited = false;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
