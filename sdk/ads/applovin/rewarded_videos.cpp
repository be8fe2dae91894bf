/*
 * Configures the shared full-screen classes for rewarded video. The constant tables supply MAX's
 * functions and the log texts, and the small overrides translate settings into the optional values
 * that the base classes act on. The business ad wraps either a group of units or a single one, as
 * the settings say when it is built.
 */
#include "sdk/ads/applovin/rewarded_videos.h"

#include "sdk/ads/halvane.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin::inline RewardedVideos {
namespace {

// The member pointers must all belong to the rewarded format, since loading, readiness, showing
// and callbacks are reached only through them. closesWithReward makes the close report whether the
// reward was earned.
constexpr UnitFullScreenAd::Traits kUnit{.format = {.name = "REWARDED",
                                                    .callbacks = &MaxSdkCallbacks::Rewarded,
                                                    .load = &IMaxSdk::LoadRewardedAd,
                                                    .isReady = &IMaxSdk::IsRewardedAdReady,
                                                    .show = &IMaxSdk::ShowRewardedAd,
                                                    .closesWithReward = true,
                                                    .callbackName = "OnRewardedAd",
                                                    .displayFailedName = "OnRewardedAdFailedToDisplay",
                                                    .invalidIdLine = "Rewarded Video ID is invalid"},
                                         .setLocalExtraParameter = &IMaxSdk::SetRewardedAdLocalExtraParameter,
                                         .initializePrefix = "[UNITREWARDEDAD]"};

// The context name is the key under which the first load's timeout is created, listened to and
// stopped. The title is also used in lower case within sentences, as in "First rewarded video
// timeout".
constexpr MultiFullScreenAd::Traits kMulti{.timeoutContext = MultiRewardedVideoAd::FirstRewardedVideoTimeoutContext,
                                           .logPrefix = "[MULTIREWARDEDAD]",
                                           .title = "Rewarded Video",
                                           .plural = "rewarded ads"};

constexpr BusinessFullScreenAd::Lines kBusiness{
    .blocking = {.blocked =
                     "[REWARDEDBUSINESS] Loading is blocked! Any load request will be carried out when unblocked",
                 .unblocked = "[REWARDEDBUSINESS] Loading is no longer blocked!",
                 .resumed = "[REWARDEDBUSINESS] Load was requested while blocked, load now..."},
    .initialize = "[REWARDEDBUSINESS] Init request for ad {0}",
    .load = "[REWARDEDBUSINESS] Load request for ad {0}",
    .show = "[REWARDEDBUSINESS] Show request for ad {0}"};

// Runs once for each business ad, in its constructor. The settings must be in place by then, and
// changing them later does not swap the ad.
std::unique_ptr<IAdFullScreen> ChooseAd() {
  if (Settings().UseRewardedVideoRevenueOptimization())
    return std::make_unique<MultiRewardedVideoAd>(Settings().RewardedVideoAdUnitIds());
  return std::make_unique<UnitRewardedVideoAd>(Settings().RewardedVideoID());
}

}  // namespace

UnitRewardedVideoAd::UnitRewardedVideoAd(std::string_view adUnitId) : UnitFullScreenAd(kUnit, adUnitId) {}

// An empty result sends the load straight to MAX. All rewarded units name the same slot, so in a
// group each one asks for its own bid on it, at its first load that can have one.
std::optional<std::string> UnitRewardedVideoAd::AmazonSlot() const {
  if (!Settings().AmazonRewardedVideoEnabled) return std::nullopt;
  return Settings().AmazonRewardedVideoId;
}

// The order of the ids matters: the first one loads ahead of the others and wins when scores are
// equal.
MultiRewardedVideoAd::MultiRewardedVideoAd(const std::vector<std::string>& adUnitIds)
    : MultiFullScreenAd(kMulti, MakeUnits<UnitRewardedVideoAd>(adUnitIds)) {}

std::optional<float> MultiRewardedVideoAd::FirstAdTimeLimit() const {
  // Without a limit, the other units wait until the first load succeeds or fails, however long
  // that takes.
  if (!Settings().UseFirstRewardedVideoTimeout()) return std::nullopt;
  return Settings().FirstRewardedVideoTimeout;
}

std::optional<float> MultiRewardedVideoAd::ForceSwitchInterval() const {
  // Without an interval no score is reduced, so the unit that pays most keeps the place.
  if (!Settings().RewardedVideoForceSwitchEnabled()) return std::nullopt;
  return Settings().RewardedVideoForceSwitchInterval;
}

// Read at each close, so a changed configuration applies from the next one.
bool MultiRewardedVideoAd::LoadsAfterClose() const { return Halvane::Config()->AutoLoadRewardedVideoAfterClose; }

BusinessRewardedVideoAd::BusinessRewardedVideoAd() : BusinessFullScreenAd(kBusiness, ChooseAd()) {}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin::inline RewardedVideos
