#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sdk/ads/ad.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// Answers a request for a rewarded video with whichever full-screen ad pays more. An interstitial that stands in earns
// the reward by closing; after a few of those in a row the rewarded video gets its turn.
class HalvaneFullscreenAdWrapper {
 public:
  // The module calls it. When the settings switch the wrapper off, every request gets the rewarded video.
  static void Initialize();

  static void ShowFullscreenAd(std::function<void()> success, std::function<void()> fail, const std::string& adTag);

 private:
  // The eCPMs of one format's ads that have loaded and have not been shown.
  class WaitingAds {
   public:
    void Watch(IAd& front, std::string_view label);
    double BestEcpm() const;

   private:
    std::map<std::string, double> ecpmByUid;
  };

  struct Request {
    std::function<void()> success;
    std::function<void()> fail;
  };

  bool PicksRewardedVideo() const;
  void Repurpose(Request request, const std::string& adTag);
  void Answer(std::function<void()> Request::*callback);

  bool initialized = false;
  std::int64_t interstitialForRewardedCount = 0;
  WaitingAds interstitials;
  WaitingAds rewardedVideos;
  std::optional<Request> repurposed;  // The request that an interstitial is serving.
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
