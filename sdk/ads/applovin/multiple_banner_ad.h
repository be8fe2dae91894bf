#pragma once

#include "sdk/ads/applovin/banner_proxy.h"
#include "sdk/ads/applovin/unit_banner_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// Several banner units as one. From Initialize on it polls for the loaded unit that pays most; one that has been shown
// for too long gives way to the one that has waited longest.
class MultipleBannerAd : public BannerProxy {
 public:
  using Banners = std::vector<UnitBannerAd*>;

  // Starts with the first existing banner that is showing, or else with the first id.
  MultipleBannerAd(const std::vector<std::string>& adUnitIds, const Banners& existingBanners);

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;
  void Dispose();

 private:
  const IAdPartialScreen* Current() const override { return _selectedBanner; }

  Task SelectBannerRoutine();
  void SelectAdByRevenue();
  void SwitchTo(UnitBannerAd& best);
  void ShowSelected();
  double SecondsSinceShown(const UnitBannerAd* banner) const;
  void LogBanners(const Banners& candidates) const;

  Banners _bannerList;
  UnitBannerAd* _selectedBanner = nullptr;
  std::string _currentAdTag;
  std::map<std::string, DateTime> _lastShownDate;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
