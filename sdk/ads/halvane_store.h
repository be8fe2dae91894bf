#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "sdk/framework/storage/storix.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// What the ad module remembers between launches. Only the module writes here; others read through Halvane. Changes stay
// in memory until the next global save.
struct HalvaneStore {
  static constexpr const char* kFirstSession = "FirstSession";
  static constexpr const char* kCumulativeRevenue = "CumulativeRevenue";
  static constexpr const char* kBannerImpressionCount = "BannerImpressionCount";
  static constexpr const char* kInterstitialImpressionCount = "InterstitialImpressionCount";
  static constexpr const char* kRewardedImpressionCount = "RewardedImpressionCount";
  static constexpr const char* kInterstitialNextShowTime = "InterstitialAdNextShowTime";
  static constexpr const char* kAppOpenNextShowTime = "AppOpenAdNextShowTime";

  static StorixModule::Storix& Open() { return *The<HalvaneStore>().storix; }

  const StorixModule::Storix::Ptr storix = StorixModule::Storix::Preferences("Halvane");
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
