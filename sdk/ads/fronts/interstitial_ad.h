#pragma once

#include "sdk/ads/fronts/full_screen_front.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The ad between levels.
class InterstitialAd : public CappedFront {
 public:
  InterstitialAd();

  // While the cap runs it raises FailedToShow and then Capped. When disabled or showing it raises nothing.
  void Show(const std::string& adTag) override;

  // Whether Show would be refused without an event.
  using AdFront::RefusesShow;

 private:
  IAdFullScreen* TargetIn(IMediationService& service) const override { return service.Interstitial(); }
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
