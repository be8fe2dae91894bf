#pragma once

#include <functional>

#include "sdk/ads/fronts/full_screen_front.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The ad that a player chooses to watch, for a reward.
class RewardedVideoAd : public FullScreenFront {
 public:
  RewardedVideoAd();

  // Refuses nothing: the service decides. One of the callbacks runs when the show ends, unless another Show has
  // replaced them by then. Without a service neither does.
  void Show(std::function<void()> onSuccessCallback, std::function<void()> onFailCallback, const std::string& adTag);
  void Show(const std::string& adTag) override { Show({}, {}, adTag); }

  // The callbacks of the current show. Both are emptied when a show begins and when it ends.
  static Event<>& OnWatched() { return The<RewardedVideoAd>().watched; }
  static Event<>& OnAborted() { return The<RewardedVideoAd>().aborted; }

 private:
  IAdFullScreen* TargetIn(IMediationService& service) const override { return service.RewardedVideo(); }
  void OnFailedToShow() override;
  void OnClosed(bool completed) override;
  void Answer(Event<>& callback);
  void ClearCallbacks();

  Event<> watched;
  Event<> aborted;
  unsigned showCount = 0;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
