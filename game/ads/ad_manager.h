#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/ads/double_inter_controller.h"
#include "game/ads/exit_banner.h"
#include "game/ads/interstitial_cap.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// The game's one ad controller. Screens, the game flow and features never decide about ads: they ask here for an
// interstitial, a rewarded video, the banner, the MREC or the exit banner. It stands before the ad module's fronts and
// adds what the module does not know: the game's own interstitial cap and first-session delay, the rewarded flow with
// its tickets, the first banner load that starts the other loads, the exit banner, and the hand-over of each
// interstitial to the double-interstitial control. It lives in the game scene for the whole run.
//
// Callers learn how a request went only through their own callbacks, or through PassInterstitial.
class AdManager : public SceneSingleton<AdManager> {
 public:
  using Callback = std::function<void()>;

  // Request sources that the ticket popup and the shop pass, and those that open the ticket popup from a popup.
  static constexpr std::string_view kTicketPopUpSource = "TicketPopUp";
  static constexpr std::string_view kShopPanelSource = "ShopPanel";
  static constexpr std::array<std::string_view, 4> kSourcesFromPopUps = {"DailyReward", "LuckyWheel",
                                                                         "CosmeticGiftPopUp", "GiftBox"};
  static constexpr std::string_view kWillShowMrecKey = "willShowMREC";
  static constexpr std::string_view kFirstSessionInterstitialKey = "IsFirstSessionInterstitial";

  static void Describe(Type<AdManager>& type);

  // Shows an interstitial once the game's cap has ended and one has loaded; otherwise raises PassInterstitial, so
  // that the caller goes on.
  void ShowInterstitial(const std::string& tag);
  bool IsInterstitialReady() const;
  Event<> PassInterstitial;
  // For the game flow's session start, when the switch delayAfterSubscription leaves the timers to it. A start that
  // is already waiting for remote settings makes this do nothing.
  void SetIntersCapDelayTimersWhenOrbiskReady(bool isFirstSession);
  bool IsInterstitialCapEnded() const { return _isInterstitialCapEnded; }
  const InterstitialCap& Cap() const { return cap; }

  // An owned ticket stands in for the ad. `from` names the feature, and is sent as the request source.
  void ShowRewardedVideo(const std::string& from, Callback onSuccess, Callback onFail, const std::string& adTag = {});
  // The ticket popup's and the shop's buttons: the callbacks go straight to the ad, with no events of their own.
  void ShowRewardedVideoFromTicketPopup(Callback onSuccess, Callback onFail, const std::string& adTag = {});
  void ShowRewardedVideoForTicketOrKey(Callback onSuccess, Callback onFail, const std::string& adTag = {});

  void ShowBanner();
  void HideBanner();
  void DestroyBanners();
  bool IsBannerShowing() const;

  bool IsMrecReady() const;
  // Also notes, for the screens, that an MREC has been shown.
  void ShowMRECAd();
  // Brings the banner back in its place.
  void HideMRECAd();
  void DestroyMRECAd();

  // Does nothing, and does not call back, until the exit banner has loaded once.
  void ShowExitBanner(const Callback& callback);
  void HideExitBanner();
  void DestroyExitBanner();
  bool IsExitPopUpOpen() const { return exitPopUpOpen; }
  void SetIsExitPopUpOpen(bool open) { exitPopUpOpen = open; }
  bool IsExitBannerReady() const { return exitBanner.Ready(); }

  DoubleInterController& DoubleInter() { return *_doubleInterController; }

  std::string exitBannerAdUnitId{ExitBanner::kDefaultAdUnitId};

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Why a rewarded ad failed, as analytics hears it.
  struct RewardedFailure {
    std::string reason;
    std::string network;
  };

  void LoadInterstitialValues();
  void FetchCapRemotes();
  void SetInterCapDelayTimers(bool isFirstSession);
  void CheckInterstitialCap();
  void DisplayInterstitial(const std::string& tag);
  void OnInterstitialClosed(bool);
  void OnInterstitialFailedToShow();

  void ShowRewarded(const std::string& from, Callback onSuccess, Callback onFail, const std::string& adTag);
  // Straight to the ad, or to the wrapper that may serve an interstitial in its place.
  static void ShowFullscreen(Callback success, Callback fail, const std::string& adTag);
  static void SendRewardedRequest(const std::string& from);
  static RewardedFailure RewardedFailureNow();

  void OnBannerLoaded();
  void CreateExitBannerAndMrec();
  void CreateMRECAd();
  void CheckBackKeyPressed();
  void OnInterstitialClicked();
  void OnRewardedClicked();

  std::optional<DoubleInterController> _doubleInterController;
  InterstitialCap cap;
  ExitBanner exitBanner;
  bool _isInterstitialCapEnded = false;
  bool _interCapSetCalled = false;
  bool initialBannerLoaded = false;
  bool exitPopUpOpen = false;
};

}  // namespace quorbit
