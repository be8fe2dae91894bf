#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "game/startup/app_constants.h"
#include "game/startup/profile/user_profile.h"
#include "game/startup/questions/question_pool.h"
#include "game/startup/scene_singletons.h"
#include "platform/event_parameters.h"
#include "platform/max_sdk.h"
#include "sdk/ads/ad_records.h"

namespace quorbit {

class ShopPanelControls;

class SingleStrokeDrawer;

// The game's state. Listeners compare the values, which do not change; 14 is not used.
enum class GameState {
  Idle = 0,
  Prepare = 1,
  Playing = 2,
  Paused = 3,
  Success = 4,
  LevelUp = 5,
  DailyReward = 6,
  DailyChallange = 7,
  WeeklyReviews = 8,
  Popup = 9,
  LevelDesign = 10,
  Map = 11,
  LuckyWheel = 12,
  TovansJourney = 13,
  BonusLevelPlaying = 15,
};

// The controller of the game scene: it holds the game state and announces every change, switches the scene's main
// panels for each state, starts play once the boot is done, and runs one level's road: the level is chosen, its
// question found in the pool, its asset loaded, played, and won or failed.
class GameManager : public SceneSingleton<GameManager> {
 public:
  using StateChanged = Event<GameState, GameState>;  // The new state, then the old.

  static constexpr std::string_view LevelDesignerScene = "LevelDesigner";

  static void Describe(Type<GameManager>& type);

  GameState State() const { return m_state; }
  // Writing the current state does nothing; another is stored, then announced.
  void SetState(GameState state);
  bool IsPlaying() const { return m_state == GameState::Playing || m_state == GameState::BonusLevelPlaying; }

  // The one gate that popups over the map and the end of a level share. It counts nothing: the last writer wins.
  bool IsPopupActive() const { return _isPopupActive; }
  void SetIsPopupActive(bool active) { _isPopupActive = active; }
  void SetSettingsActive(bool active) { isSettingsActive = active; }

  // The player's profile, as the profile manager holds it now.
  static UserProfile& User();

  // Chooses a level and starts loading its asset; GetLevel plays it once it has loaded.
  void SetActiveLevel(int levelNo);
  void GetLevel();
  // The question of a level; past the last level, the first of the pool.
  int GetQuestionNoFromPool(int levelNo);
  // Gives back the level before and starts loading the active one, from the working pool or else the packaged one.
  void PrepareLevelAsset();
  // The catalog address of a question's level.
  std::string DecideAssetType(int questionNo);
  // Shows the active level's number.
  void UpdateUIText();
  // Stores the profile, except in the level designer.
  void UpdateUserProfile();
  // A new player's first level, once for each installation. True when it started one.
  bool PlayFirstLevel();
  void WaterSortLevelCheck();
  // The water-sort map button: the timed water-sort bonus level, with a fresh record every time.
  static constexpr int kWaterSortLevelNo = 1000;
  static constexpr std::string_view kWaterSortLevelAsset = "BL_1000";
  void OpenWaterSortLevel();

  // Hints and skips: the buttons of the gameplay screen. A skip unlocks once the level's hint has been seen.
  void ShowHint();
  void SkipToNextLevel();
  void ShowHintAfterRVPopup();
  void LookHintFirst();
  // The offer popups for a player short of brain points.
  void CallHintPanel();
  void CallSkipPanel();
  void SetHintAndSkipValues();
  // Brings the player's brain points up to the offer's amount, or adds it when they have that many.
  void AddFullFillRewardedAmount();

  // Services for the other features. The two checks come before every rewarded offer, and each shows its own popup
  // when it answers false.
  static bool IsInternetConnection();
  static bool IsRewardedLoaded(const std::string& from);
  void AddUserCoin(int amount) { AddUserItem("it-brainpoint", amount); }
  void AddUserHint(int amount) { AddUserItem("it-hint", amount); }
  void AddUserSkip(int amount) { AddUserItem("it-skip", amount); }
  void VibrateLight();
  void ExitNoVuzedPoint();
  // Takes the home pager to the shop, for a purchase that the player is short of currency for.
  void ShowShopPopupFromMainMenu(int state);
  void ShowShopPopupFromGameplay();
  // The special levels' page of the home screen, as the map is shown.
  void ShowSpecialChaptersMenu();
  Handle<ShopPanelControls> GetShopPanelControls() const { return shopPanelControls; }
  Handle<ShopPanelControls> shopPanelControls;
  // Asks the ad manager for an interstitial; it keeps its own cap and raises PassInterstitial when it shows none.
  void ShowInterstitial(const std::string& tag);
  // The side button's offer of two hints for a rewarded video.
  void WatchHintRewardedAdsBySideButton();
  // The level-complete panel's ratings of the level just solved: the first of the two counts.
  void SendThumbUpEvent() { SendThumbEvent(AppConstants::FIRLevelLike); }
  void SendThumbDownEvent() { SendThumbEvent(AppConstants::FIRLevelDislike); }

  // Paid impressions: the revenue pipeline, the country threshold and the cumulative-revenue events.
  void SendRevenueFromMaxCallBacks(const std::string& adUnitId, const MaxAdInfo& adInfo);
  using AdDTO = OrteliaGames::HalvaneModule::AdDTO;
  using AdRevenueDTO = OrteliaGames::HalvaneModule::AdRevenueDTO;
  void SendTroasDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue);
  void OnCpmCumulativeThresholdPassed(float threshold, double finalCumulativeRevenue);
  void SendCPMWithTresholdEvent();
  static void AdjustCumulativeRevenueEvent(const std::string& token, double revenueUsd);
  // With fake eCPM on, an impression below every interstitial eCPM threshold still reports the highest one that a
  // thousand of its kind would reach.
  void SetFakeEcpm(bool active) { isFakeEcpmActive = active; }
  static void SendFakeEcpmToKestrune(const AdDTO& ad, const AdRevenueDTO& revenue);
  static void SendEcpmEventsToAdjust(const AdDTO& ad, const AdRevenueDTO& revenue, const std::string& eventName);
  static void SendEcpmEventsToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue, const std::string& eventName);

  // The player's state, as most analytics events carry it.
  EventParameters& GetProfileSnapShot();
  EventParameters& GetProfileSnapShotWithPlaytime();
  EventParameters& GetProfileSnapShotForRvFailed(const std::string& from);

  // The daily bonus: its panel comes up over the map when a day is due. It takes over from the seven-day calendar
  // once that is done or switched off, so that the two never ask at once.
  static constexpr std::string_view kDailyBonusPanel = "daily/bonus-panel";
  void CheckDailyReward();
  static bool IsDailyBonusTurn();

  // The level-complete panel's next button: at most one feature between levels, or back to where levels are
  // chosen, or in non-stop mode the next level at once.
  void NextLevel();
  void DefaultLevelEndRoutine();
  // The level race: the map's race button shows how the running race stands, and the map's level popup follows.
  void OpenSkyRaceStatusPopUp();
  // Every bonus level opens, for a player past the last level.
  void OpenAllSpecialLevels();
  // Plays a question as it stands, whatever the pool says: for the level designer and the test tools.
  void SRPlayLevel(int questionNo);
  // Back to where levels are chosen.
  void ShowGameplayMap();

  // A level script's reports. Success ends the level once, however often it is called; a failure leaves it in play.
  void Success();
  void Failure();

  // The level timer, which bonus levels drive themselves.
  void IncrementLevelTimer() { Playtime += 0.1f; }
  void StartBonusLevelTimer();
  void StopBonusLevelTimer() { CancelInvoke("IncrementLevelTimer"); }
  void ResetLevelTimer();
  double GetBonusLevelPlayTime() const { return Playtime; }

  Handle<SceneObject> GetMapContainer() const { return mapContainer; }

  // The draw-one-line level in play, if that is what is in play, and the drawer of its figure.
  bool IsDrawOneLineLevel() const;
  SingleStrokeDrawer* DrawOneLineDrawer() const;

  static StateChanged& GameStateChanged() { return The<Events>().gameStateChanged; }
  static Event<>& HintRewardButtonEvent() { return The<Events>().hintRewardButton; }
  static Event<>& HintRewardButtonStopEvent() { return The<Events>().hintRewardButtonStop; }
  static Event<>& RewardButtonEvent() { return The<Events>().rewardButton; }

  Level ActiveLevel;
  Question currentQuestion;
  double Playtime = 0;  // Seconds in the current level.
  bool isSettingsActive = false;
  // The one shared set of analytics parameters: each snapshot clears and refills it, so a caller sends its event
  // before it asks for another.
  EventParameters SnapShot;

  // The scene's panels, switched by state. Those that a scene lacks are passed over.
  Handle<SceneObject> mainCanvas, startPanel, overlayPanel, downPanel, GamePlay;
  Handle<SceneObject> mapContainer, levelContainer, bonusLevelContainer, mainBonusLevelContainer;
  Handle<SceneObject> drawOneLineContainer, mapSwipe, cam2D, passPopupsReferance, _shopPanelScrollParent;
  Handle<SceneObject> waterSortLevelButtonContainer;
  // The world of the draw-one-line level last loaded, and the questions whose drawn hint this run has shown.
  Handle<SceneObject> drawOneLineWorldObject;
  std::vector<int> _drawOneLineHintUsedLevels;
  // The which-one-is-dead level in play, which shows its hint inside itself; its questions are the map's list.
  Handle<SceneObject> whichOneIsDeadLevelObject;
  std::vector<int> _whichOneIsDeadHintUsedLevels;
  bool IsWhichOneIsDeadLevel() const;
  // Reveals the hint inside the which-one-is-dead level in play; false when there is none to reveal.
  bool ShowWhichOneIsDeadHint();
  Handle<Text> levelNumberText;
  // The effects of a wrong answer and of a solved level.
  TemplateRef failureAssetRef;
  TemplateRef successAssetRef;
  TemplateRef lookHintFirstAssetRef;
  // The level-complete panels, one for each look that the cosmetic gifts may choose.
  std::vector<TemplateRef> levelUpPanelAssetRefs;
  // The gift-box screens that end every few levels instead, one for each look the gift-box configuration may choose.
  std::vector<TemplateRef> giftBoxPanelAssetRefs;
  int hintPrice = AppConstants::GameDataShowHintAmount;
  int skipPrice = AppConstants::GameDataSkipLevelAmount;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Events {
    StateChanged gameStateChanged;
    Event<> hintRewardButton;
    Event<> hintRewardButtonStop;
    Event<> rewardButton;
  };

  Task C_GameStart();
  Task C_SuccessActions();
  Task C_OpenLevelPopup();
  // The lucky wheel between levels: it waits until the wheel's popup has released the gate, then the level popup.
  Task C_OpenLevelLWPassPopups();
  // Opens the cosmetic popup that is due under the popup gate, and waits for it.
  Task C_OpenCosmeticPopup();
  // The weekend party between levels: its start offer (0) or its finished state (1), under the popup gate, then the
  // level popup. True when it took over the level's end.
  bool TryShowTovansParty();
  Task C_OpenTovansPartyPopup(int screenType);
  Task C_ShowLevelUp();
  // The gift-box screen, for a gift-box level. False when there is none to show.
  bool ShowGiftBoxScreen();
  // The daily quests, once, after the level set for their introduction: true when they took over the level's end.
  bool TryShowQuestIntro();
  Task C_ShowQuestIntro();
  // The level race's start or result popup, when one is due: true when it took over the level's end.
  bool TryShowSkyRace();
  Task C_OpenSkyRacePopups();
  Task C_OpenSkyRaceStatusPopUp();
  // The tour of the lucky wheel and the bonus levels, at the end of level 5: true when it took over the level's end.
  bool TryPlayTutorial();
  // The offer of a bonus level after every fifth level (or after the one set): true when it took over.
  bool BonusLevelPanelOpen();
  Task C_OpenBonusLevelPopup(int buttonIndex);
  void OnLevelUpAction();
  void ContinueAfterInterstitial() { OnLevelUpAction(); }
  void ContinueAfterClose(bool) { OnLevelUpAction(); }
  Task C_ShowSuccess(Handle<SceneObject> parent);
  void RecordSuccess();
  void SendLevelReport(std::string_view event, std::string_view lastLevelEvent, std::string_view milestoneType,
                       EventParameters& parameters);
  Task C_GetLevel();
  Task C_LoadLevel(int load);
  void OnGameStateChanged(GameState state, GameState old);

  // The pools, read once they hold something.
  const std::vector<Question>& Questions();
  const std::vector<Question>& QuestionsBackUp();
  std::optional<Question> FindQuestion(int questionNo);
  void SetLevelFromBackup(int levelNo);
  void ReleaseLevel();
  void Install(SceneObject& instance);
  void ReturnToMapAfterFailedLoad();
  void InstallDrawOneLine(SceneObject& instance);
  void StartDrawOneLine();
  void ShowFailureEffect(Handle<SceneObject> effect);
  void StartLevelTimer();
  void WarnWhenOffline();
  void RevealHint();
  bool Pay(std::string_view item, int price);
  void RecordSkip();
  void AddUserItem(std::string_view item, int amount);
  void SendThumbEvent(std::string_view event);
  void BannerControl();
  void SubscribeToRevenue();
  void UnsubscribeFromRevenue();

  GameState m_state = GameState::Idle;
  bool _isPopupActive = false;
  std::optional<std::vector<Question>> questions;
  std::optional<std::vector<Question>> questionsBackUp;
  const std::vector<Question> noQuestions;
  Handle<SceneObject> currentLevelAsset;
  Handle<SceneObject> currentLevelGO;
  Handle<SceneObject> failureGO;
  Handle<SceneObject> successGO;
  Handle<SceneObject> lookHintFirstGO;
  bool _isLevelLoaded = false;
  bool failureLoading = false;
  // Counts the loads, so that one which a later choice superseded does not install itself.
  int loadNumber = 0;
  TaskHandle levelHandle;
  bool waitingForInterstitial = false;
  bool cpmWithTresholdPassed = false;
  bool isFakeEcpmActive = false;
  std::vector<Subscription> maxRevenueSubscriptions;
  // This play of the level has shown its hint: it is free again until the next level starts.
  bool hintRevealed = false;
  Handle<SceneObject> levelUpGO;
  int _levelCountWithoutNetwork = 0;
};

}  // namespace quorbit
