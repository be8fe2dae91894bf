#pragma once

#include "sdk/ads/halvane_config.h"
#include "sdk/ads/halvane_debugger.h"
#include "sdk/ads/mediation_service.h"

namespace quorbit::OrteliaGames::HalvaneModule {

class AppOpenAd;
class BannerAd;
class InterstitialAd;
class MrecAd;
class RewardedVideoAd;

// Ads. The game reaches them only through the five fronts, which refuse as disabled until the module is ready. It
// starts its one mediation service after remote settings and the inventory, and loads again when the network returns.
class Halvane : public Module<Halvane, HalvaneConfig, HalvaneDebugger> {
 public:
  static void Inject();

  // The first one stays.
  static void RegisterService(IMediationService& service);
  // Null until one has registered.
  static IMediationService* Service() { return Instance().service; }
  static void OpenDebugMenu();

  static BannerAd& Banner();
  static InterstitialAd& Interstitial();
  static RewardedVideoAd& RewardedVideo();
  static AppOpenAd& AppOpen();
  static MrecAd& Mrec();

  // Known once the advertising id has arrived, which may be after the service has started.
  static bool IsTesterDevice() { return Instance().isTesterDevice; }

  // True until the first pause or quit of the first run.
  static bool FirstSession();
  // In dollars, over all sessions.
  static double CumulativeRevenue();
  static int BannerImpressionCount();
  static int InterstitialImpressionCount();
  static int RewardedImpressionCount();

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  IMediationService* service = nullptr;
  bool isTesterDevice = false;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
