#pragma once

#include "sdk/ads/fronts/app_open_ad.h"
#include "sdk/ads/fronts/interstitial_ad.h"
#include "sdk/ads/fronts/partial_screen_fronts.h"
#include "sdk/ads/fronts/rewarded_video_ad.h"
#include "sdk/ads/halvane_config.h"
#include "sdk/ads/halvane_debugger.h"
#include "sdk/ads/mediation_service.h"

namespace quorbit::OrteliaGames::HalvaneModule {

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

  static BannerAd& Banner() { return The<BannerAd>(); }
  static InterstitialAd& Interstitial() { return The<InterstitialAd>(); }
  static RewardedVideoAd& RewardedVideo() { return The<RewardedVideoAd>(); }
  static AppOpenAd& AppOpen() { return The<AppOpenAd>(); }
  static MrecAd& Mrec() { return The<MrecAd>(); }

  // Known once the advertising id has arrived, which may be after the service has started.
  static bool IsTesterDevice() { return Instance().isTesterDevice; }

  // True until the first pause or quit of the first run.
  static bool FirstSession();
  // In dollars, over all sessions.
  static double CumulativeRevenue();
  static int BannerImpressionCount();
  static int InterstitialImpressionCount();
  static int RewardedImpressionCount();

  static ILog& Log() { return Instance().Logger(); }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void After(Package& required, std::function<void()> next);
  void StartService(const ResultCallback& setResult);
  void OnServiceReady(InitializationResult result, const ResultCallback& setResult);
  void OnAdvertisingId(const std::string& id);
  void ReloadWhenOnline(NetworkReachability reachability);

  IMediationService* service = nullptr;
  bool isTesterDevice = false;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
