/*
 * Gathers fixed strings and numbers in one struct that is used without an instance. The string
 * constants are compile-time views of literals, so reading one allocates nothing and its text
 * lives as long as the program. Where a name depends on a category and a level, the prefix stands
 * here and a static function joins the parts; the addresses are functions too, because they are
 * read from the deployment when called. The compiler does not compare values, so two constants may
 * hold the same text and a mistyped literal still builds.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/analytics/feature_type.h"

namespace quorbit {

// The game's shared names and amounts: preference keys, tags, files, sounds, folders, asset keys, analytics events,
// ad placements and texts. A literal that several places need lives here. Keys and names are stored or sent, so a
// value never changes once it has shipped.
struct AppConstants {
  // Preference keys.
  static constexpr std::string_view PlayerPrefKeyRateUsClicked = "PlayerPrefKeyRateUsClicked";
  // Down to PlayerPrefKeyLuckyWheelBonus the value repeats the constant's name. That does not hold
  // for the whole group, so take the constant and do not write the key out from its name.
  static constexpr std::string_view PlayerPrefKeyRewardedLevel = "PlayerPrefKeyRewardedLevel";
  static constexpr std::string_view PlayerPrefKeyNotificationPermissionCounter =
      "PlayerPrefKeyNotificationPermissionCounter";
  static constexpr std::string_view PlayerPrefKeyExtraHint = "PlayerPrefKeyExtraHint";
  static constexpr std::string_view PlayerPrefKeyMapGiftsLevel = "PlayerPrefKeyMapGiftsLevel";
  static constexpr std::string_view PlayerPrefKeyImpressionTrack = "PlayerPrefKeyImpressionTrack";
  static constexpr std::string_view PlayerPrefKeyLuckyWheelBonus = "PlayerPrefKeyLuckyWheelBonus";
  // The value starts with "PlayerPrefs", unlike the constant's own name. A search of stored
  // preferences has to use the value.
  static constexpr std::string_view PrefKeyLWPopupsRewardNumb = "PlayerPrefsLWPopupsRewardNumb";
  // A second name for the same entry: it is defined through the constant above, so a write through
  // one is read through the other and the two cannot drift apart.
  static constexpr std::string_view PlayerPrefsLWPopupsRewardNumb = PrefKeyLWPopupsRewardNumb;
  static constexpr std::string_view PlayerFirstOpenDate = "PlayerFirstOpenDate";
  // Keys and tickets have separate entries, here for the open date and below for the start, so
  // changing the one leaves the other as it was.
  static constexpr std::string_view PlayerRewardedForKeyOpenDate = "PlayerRewardedForKeyOpenDate";
  static constexpr std::string_view PlayerRewardedForTicketOpenDate = "PlayerRewardedForTicketOpenDate";
  static constexpr std::string_view PlayerRewardedKeyStart = "PlayerRewardedKeyStart";
  static constexpr std::string_view PlayerRewardedTicketStart = "PlayerRewardedTicketStart";
  // The value has no "Pref" in it, though the name does. Bringing the two into line would lose the
  // entry that players already have.
  static constexpr std::string_view PlayerPrefIsPlayerAnyIAPBuyed = "PlayerIsAnyIAPBuyed";

  // Tags and layers.
  static constexpr std::string_view TagTarget = "Target";
  // A tag is matched by its text, so a change here has to be made in the scenes that carry it as
  // well.
  static constexpr std::string_view TagPlayer = "Player";
  static constexpr std::string_view TagTranslate = "Translate";
  static constexpr std::string_view LevelNumberButton = "LevelNumberButton";
  static constexpr std::string_view LayerQuestions = "Questions";

  // Files and stores of the data folder.
  static constexpr std::string_view LocalFileQuestionPool = "QuestionPool";
  // Differs from the pool's own name, so the two can exist side by side without one overwriting
  // the other.
  static constexpr std::string_view LocalFileQuestionPoolBackup = "QuestionPoolBackup";
  // The same text as FolderLanguages. The two are separate constants, and changing one does not
  // move the other.
  static constexpr std::string_view LocalFileLanguages = "GameLanguages";
  // Written without the underscore that FirebaseRemoteConfigMapGifts has, so the local name and
  // the remote one cannot stand in for each other.
  static constexpr std::string_view LocalFileMapGifts = "MapGifts";
  static constexpr std::string_view LocalFileConfigs = "Configs";

  // Game data.
  static constexpr int GameDataStartUpCoin = 50;
  // Zero, as is the skip amount below, while GameDataStartUpCoin is 50.
  static constexpr int GameDataStartUpHint = 0;
  static constexpr int GameDataStartUpSkip = 0;
  // Equal to GameDataShowHintAmount and to GameDataStartUpCoin, 50 each, but not tied to them:
  // changing one leaves the other two as they are.
  static constexpr int GameDataSkipLevelAmount = 50;
  static constexpr int GameDataShowHintAmount = 50;
  // A number fixed when the game is built. Nothing here derives it from the level data, so it has
  // to be kept in step by hand.
  static constexpr int GameDataLastLevel = 356;
  // This value and the next are single letters, so look for their uses by the constant's name.
  static constexpr std::string_view GameDataComplement = "C";
  static constexpr std::string_view GameDataHint = "H";
  static constexpr int REWARDED_ADS_HINT_SIDE_BUTTONS = 2;

  // Sound effects, below FolderSFX, and the number of music tracks below FolderBGMusic.
  static constexpr std::string_view SfxClick = "Click";
  // Some of these values are capitalised and some are lower case with underscores. Keep each
  // exactly as it is, since a lookup that minds case would miss "success".
  static constexpr std::string_view SfxSuccess = "Success";
  static constexpr std::string_view SfxLevelUp = "level_success_claps";
  static constexpr std::string_view SfxFailure = "Failure";
  // Has "music" in its value but belongs to the sound effects, so it is not one of the tracks that
  // BGMusicCount counts.
  static constexpr std::string_view SfxLuckyWheelBg = "lucky_wheel_bg_music";
  static constexpr std::string_view SfxHint = "hint";
  static constexpr std::string_view SfxCloseTab = "close_tab";
  // Does not follow the folder by itself: adding a track means raising this number too.
  static constexpr int BGMusicCount = 1;

  // Folders and fonts.
  static constexpr std::string_view FolderSFX = "SoundFX";
  static constexpr std::string_view FolderBGMusic = "BackgroundMusic";
  static constexpr std::string_view FolderLanguages = "GameLanguages";
  static constexpr std::string_view FolderMedia = "Media";
  static constexpr std::string_view FolderLanguagesSprite = "flags";  // Below content/art.
  static constexpr std::string_view FolderVideo = "Videos";
  static constexpr std::string_view FolderCrossPromo = "CrossPromo";
  // Both fonts are given with their folder and without a file extension, unlike the folder names
  // above, which are single names.
  static constexpr std::string_view FontThai = "Fonts/Thai";
  static constexpr std::string_view FontDefault = "Fonts/Default";

  // Keys of the asset catalog.
  static constexpr std::string_view AssetKeyNoVuzedPointPanel = "NoVuzedPointPanelPrefab";
  // The spelling is part of the key, and there is no "Prefab" at the end as in the other three. A
  // corrected spelling would no longer match a catalog entry stored under this one.
  static constexpr std::string_view AssetKeyNotAvaliableRewarded = "NotAvaliableRewarded";
  static constexpr std::string_view AssetKeyPercentImage = "PercentImagePrefab";
  static constexpr std::string_view AssetKeyPercentText = "PercentTextPrefab";

  // Parameters of the special-level events.
  static constexpr std::string_view FIRParamSpNo = "SpNo";
  // Parameter names are in mixed case without a prefix, whereas the event names below start with
  // "ev_", apart from the two that are written differently on purpose or by habit of their group.
  static constexpr std::string_view FIRParamSpQcode = "SpQcode";
  static constexpr std::string_view FIRParamSpPartNo = "SpPartNo";
  static constexpr std::string_view FIRParamSpClickFrom = "SpClickFrom";

  // Analytics events: ads.
  static constexpr std::string_view FIRRewardedShow = "ev_rewarded_show";
  static constexpr std::string_view FIRRewardedComplete = "ev_rewarded_complete";
  static constexpr std::string_view FIRRewardedFailed = "ev_rewarded_failed";
  static constexpr std::string_view FIRInterstitialShow = "ev_interstitial_show";
  static constexpr std::string_view FIRInterstitialComplete = "ev_interstitial_complete";
  // "notloaded" is one word here, so a name put together from the constant's parts would not
  // match.
  static constexpr std::string_view FIRRewardedNotLoaded = "ev_rewarded_notloaded";
  static constexpr std::string_view FIRRewardedGamePlayRequest = "ev_rewarded_gameplay_request";
  // Levels.
  static constexpr std::string_view FIRLevelShow = "ev_level_show";
  static constexpr std::string_view FIRLevelSkip = "ev_level_skip";
  static constexpr std::string_view FIRLevelComplete = "ev_level_complete";
  static constexpr std::string_view FIRLevelLike = "ev_level_like";
  static constexpr std::string_view FIRLevelDislike = "ev_level_dislike";
  static constexpr std::string_view FIRLevelSurveyShow = "ev_level_survey_show";
  static constexpr std::string_view FIRLevelSurveyAnswer = "ev_level_survey_answer";
  // Rewarded hints, skips and in-level offers.
  static constexpr std::string_view FIRRWHintClick = "ev_rw_hint_click";
  // Hints, skips and in-level offers each have a click, a show and a complete event. The three
  // differ only in their ending, which lets the steps of one offer be compared.
  static constexpr std::string_view FIRRWHintShow = "ev_rw_hint_show";
  static constexpr std::string_view FIRRWHintComplete = "ev_rw_hint_complete";
  static constexpr std::string_view FIRRWSkipClick = "ev_rw_skip_click";
  static constexpr std::string_view FIRRWSkipShow = "ev_rw_skip_show";
  static constexpr std::string_view FIRRWSkipComplete = "ev_rw_skip_complete";
  static constexpr std::string_view FIRRWGamePlayClick = "ev_rw_gameplay_click";
  static constexpr std::string_view FIRRWGamePlayShow = "ev_rw_gameplay_show";
  static constexpr std::string_view FIRRWGamePlayComplete = "ev_rw_gameplay_complete";
  // Starts with "ev_gameplay_" and ends in "_rewarded", so a filter on the "ev_rw_" prefix of its
  // neighbours does not find it.
  static constexpr std::string_view FIRGamePlayHVuzedRW = "ev_gameplay_vuzed_rewarded";
  // Gift boxes.
  static constexpr std::string_view FIRRWGiftBox1Click = "ev_rw_giftbox1_click";
  static constexpr std::string_view FIRRWGiftBox1Show = "ev_rw_giftbox1_show";
  static constexpr std::string_view FIRRWGiftBox1Complete = "ev_rw_giftbox1_complete";
  // The second box has its own three events. The number stands inside the name, so the boxes are
  // told apart without a parameter.
  static constexpr std::string_view FIRRWGiftBox2Click = "ev_rw_giftbox2_click";
  static constexpr std::string_view FIRRWGiftBox2Show = "ev_rw_giftbox2_show";
  static constexpr std::string_view FIRRWGiftBox2Complete = "ev_rw_giftbox2_complete";
  // Level-complete compliment claims. The second show event has always been sent with a leading blank, and the
  // reports that count it expect it so.
  static constexpr std::string_view FIRRWCompClaim1Click = "ev_rw_comp_claim1x_click";
  // The values say "claim1x" and "claim2x" where the constants say Claim1 and Claim2.
  static constexpr std::string_view FIRRWCompClaim1Show = "ev_rw_comp_claim1x_show";
  static constexpr std::string_view FIRRWCompClaim1Complete = "ev_rw_comp_claim1x_complete";
  static constexpr std::string_view FIRRWCompClaim2Click = "ev_rw_comp_claim2x_click";
  static constexpr std::string_view FIRRWCompClaim2Show = " ev_rw_comp_claim2x_show";
  // Only the constant's name is spelt this way; the value that is sent reads "complete".
  static constexpr std::string_view FIRRWCompClaim2Cpmplete = "ev_rw_comp_claim2x_complete";
  // The pointer claims are numbered without the "x" of the plain claims: "pointer1", not
  // "pointer1x".
  static constexpr std::string_view FIRRWCompClaimPointer1Click = "ev_rw_comp_claim_pointer1_click";
  static constexpr std::string_view FIRRWCompClaimPointer1Show = "ev_rw_comp_claim_pointer1_show";
  static constexpr std::string_view FIRRWCompClaimPointer1Complete = "ev_rw_comp_claim_pointer1_complete";
  static constexpr std::string_view FIRRWCompClaimPointer2Click = "ev_rw_comp_claim_pointer2_click";
  static constexpr std::string_view FIRRWCompClaimPointer2Show = "ev_rw_comp_claim_pointer2_show";
  static constexpr std::string_view FIRRWCompClaimPointer2Complete = "ev_rw_comp_claim_pointer2_complete";
  static constexpr std::string_view FIRCosmeticRewarded = "ev_cosmetic_rewarded";
  // The number stands at the end of this value and the next, not inside it as with the claims
  // above.
  static constexpr std::string_view FIRComplimentKeyRewarded1 = "ev_compliment_key_rewarded1";
  static constexpr std::string_view FIRComplimentKeyRewarded2 = "ev_compliment_key_rewarded2";
  // The shop and spending.
  static constexpr std::string_view FIRPopupShopHint = "ev_popup_shop_hint";
  static constexpr std::string_view FIRPopupShopSkip = "ev_popup_shop_skip";
  static constexpr std::string_view FIRPopupShopVuzed = "ev_popup_shop_vuzed";
  // This event and the four after it share the prefix "ev_cr_", which sets them apart from the
  // "ev_popup_shop_" events above.
  static constexpr std::string_view FIRCRHintUse = "ev_cr_hint_use";
  static constexpr std::string_view FIRCRSkipUse = "ev_cr_skip_use";
  static constexpr std::string_view FIRCRShare = "ev_cr_share";
  static constexpr std::string_view FIRCRFollowUs = "ev_cr_followus";
  static constexpr std::string_view FIRCRCosmetic = "ev_cr_cosmetic";
  static constexpr std::string_view FIRShopKeyRewarded = "ev_shop_key_rewarded";
  static constexpr std::string_view FIRShopTicketRewarded = "ev_shop_ticket_rewarded";
  // Special (bonus) levels.
  static constexpr std::string_view FIRIAPSpecialLevelClick = "ev_spec_level_click";
  // The constants of this group have "IAP" in their names, apart from the two menu clicks, but the
  // values do not.
  static constexpr std::string_view FIRIAPSpecialLevelShow = "ev_spec_level_show";
  static constexpr std::string_view FIRIAPSpecialLevelComplete = "ev_spec_level_complete";
  // The part events add "_part" to the level's own names, so a filter on "ev_spec_level_" takes in
  // both the level and its parts.
  static constexpr std::string_view FIRIAPSpecialLevelPartShow = "ev_spec_level_part_show";
  static constexpr std::string_view FIRIAPSpecialLevelPartComplete = "ev_spec_level_part_complete";
  static constexpr std::string_view FIRIAPSpecialLevelPartHintUse = "ev_spec_level_part_hint_use";
  static constexpr std::string_view FIRIAPSpecialRewardContinue = "ev_spec_level_rw_continue";
  static constexpr std::string_view FIRSpecialMenuMapClick = "ev_spec_level_menu_map_click";
  static constexpr std::string_view FIRSpecialMenuNaviClick = "ev_spec_level_menu_navi_click";
  // Daily rewards and the lucky wheel.
  static constexpr std::string_view FIRIAPRewardDailyRewardsShow = "ev_rw_dailyrewards_show";
  static constexpr std::string_view FIRIAPRewardDailyRewardsClick = "ev_rw_dailyrewards_click";
  static constexpr std::string_view FIRIAPRewardDailyRewardsComplete = "ev_rw_dailyrewards_complete";
  // Carries no "rw" in its value, unlike the other daily-reward events.
  static constexpr std::string_view FIRIAPDailyRewardMapIcon = "ev_dailyrewards_mapicon";
  // The constant says Process where the value says "progress", here and in the next two.
  static constexpr std::string_view FIRIAPDailyRewardProcessClick = "ev_rw_dailyrewards_progress_click";
  static constexpr std::string_view FIRIAPDailyRewardProcessShow = "ev_rw_dailyrewards_progress_show";
  static constexpr std::string_view FIRIAPDailyRewardProcessComplete = "ev_rw_dailyrewards_progress_complete";
  // The value ends in "_complete", which the constant's name does not show; the same holds for the
  // popup event below.
  static constexpr std::string_view FIRIAPRewardLuckyWheel = "ev_rw_luckywheel_complete";
  static constexpr std::string_view FIRIAPRewardLuckyWheelPopup = "ev_rw_luckywheel_popup_complete";
  static constexpr std::string_view FIRIAPRewardLuckyWheelPopupShow = "ev_rw_luckywheel_popup_show";
  // A revenue milestone.
  static constexpr std::string_view FIR2DaysRetentionCPMGreaterThan10 = "2DaysRetentionCPMGreaterThan10";

  // Ad placements: each value is its own name.
  static constexpr std::string_view BonusLevelInterstitial = "BonusLevelInterstitial";
  // The placements that end in "Interstitial" come first, and the ones after them end in
  // "Rewarded" or "RW".
  static constexpr std::string_view GiftboxInterstitial = "GiftboxInterstitial";
  static constexpr std::string_view WinPanelInterstitial = "WinPanelInterstitial";
  static constexpr std::string_view GamePlayInterstitial = "GamePlayInterstitial";
  static constexpr std::string_view ShopPanelRewarded = "ShopPanelRewarded";
  // "GiftBox" has a capital B here and "Giftbox" above has none, so a search that minds case finds
  // only one of the two spellings.
  static constexpr std::string_view GiftBox1RW = "GiftBox1RW";
  static constexpr std::string_view GiftBox2RW = "GiftBox2RW";
  static constexpr std::string_view SpecialLevelTriviaRW = "SpecialLevelTriviaRW";
  static constexpr std::string_view SpecialLevelUnlockRW = "SpecialLevelUnlockRW";
  static constexpr std::string_view LuckyWheelRW = "LuckyWheelRW";
  static constexpr std::string_view LuckyWheelMap1RW = "LuckyWheelMap1RW";
  static constexpr std::string_view LuckyWheelMap2RW = "LuckyWheelMap2RW";
  static constexpr std::string_view DailyRewardedRW = "DailyRewardedRW";
  static constexpr std::string_view ShopPopupHintRW = "ShopPopupHintRW";
  static constexpr std::string_view ShopPopupSkipRW = "ShopPopupSkipRW";
  static constexpr std::string_view ShopPopupGamePlayRW = "ShopPopupGamePlayRW";
  static constexpr std::string_view Compliment25RW = "Compliment25RW";
  static constexpr std::string_view Compliment50RW = "Compliment50RW";
  // The pointer placements have an "X" after the number, which Compliment25RW and Compliment50RW
  // do not.
  static constexpr std::string_view ComplimentPointer25XRW = "ComplimentPointer25XRW";
  static constexpr std::string_view ComplimentPointer50XRW = "ComplimentPointer50XRW";
  static constexpr std::string_view ShopKeyRW = "ShopKeyRW";
  static constexpr std::string_view ShopTicketRW = "ShopTicketRW";
  static constexpr std::string_view ComplimentKey1RW = "ComplimentKey1RW";
  static constexpr std::string_view ComplimentKey2RW = "ComplimentKey2RW";

  // Texts and text keys.
  static constexpr std::string_view NetworkNotAvailableWarning = "No internet connection!";
  // This value and the next two repeat their constants' names, while the warning above is a
  // finished English sentence.
  static constexpr std::string_view GetMoreCoinFromHint = "GetMoreCoinFromHint";
  static constexpr std::string_view GetMoreCoinFromSkip = "GetMoreCoinFromSkip";
  static constexpr std::string_view GetMoreCoinFromRW = "GetMoreCoinFromRW";
  static constexpr std::string_view Claim = "Claim";
  static constexpr std::string_view Open = "Open";

  // Other names.
  static constexpr std::string_view LevelDesignerScene = "LevelDesigner";
  // The remote name has an underscore, so it has to be spelt as the remote configuration spells it
  // and not as the local file is named.
  static constexpr std::string_view FirebaseRemoteConfigMapGifts = "Map_Gifts";
  // Ends without an underscore because LevelKey puts one between the parts; adding one here would
  // double it and change every stored key.
  static constexpr std::string_view PlayerPrefBonusLevelShowPrefix = "BonusLevelShow";
  static constexpr std::string_view PlayerPrefBonusLevelCompletePrefix = "BonusLevelComplete";

  // Addresses, which are settings of the deployment.
  static std::string AppInstagramUrl();
  // Returns a copy of the deployment's setting, read at each call, so it cannot be used where a
  // compile-time constant is needed.
  static std::string PlayStoreNoggora();
  static std::string PlayStoreNoggoraImpression();

  // "BonusLevelShow_SpecialLevel_007": whether the start of that bonus level was reported.
  static std::string PlayerPrefBonusLevelShow(FeatureType category, int levelNo);
  // The counterpart for a completed level: level 7 of SpecialLevel gives
  // "BonusLevelComplete_SpecialLevel_007", so it never shares an entry with the start of that
  // level.
  static std::string PlayerPrefBonusLevelComplete(FeatureType category, int levelNo);

  // The daily-quest panel's once-only reports at a level: "DailyQuestChestOpened_DailyQuest_007".
  static constexpr std::string_view DailyQuestChestOpenedPrefix = "DailyQuestChestOpened";
  // Different from the chest prefix, so the two reports of one level are remembered separately.
  static constexpr std::string_view DailyQuestXpReachedPrefix = "DailyQuestXpReached";
  static std::string DailyQuestChestOpened(FeatureType category, int levelNo);
  // The category is part of the key, so the same level number in two categories gives two entries.
  static std::string DailyQuestXpReached(FeatureType category, int levelNo);
};

}  // namespace quorbit
