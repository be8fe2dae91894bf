#pragma once

#include "sdk/ads/fronts/ad_front.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The front of a format that sits inside the game's screen.
class PartialScreenFront : public AdFront<IAdPartialScreen> {
 public:
  bool IsDestroyed() const override { return Ask(&IAdPartialScreen::IsDestroyed); }
  void Hide() override;
  // Works on a disabled format too.
  void Destroy() override;

 protected:
  using AdFront::AdFront;

  void Listen(IAdPartialScreen& ad) override;
};

// Shows itself once it has loaded, if the settings say so.
class BannerAd : public PartialScreenFront {
 public:
  BannerAd();

 private:
  IAdPartialScreen* TargetIn(IMediationService& service) const override { return service.Banner(); }
  void OnLoaded() override;
};

// The medium rectangle.
class MrecAd : public PartialScreenFront {
 public:
  MrecAd();

 private:
  IAdPartialScreen* TargetIn(IMediationService& service) const override;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
