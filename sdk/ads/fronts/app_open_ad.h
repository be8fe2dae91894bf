#pragma once

#include "sdk/ads/fronts/full_screen_front.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The ad on returning to the application. Its cap is only advice: Show does not look at it.
class AppOpenAd : public CappedFront {
 public:
  AppOpenAd();

 private:
  IAdFullScreen* TargetIn(IMediationService& service) const override;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
