#pragma once

#include "sdk/ads/dummy/dummy_ads.h"
#include "sdk/ads/halvane.h"
#include "sdk/framework/modules/service.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy {

// A mediation service without an advertising SDK, whose outcomes come from its configuration asset. The game ships
// neither a load hook nor an asset for it: supply the asset, and call RegisterToModule before another service does.
class DummyMediationService : public Service<DummyMediationService, Halvane, HalvaneConfig, HalvaneDebugger>,
                              public IMediationService,
                              public IAppOpenAdHandler {
 public:
  ILog& Logger() const override { return LogManager::GetLogger("Halvane-Dummy"); }
  void RegisterToModule() override { Halvane::RegisterService(*this); }

  std::string SDKVersion() const override { return "1.0.0"; }
  DummyMediationServiceConfig* ServiceConfig() const override {
    return OGUtility::LoadConfig<DummyMediationServiceConfig>();
  }
  // Throws when there is no such asset.
  const DummyMediationServiceConfig& RequireConfig() const {
    return *Handle<DummyMediationServiceConfig>(ServiceConfig());
  }
  void OpenDebugMenu() override {}

  IAdPartialScreen* Banner() override { return &banner; }
  IAdFullScreen* Interstitial() override { return &interstitial; }
  IAdFullScreen* RewardedVideo() override { return &rewardedVideo; }
  IAdFullScreen* AppOpen() override { return &appOpen; }
  // Not offered to the module.
  IAdPartialScreen* Mrec() { return &mrec; }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  DummyBannerAd banner;
  DummyInterstitialAd interstitial;
  DummyRewardedVideoAd rewardedVideo;
  DummyAppOpenAd appOpen;
  DummyMrecAd mrec;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy
