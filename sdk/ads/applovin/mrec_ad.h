#pragma once

#include "sdk/ads/applovin/max_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// The one medium rectangle, in the middle of the screen. Show, Hide and Destroy leave the checking to the front.
class MrecAd : public MaxViewAd {
 public:
  std::string UnitId() const override { return Settings().MrecID(); }

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
