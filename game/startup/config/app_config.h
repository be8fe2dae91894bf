#pragma once

#include <string>
#include <vector>

#include "sdk/services/remote/remote_setting.h"

namespace quorbit {

// The game's switch board, read through Init::Config. Almost every field is a remote setting of the same name; the
// values here are those of an asset made fresh, and content/config/AppConfig.yaml sets what a player meets.
class AppConfig : public Asset {
 public:
  static void Describe(Type<AppConfig>& type);

  // The longest that a button which leads on may keep out of sight.
  static constexpr double kLongestButtonDelay = 10;

  // ButtonDelay as the screens wait it: from none to the longest, whatever the setting says.
  double ButtonDelaySeconds() const;

  bool noInternetPopupEnabled = false;
  float ButtonDelay = 2.0f;  // Seconds before a next or no-thanks button shows.
  bool MapGiftsEnabled = false;
  int RateUsLevel = 10;
  bool PlayFirstLevelEnabled = true;
  bool CharacterHidingEnabled = false;
  bool InterstitialFirstLevelsDisabled = false;
  bool InterstitialAfterWinEnabled = false;
  bool ProfileSaveEnabled = true;
  bool NonStopPlayModeEnabled = false;
  double WinPanelWheelMode = 3.0;
  double WinPanelGiftBoxMode = 10.0;
  int WatchedAdRewardAmount = 50;
  bool randomNextButtonDelay = false;
  bool hapticFeedback = true;
  bool RVGameplayButtonEnabled = true;
  int specLevelUnlockVersion = 5;
  // The length of the level sequence. Only the packaged asset sets it: it has no remote key.
  int totalLevelCount = 356;
  bool tovanraceRVEnabled = false;
  std::string tovanraceStartRangePause = "notloaded";
  bool bannerShowhideEnabledV2 = true;
  int shopVersion = 0;
  std::string crossPromoDistribution = "50,50,0,0";
  int bonusLevelCount = 36;
  bool freeWPClaimEnabled = false;
  bool mrecAdEnabled = false;
  bool exitBannerEnabled = false;
  bool tovansPartyEnabled = false;
  std::string tovansPartyStartTargetLevelDuration = "notloaded";
  bool tovansPartySmallGiftActive = true;
  int tovansPartyGiftType = 0;
  bool doubleHintEnabled = true;
  int gamePlayHintButtonType = 0;  // 0 pay, 1 rewarded, 2 rewarded popup.
  int noInternetPopUpWaitAmount = 0;
  std::string cosmeticGiftPopUp = "0,0,0";
  bool ticketEnabled = false;
  bool levelPreviewEnabled = false;
  std::string randomCosmeticPopUp = "0,0,0,0";
  int dailyRewardVersion = 0;
  bool bannerCloseButtonEnabled = false;
  bool interForRvEnabled = false;
  int WaterColorSortStartLevel = 0;
  int WaterColorSortDuration = 30;  // Seconds.
  std::string WaterColorSortLevelOrder = "0,1,2,3,4,5,6,7,8,9";
  int DrawOneTouchLevelType = 0;      // 1 a stopwatch, 2 hearts.
  int DrawOneTouchLevelDuration = 0;  // Seconds.
  // The hint and skip offer popup, rather than the rewarded-ads panel, for a player short of brain points.
  bool PurchaseEnabled = true;
  // The game flow's session start, rather than the loading of the interstitial values, starts the ad cap timers.
  bool delayAfterSubscription = false;
};

// A few values that Admost serves.
class RemoteConfigAdmost : public OrteliaGames::OrbiskModule::AdmostRemoteConfigAsset {
 public:
  static void Describe(Type<RemoteConfigAdmost>& type);

  // Writes the values to the log, as indented JSON.
  void PrintJson() const;

  bool canShowDoubleInterstitial = false;
  float doubleIntersTimeoutDuration = 1.0f;
  int minimumDoubleIntersLevel = 10;
  bool gambleEnabled = false;
  int gambleStartLevel = 13;
  int gambleLevelFrequency = 6;
  bool dailyQuestEnabled = false;
  int dailyQuestIntroLevel = 0;
  bool dailyQuestIntroEnabled = false;
};

// A value that Firebase serves.
class RemoteConfigFirebase
    : public OrteliaGames::OrbiskModule::RemoteConfigAsset<OrteliaGames::OrbiskModule::FirebaseRemoteConfigService> {
 public:
  static void Describe(Type<RemoteConfigFirebase>& type);

  std::vector<std::string> doubleInterstitialNetworks;
};

// The switch of the tutorial, which the game flow reads.
class TutorialConfig : public Asset {
 public:
  static void Describe(Type<TutorialConfig>& type);

  bool enabled = false;
};

}  // namespace quorbit
