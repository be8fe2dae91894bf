#pragma once

#include "sdk/ads/applovin/app_open_ad.h"
#include "sdk/ads/applovin/mrec_ad.h"
#include "sdk/ads/halvane.h"
#include "sdk/framework/modules/service.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// The ad module's service for AppLovin MAX. It starts MAX once consent is settled, keeps it told of the player's
// answer, and owns the ad of each format.
class ApplovinMediationService : public Service<ApplovinMediationService, Halvane, HalvaneConfig, HalvaneDebugger>,
                                 public IMediationService,
                                 public IAppOpenAdHandler,
                                 public IMrecAdHandler {
 public:
  static constexpr std::string_view APPLOVIN_TEMPLATE_ID = "applovin";

  static void Inject();

  ILog& Logger() const override { return LogManager::GetLogger("Halvane-Applovin"); }
  void RegisterToModule() override { Halvane::RegisterService(*this); }

  std::string SDKVersion() const override { return Max().Version(); }
  ApplovinMediationServiceConfig* ServiceConfig() const override {
    return OGUtility::LoadConfig<ApplovinMediationServiceConfig>();
  }
  void OpenDebugMenu() override { Max().ShowMediationDebugger(); }
  // MAX needs no telling on this platform.
  void SetAdvertiserTrackingEnabled(bool) {}

  // The first three are null until MAX has answered.
  IAdPartialScreen* Banner() override { return banner.get(); }
  IAdFullScreen* Interstitial() override { return interstitial.get(); }
  IAdFullScreen* RewardedVideo() override { return rewardedVideo.get(); }
  IAdFullScreen* AppOpen() override { return &appOpen; }
  IAdPartialScreen* Mrec() override { return &mrec; }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void InitializeAmazon();
  void OnSdkInitializedEvent(const MaxSdkConfiguration& sdk);
  void SetConsent();

  ResultCallback _initEvent;
  std::unique_ptr<IAdPartialScreen> banner;
  std::unique_ptr<IAdFullScreen> interstitial;
  std::unique_ptr<IAdFullScreen> rewardedVideo;
  AppOpenAd appOpen;
  MrecAd mrec;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
