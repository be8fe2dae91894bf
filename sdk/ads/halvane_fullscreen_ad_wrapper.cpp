/*
 * Decides for each rewarded video request whether that video or an interstitial is shown, and
 * passes the outcome back to the requester. Initialize subscribes to both formats, so load and
 * show events keep a table of eCPMs for each, and PicksRewardedVideo compares the best of the two.
 * Repurpose parks the request's callbacks in one slot and shows the interstitial, whose Closed or
 * FailedToShow event empties that slot through Answer. Until Initialize has run with the wrapper
 * enabled, requests go straight to the rewarded video.
 */
#include "sdk/ads/halvane_fullscreen_ad_wrapper.h"

#include <algorithm>

#include "sdk/ads/halvane.h"
#include "sdk/analytics/firebase_analytics_service.h"

namespace quorbit::OrteliaGames::HalvaneModule {
namespace {

ILog& WrapperLog() { return LogManager::GetLogger("Halvane-FullscreenAdWrapper"); }

void LogAdData(const AdDTO& ad) {
  WrapperLog().DebugFormat(
      "Ad Data - {0}:\n"
      "  Creative ID: {1}\n"
      "  Ecpm: {2}\n"
      "  Start Loading Time: {3}\n"
      "  End Loading Time: {4}\n"
      "  Ad Format: {5}",
      ad.UID, ad.CreativeId, ad.Ecpm, ad.StartLoadingTime, ad.EndLoadingTime, ad.Format);
}

}  // namespace

void HalvaneFullscreenAdWrapper::WaitingAds::Watch(IAd& front, std::string_view label) {
  front.AdDataObtained.Subscribe([this](const AdDTO::Ptr& ad) {
    if (!ad) return;
    LogAdData(*ad);
    // A repeated UID replaces its eCPM instead of adding a second entry.
    ecpmByUid[ad->UID] = ad->Ecpm;
  });
  // The label is captured as a view, so its characters must outlive the subscription.
  front.Shown.Subscribe([this, label](const AdDTO::Ptr& ad) {
    if (!ad) return;
    WrapperLog().DebugFormat("{0} {1} was shown by Halvane. Removing from dictionary.", label, ad->UID);
    ecpmByUid.erase(ad->UID);
  });
}

// An empty table gives 0, so a format with nothing waiting loses to one with a positive eCPM.
double HalvaneFullscreenAdWrapper::WaitingAds::BestEcpm() const {
  double best = 0;
  for (const auto& [uid, ecpm] : ecpmByUid) best = std::max(best, ecpm);
  return best;
}

void HalvaneFullscreenAdWrapper::Initialize() {
  if (!Halvane::Config()->FullscreenAdWrapperEnabled) {
    return WrapperLog().Info(
        "Not initializing HalvaneFullscreenAdWrapper because it is disabled in the config. Requests will fallback to "
        "rewarded video...");
  }
  auto& self = The<HalvaneFullscreenAdWrapper>();
  self.initialized = true;
  self.interstitials.Watch(Halvane::Interstitial(), Halvane::Interstitial().traits.label);
  self.rewardedVideos.Watch(Halvane::RewardedVideo(), Halvane::RewardedVideo().traits.label);
  // Ordinary interstitials raise these events too; Answer does nothing then, because no request is
  // parked.
  Halvane::Interstitial().Closed.Subscribe([&self](bool) { self.Answer(&Request::success); });
  Halvane::Interstitial().FailedToShow.Subscribe([&self] { self.Answer(&Request::fail); });
}

void HalvaneFullscreenAdWrapper::ShowFullscreenAd(std::function<void()> success, std::function<void()> fail,
                                                  const std::string& adTag) {
  auto& self = The<HalvaneFullscreenAdWrapper>();
  if (!self.initialized) {
    WrapperLog().Error(
        "Attempted to use ApplovinFullscreenAd ad when not initialized. Falling back to rewarded video.");
  } else if (!self.PicksRewardedVideo()) {
    // The callbacks are moved away only on this returning path, so the rewarded path below still
    // has them.
    return self.Repurpose({std::move(success), std::move(fail)}, adTag);
  }
  self.interstitialForRewardedCount = 0;
  Halvane::RewardedVideo().Show(std::move(success), std::move(fail), adTag);
}

// With a limit of 3 and best eCPMs of 4 for rewarded and 9 for interstitial, a count of 2 picks a
// loaded interstitial, while a count of 3 picks the rewarded video if it is loaded. When neither
// is loaded the result is false, so false does not promise a loaded interstitial.
bool HalvaneFullscreenAdWrapper::PicksRewardedVideo() const {
  const bool rewardedLoaded = Halvane::RewardedVideo().IsLoaded();
  const bool interstitialLoaded = Halvane::Interstitial().IsLoaded();
  // A tie goes to the rewarded video, including 0 against 0 when both tables are empty.
  const bool rewardedRevenueIsHigher = rewardedVideos.BestEcpm() >= interstitials.BestEcpm();
  const bool countExceeded =
      interstitialForRewardedCount >= Halvane::Config()->FullscreenAdWrapperIntersBeforeForcedRewarded;

  const bool preferred = rewardedRevenueIsHigher || countExceeded;
  const bool picked = rewardedLoaded && (preferred || !interstitialLoaded);
  const std::string_view decision =
      !picked     ? "Pick Interstitial."
      : preferred ? "Pick Rewarded because it has higher revenue or Interstitial for Rewarded count exceeded."
                  : "Pick Rewarded because Interstitial is not loaded.";
  WrapperLog().DebugFormat(
      "Request Context:\n"
      "  Rewarded Video Loaded: {0}\n"
      "  Interstitial Loaded: {1}\n"
      "  Rewarded Revenue Higher: {2}\n"
      "  Interstitial For Rewarded Count Exceeded: {3}\n"
      "  Decision: {4}",
      rewardedLoaded, interstitialLoaded, rewardedRevenueIsHigher, countExceeded, decision);
  return picked;
}

void HalvaneFullscreenAdWrapper::Repurpose(Request request, const std::string& adTag) {
  // Raised before the refusal check, so a refused attempt also brings the forced rewarded video
  // closer.
  ++interstitialForRewardedCount;
  if (auto* firebase = KestruneModule::Kestrune::Service<KestruneModule::IFirebaseAnalyticsService>()) {
    firebase->SendCustom("ad_format_repurpose",
                         {{"request_format", "rewarded_video"},
                          {"displayed_format", "interstitial"},
                          {"ecpm_interstitial", interstitials.BestEcpm()},
                          {"ecpm_rewardedVideo", rewardedVideos.BestEcpm()},
                          {"rewarded_video_loaded", ToText(Halvane::RewardedVideo().IsLoaded())}});
  }

  // These refusals raise no event, so a request left waiting would be answered by some other interstitial.
  InterstitialAd& interstitial = Halvane::Interstitial();
  if (interstitial.RefusesShow()) {
    if (request.fail) request.fail();
    return;
  }
  // Parked before Show, so that an event raised during the call already finds the request.
  repurposed = std::move(request);
  interstitial.Show(adTag);
}

// The member pointer selects which of the two callbacks runs. An empty callback is skipped, but
// the request is used up all the same.
void HalvaneFullscreenAdWrapper::Answer(std::function<void()> Request::*callback) {
  // Taken out first: the callback may make the next request.
  const std::optional<Request> request = std::exchange(repurposed, {});
  if (request && (*request).*callback) ((*request).*callback)();
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
