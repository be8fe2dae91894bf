/*
 * Ties the fields of the settings classes to the remote keys that can change them, and turns the
 * button delay into a usable number of seconds. Each Describe lists its class's fields for the
 * type system, mostly through Bound, which uses one text as both field name and remote key. Fields
 * whose key, parser or lack of a key differs are registered directly with type.Field.
 */
#include "game/startup/config/app_config.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace quorbit {
namespace {

using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;

// Most settings travel under their field's own name.
template <class T, class Member>
void Bound(Type<T>& type, const char* name, Member T::*member) {
  // The one text does two jobs, so changing it also changes the key under which the remote value
  // is looked up. T is deduced from both the type and the member pointer, so a field of another
  // class does not compile.
  type.Field(name, member, Remote{name});
}

}  // namespace

double AppConfig::ButtonDelaySeconds() const {
  // The finite check has to come first, because clamp would let a NaN through: its comparisons
  // with both limits are false. A delay of -2 gives 0, one above kLongestButtonDelay gives that
  // limit, and infinity gives 0, not the limit.
  return std::isfinite(ButtonDelay) ? std::clamp<double>(ButtonDelay, 0, kLongestButtonDelay) : 0;
}

void AppConfig::Describe(Type<AppConfig>& type) {
  // The compiler does not compare the text with the member beside it. A copied line in which only
  // one of the two was changed would still build, and would send one setting's remote value into
  // another's field.
  Bound(type, "noInternetPopupEnabled", &AppConfig::noInternetPopupEnabled);
  Bound(type, "ButtonDelay", &AppConfig::ButtonDelay);
  Bound(type, "MapGiftsEnabled", &AppConfig::MapGiftsEnabled);
  Bound(type, "RateUsLevel", &AppConfig::RateUsLevel);
  Bound(type, "PlayFirstLevelEnabled", &AppConfig::PlayFirstLevelEnabled);
  Bound(type, "CharacterHidingEnabled", &AppConfig::CharacterHidingEnabled);
  Bound(type, "InterstitialFirstLevelsDisabled", &AppConfig::InterstitialFirstLevelsDisabled);
  Bound(type, "InterstitialAfterWinEnabled", &AppConfig::InterstitialAfterWinEnabled);
  Bound(type, "ProfileSaveEnabled", &AppConfig::ProfileSaveEnabled);
  Bound(type, "NonStopPlayModeEnabled", &AppConfig::NonStopPlayModeEnabled);
  Bound(type, "WinPanelWheelMode", &AppConfig::WinPanelWheelMode);
  Bound(type, "WinPanelGiftBoxMode", &AppConfig::WinPanelGiftBoxMode);
  Bound(type, "WatchedAdRewardAmount", &AppConfig::WatchedAdRewardAmount);
  Bound(type, "randomNextButtonDelay", &AppConfig::randomNextButtonDelay);
  Bound(type, "hapticFeedback", &AppConfig::hapticFeedback);
  Bound(type, "RVGameplayButtonEnabled", &AppConfig::RVGameplayButtonEnabled);
  Bound(type, "specLevelUnlockVersion", &AppConfig::specLevelUnlockVersion);
  // Registered without a Remote, so the field is described to the type system but has no remote
  // key attached.
  type.Field("totalLevelCount", &AppConfig::totalLevelCount);
  Bound(type, "tovanraceRVEnabled", &AppConfig::tovanraceRVEnabled);
  Bound(type, "tovanraceStartRangePause", &AppConfig::tovanraceStartRangePause);
  Bound(type, "bannerShowhideEnabledV2", &AppConfig::bannerShowhideEnabledV2);
  Bound(type, "shopVersion", &AppConfig::shopVersion);
  Bound(type, "crossPromoDistribution", &AppConfig::crossPromoDistribution);
  Bound(type, "bonusLevelCount", &AppConfig::bonusLevelCount);
  Bound(type, "freeWPClaimEnabled", &AppConfig::freeWPClaimEnabled);
  Bound(type, "mrecAdEnabled", &AppConfig::mrecAdEnabled);
  Bound(type, "exitBannerEnabled", &AppConfig::exitBannerEnabled);
  Bound(type, "tovansPartyEnabled", &AppConfig::tovansPartyEnabled);
  Bound(type, "tovansPartyStartTargetLevelDuration", &AppConfig::tovansPartyStartTargetLevelDuration);
  Bound(type, "tovansPartySmallGiftActive", &AppConfig::tovansPartySmallGiftActive);
  Bound(type, "tovansPartyGiftType", &AppConfig::tovansPartyGiftType);
  Bound(type, "doubleHintEnabled", &AppConfig::doubleHintEnabled);
  Bound(type, "gamePlayHintButtonType", &AppConfig::gamePlayHintButtonType);
  // Spelled with "PopUp", where noInternetPopupEnabled has "Popup". The keys are plain text, so
  // each has to keep its own spelling.
  Bound(type, "noInternetPopUpWaitAmount", &AppConfig::noInternetPopUpWaitAmount);
  Bound(type, "cosmeticGiftPopUp", &AppConfig::cosmeticGiftPopUp);
  Bound(type, "ticketEnabled", &AppConfig::ticketEnabled);
  Bound(type, "levelPreviewEnabled", &AppConfig::levelPreviewEnabled);
  Bound(type, "randomCosmeticPopUp", &AppConfig::randomCosmeticPopUp);
  Bound(type, "dailyRewardVersion", &AppConfig::dailyRewardVersion);
  Bound(type, "bannerCloseButtonEnabled", &AppConfig::bannerCloseButtonEnabled);
  Bound(type, "interForRvEnabled", &AppConfig::interForRvEnabled);
  Bound(type, "WaterColorSortStartLevel", &AppConfig::WaterColorSortStartLevel);
  Bound(type, "WaterColorSortDuration", &AppConfig::WaterColorSortDuration);
  Bound(type, "WaterColorSortLevelOrder", &AppConfig::WaterColorSortLevelOrder);
  Bound(type, "DrawOneTouchLevelType", &AppConfig::DrawOneTouchLevelType);
  Bound(type, "DrawOneTouchLevelDuration", &AppConfig::DrawOneTouchLevelDuration);
  Bound(type, "PurchaseEnabled", &AppConfig::PurchaseEnabled);
  Bound(type, "delayAfterSubscription", &AppConfig::delayAfterSubscription);
}

void RemoteConfigAdmost::Describe(Type<RemoteConfigAdmost>& type) {
  // The same helper serves this class, with T deduced anew from the type passed in.
  Bound(type, "canShowDoubleInterstitial", &RemoteConfigAdmost::canShowDoubleInterstitial);
  Bound(type, "doubleIntersTimeoutDuration", &RemoteConfigAdmost::doubleIntersTimeoutDuration);
  Bound(type, "minimumDoubleIntersLevel", &RemoteConfigAdmost::minimumDoubleIntersLevel);
  Bound(type, "gambleEnabled", &RemoteConfigAdmost::gambleEnabled);
  Bound(type, "gambleStartLevel", &RemoteConfigAdmost::gambleStartLevel);
  Bound(type, "gambleLevelFrequency", &RemoteConfigAdmost::gambleLevelFrequency);
  Bound(type, "dailyQuestEnabled", &RemoteConfigAdmost::dailyQuestEnabled);
  Bound(type, "dailyQuestIntroLevel", &RemoteConfigAdmost::dailyQuestIntroLevel);
  Bound(type, "dailyQuestIntroEnabled", &RemoteConfigAdmost::dailyQuestIntroEnabled);
}

// Logs the values as they stand at the call, so anything that changes later does not show.
void RemoteConfigAdmost::PrintJson() const { LogInfo("{0}", ToIndentedJson(*this)); }

void RemoteConfigFirebase::Describe(Type<RemoteConfigFirebase>& type) {
  // Written out because Bound passes only a key, and this value also needs the JSON parser to be
  // named. Key and field name are still the same text.
  type.Field("doubleInterstitialNetworks", &RemoteConfigFirebase::doubleInterstitialNetworks,
             Remote{"doubleInterstitialNetworks", false, OrteliaGames::OrbiskModule::Parser::JSON});
}

void TutorialConfig::Describe(Type<TutorialConfig>& type) {
  // Bound would make the key plain "enabled", which says nothing of the feature it belongs to.
  // CheckUpdateConfig has a field of that name as well, and gives it a key of its own in the same
  // way.
  type.Field("enabled", &TutorialConfig::enabled, Remote{"specialTutorialEnabled"});
}

}  // namespace quorbit
