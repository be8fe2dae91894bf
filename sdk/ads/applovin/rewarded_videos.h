#pragma once

#include "sdk/ads/applovin/multi_full_screen_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin::inline RewardedVideos {

// One rewarded unit. It closes with true only when MAX reported the reward during that show.
class UnitRewardedVideoAd : public UnitFullScreenAd {
 public:
  explicit UnitRewardedVideoAd(std::string_view adUnitId);

 private:
  std::optional<std::string> AmazonSlot() const override;
};

class MultiRewardedVideoAd : public MultiFullScreenAd {
 public:
  static constexpr std::string_view FirstRewardedVideoTimeoutContext = "FirstRewardedVideoTimeoutContext";

  explicit MultiRewardedVideoAd(const std::vector<std::string>& adUnitIds);

 private:
  std::optional<float> FirstAdTimeLimit() const override;
  std::optional<float> ForceSwitchInterval() const override;
  bool LoadsAfterClose() const override;
};

// The service's rewarded video: several units with revenue optimisation on, and otherwise the default one.
class BusinessRewardedVideoAd : public BusinessFullScreenAd {
 public:
  BusinessRewardedVideoAd();

 private:
  std::string LogName() const override { return std::string(kTypeName<UnitRewardedVideoAd>); }
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin::inline RewardedVideos
