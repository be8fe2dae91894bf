/*
 * Tells the caller of a rewarded show how it ended. Show replaces both callbacks, OnClosed or
 * OnFailedToShow later picks one through Answer, and Answer empties the pair unless a new show has
 * begun meanwhile.
 */
#include "sdk/ads/fronts/rewarded_video_ad.h"

#include "sdk/ads/halvane_store.h"

namespace quorbit::OrteliaGames::HalvaneModule {

RewardedVideoAd::RewardedVideoAd()
    : FullScreenFront(
          {"RewardedVideoAd", "Rewarded Video", &HalvaneConfig::RewardedVideoEcpmEventThresholds,
           &HalvaneConfig::RewardedVideoCumulativeRevenueEventThresholds,
           &HalvaneConfig::CustomRewardedVideoRevenueEventsToFirebase, HalvaneStore::kRewardedImpressionCount},
          {.hidesBanner = true,
           .autoLoadAfterClose = &HalvaneConfig::AutoLoadRewardedVideoAfterClose,
           .autoLoadMessage = "AutoLoadRewardedVideoAfterClose is enabled. Loading rewarded video automatically."}) {}

void RewardedVideoAd::Show(std::function<void()> onSuccessCallback, std::function<void()> onFailCallback,
                           const std::string& adTag) {
  ++showCount;
  // Callbacks still waiting from an earlier show are dropped here without running, and the new
  // ones are in place before the service is called.
  ClearCallbacks();
  watched.Subscribe(std::move(onSuccessCallback));
  aborted.Subscribe(std::move(onFailCallback));
  if (Target()) Target()->Show(adTag);
}

void RewardedVideoAd::OnFailedToShow() {
  Answer(aborted);
  FailedToShow.Raise();
  AutoLoad();
}

void RewardedVideoAd::OnClosed(bool completed) {
  Answer(completed ? watched : aborted);
  FullScreenFront::OnClosed(completed);
}

void RewardedVideoAd::Answer(Event<>& callback) {
  // If the third show's callback calls Show, showCount goes from 3 to 4 and the pair, now the
  // fourth show's, is kept.
  const unsigned answered = showCount;
  callback.Raise();
  // A callback may have begun the next show, whose reward must not be lost.
  if (showCount == answered) ClearCallbacks();
}

void RewardedVideoAd::ClearCallbacks() {
  watched.Clear();
  aborted.Clear();
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
