/*
 * Carries a level from its choice to whatever follows it, and switches the screens to match.
 * SetActiveLevel picks the question and starts loading its asset; GetLevel then waits for
 * _isLevelLoaded, so it has to come second. Success records the result, shows the effect, may wait
 * for an interstitial and brings up the win screen, after which NextLevel routes to a feature, the
 * map or the next level. ActiveLevel, currentQuestion and the user's profile are shared by these
 * steps, and a change of state goes through SetState, whose event OnGameStateChanged turns into
 * panels switched on and off.
 */
#include "game/flow/game_manager.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/bonus/gamble/gamble_manager.h"
#include "game/features/cosmetics/compliment_schedules.h"
#include "game/features/cosmetics/cosmetic_gift_popup_manager.h"
#include "game/features/giftbox/gift_box_manager.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/features/wheel/lucky_wheel_manager.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/popup_manager.h"
#include "game/flow/puzzles/single_stroke_drawer.h"
#include "game/levels/who_is_not_alive_level_manager.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/screens/panel/win_panel_state.h"
#include "game/screens/shop/shop_panel_controls.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/crash_reports.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/settings.h"
#include "game/startup/utilities/utility_extensions.h"
#include "platform/firebase.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/engagement/notifications/fennick.h"
#include "sdk/engagement/rating/wexley.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"

namespace quorbit {
namespace {

// These are seconds, handed to Seconds or InvokeRepeating; the first holds back the opening level
// and the daily bonus alike.
constexpr double kFirstLevelDelay = 2;
constexpr double kLevelShowDelay = 0.5;
constexpr double kTimerStep = 0.1;
constexpr double kBannerPeriod = 0.1;
constexpr double kLevelPopupDelay = 1.15;
// The lucky wheel between levels, and the pause after it has gone.
constexpr std::string_view kLuckyWheelPassPopup = "wheel/pass-popup";
constexpr double kAfterPassPopup = 0.1;
// Between a feature popup letting the gate go and what the end of the level does next.
constexpr double kAfterPopupGate = 0.1;
// Stored under PlayerIsAnyIAPBuyed once the window past the last level was shown.
constexpr int kFinalWindowShown = 2;
// A new player who has not passed level 5 sees no interstitial, where that is switched on.
constexpr int kFirstLevelWithInterstitial = 6;
constexpr double kFailureShown = 1;
constexpr double kSuccessShown = 1.6;
constexpr double kSuccessReleased = 2;
constexpr double kAfterSuccess = 1.5;
// The levels whose first start and first completion Adjust hears of.
constexpr int kMilestoneLevels[] = {1, 5, 10, 20, 30, 50, 100, 125, 150, 175, 200, 250, 300, 350};

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::GameUtilities::PlayerDataManager;
using OrteliaGames::KestruneModule::IAdjustAnalyticsService;
using OrteliaGames::KestruneModule::IFirebaseAnalyticsService;
using OrteliaGames::KestruneModule::Kestrune;
using OrteliaGames::KestruneModule::KestruneUtility;

std::string Owned(std::string_view item) { return std::to_string(Duskel::GetOwnedQuantity(item)); }

// The player-data flag that a once-only report of a level number sets.
std::string ReportFlag(std::string_view event, int levelNo) { return Format("{0}{1:000}", event, levelNo); }

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// SetHintAndSkipValues, BannerControl and IncrementLevelTimer are also named as strings in the
// InvokeRepeating calls, so a handler renamed here has to be renamed there too.
void GameManager::Describe(Type<GameManager>& type) {
  type.Field("mainCanvas", &GameManager::mainCanvas)
      .Field("startPanel", &GameManager::startPanel)
      .Field("overlayPanel", &GameManager::overlayPanel)
      .Field("downPanel", &GameManager::downPanel)
      .Field("GamePlay", &GameManager::GamePlay)
      .Field("mapContainer", &GameManager::mapContainer)
      .Field("levelContainer", &GameManager::levelContainer)
      .Field("bonusLevelContainer", &GameManager::bonusLevelContainer)
      .Field("mainBonusLevelContainer", &GameManager::mainBonusLevelContainer)
      .Field("drawOneLineContainer", &GameManager::drawOneLineContainer)
      .Field("mapSwipe", &GameManager::mapSwipe)
      .Field("cam2D", &GameManager::cam2D)
      .Field("passPopupsReferance", &GameManager::passPopupsReferance)
      .Field("_shopPanelScrollParent", &GameManager::_shopPanelScrollParent)
      .Field("waterSortLevelButtonContainer", &GameManager::waterSortLevelButtonContainer)
      .Field("levelNumberText", &GameManager::levelNumberText)
      .Field("failureAssetRef", &GameManager::failureAssetRef)
      .Field("successAssetRef", &GameManager::successAssetRef)
      .Field("lookHintFirstAssetRef", &GameManager::lookHintFirstAssetRef)
      .Field("levelUpPanelAssetRefs", &GameManager::levelUpPanelAssetRefs)
      // The gift boxes.
      .Field("giftBoxPanelAssetRefs", &GameManager::giftBoxPanelAssetRefs)
      .Handler("ShowHint", &GameManager::ShowHint)
      .Handler("SkipToNextLevel", &GameManager::SkipToNextLevel)
      .Handler("SetHintAndSkipValues", &GameManager::SetHintAndSkipValues)
      .Handler("BannerControl", &GameManager::BannerControl)
      .Handler("NextLevel", &GameManager::NextLevel)
      // The level race's button on the map.
      .Handler("OpenSkyRaceStatusPopUp", &GameManager::OpenSkyRaceStatusPopUp)
      .Handler("ShowGameplayMap", &GameManager::ShowGameplayMap)
      // The water-sort map button.
      .Handler("OpenWaterSortLevel", &GameManager::OpenWaterSortLevel)
      .Handler("ShowSpecialChaptersMenu", &GameManager::ShowSpecialChaptersMenu)
      .Handler("ShowShopPopupFromGameplay", &GameManager::ShowShopPopupFromGameplay)
      .Field("shopPanelControls", &GameManager::shopPanelControls)
      .Handler("SendThumbUpEvent", &GameManager::SendThumbUpEvent)
      .Handler("SendThumbDownEvent", &GameManager::SendThumbDownEvent)
      .Handler("WatchHintRewardedAdsBySideButton", &GameManager::WatchHintRewardedAdsBySideButton)
      .Handler("SetSettingsActive", &GameManager::SetSettingsActive)
      .Handler("Success", &GameManager::Success)
      .Handler("Failure", &GameManager::Failure)
      .Handler("IncrementLevelTimer", &GameManager::IncrementLevelTimer);
}

// --- State ---

void GameManager::SetState(GameState state) {
  // Setting the same state again raises nothing, so the subscribers hear of real changes only.
  if (state == m_state) return;
  // Stored before the event goes out, so a subscriber that asks for the state already gets the new
  // one.
  const GameState old = std::exchange(m_state, state);
  GameStateChanged().Raise(state, old);
}

UserProfile& GameManager::User() { return ProfileManager::Instance()->User(); }

void GameManager::OnCreate() {
  SceneSingleton::OnCreate();
  if (!IsTheInstance()) return;
  SetActive(_shopPanelScrollParent, true);
}

void GameManager::OnStart() {
  // A game scene entered without the boot has no profile, pool or modules to play with.
  if (!Init::IsCreated() || !Init::Instance()->initializationDone) {
    Owner().Destroy();
  } else {
    StartTask(C_GameStart());
    InvokeRepeating("SetHintAndSkipValues", 1, 1);
  }
  WaterSortLevelCheck();
}

void GameManager::OnEnable() {
  GameStateChanged().Subscribe(this, &GameManager::OnGameStateChanged);
  SubscribeToRevenue();
}

void GameManager::OnDisable() {
  GameStateChanged().Unsubscribe(this, &GameManager::OnGameStateChanged);
  UnsubscribeFromRevenue();
}

void GameManager::OnDestroy() {
  const bool wasInstance = IsTheInstance();
  SceneSingleton::OnDestroy();
  if (!wasInstance) return;
  // Whoever listens sees the game leave its levels.
  SetState(GameState::Map);
  LogInfo("OnGameStateChanged GameManager OnDestroy");
}

Task GameManager::C_GameStart() {
  InvokeRepeating("BannerControl", kBannerPeriod, kBannerPeriod);
  co_await Seconds(kFirstLevelDelay);
  OrteliaGames::FennickModule::Fennick::Instance().Initialize();
  SetHintAndSkipValues();
  if (The<Scenes>().ActiveName() == LevelDesignerScene) {
    SetState(GameState::LevelDesign);
  } else if (!PlayFirstLevel()) {
    // A returning player is on the map: the daily bonus, while the calendar is not the one that asks.
    if (IsDailyBonusTurn()) CheckDailyReward();
  }
}

bool GameManager::PlayFirstLevel() {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  if (!config || !config->PlayFirstLevelEnabled || Settings::IsFirstLevelPlayed()) return false;
  // The flag goes up before the opened level is checked, so a player who is already past level 1
  // uses up the chance too.
  Settings::SetIsFirstLevelPlayed(true);
  if (User().OpenedLevel != 1) return false;
  SetActiveLevel(1);
  GetLevel();
  return true;
}

void GameManager::WaterSortLevelCheck() {
  if (!waterSortLevelButtonContainer || !Init::IsCreated() || !Init::Instance()->Config) return;
  const int start = Init::Instance()->Config->WaterColorSortStartLevel;
  // A start level of 0 or less keeps the button hidden. With 30 it appears once OpenedLevel is 30,
  // not at 29.
  waterSortLevelButtonContainer->SetActive(start > 0 && User().OpenedLevel >= start);
}

// Switches the panels for the new state. The lines before the switch hold for every state, so
// Prepare, Paused and Popup, which have no panels of their own below, still turn off the map
// camera and its swiping. The old state plays no part.
void GameManager::OnGameStateChanged(GameState state, GameState /*old*/) {
  const bool map = state == GameState::Map;
  SetActive(cam2D, map);
  SetActive(mapSwipe, map);
  if (map) AudioManager::Instance()->PlayBGSmoothMusic(1);
  // A bonus level's screen goes with the level, however it was left.
  if (state != GameState::BonusLevelPlaying) SetActive(mainBonusLevelContainer, false);
  switch (state) {
    case GameState::Idle: SetActive(mainCanvas, false); break;
    case GameState::Playing:
    case GameState::BonusLevelPlaying: {
      // Ordinary and bonus levels share one branch; this flag gives each its own containers and
      // turns the other's off.
      const bool bonus = state == GameState::BonusLevelPlaying;
      SetActive(overlayPanel, false);
      SetActive(mapContainer, false);
      SetActive(mainCanvas, true);
      SetActive(startPanel, false);
      SetActive(GamePlay, !bonus);
      SetActive(levelContainer, !bonus);
      SetActive(mainBonusLevelContainer, bonus);
      break;
    }
    // The gameplay panel and the level container are not touched, so a solved level stays as it
    // was when the overlay comes up.
    case GameState::Success:
      SetActive(mapContainer, false);
      SetActive(mainCanvas, true);
      SetActive(overlayPanel, true);
      break;
    case GameState::LevelUp:
    case GameState::DailyReward:
    case GameState::DailyChallange:
    case GameState::WeeklyReviews:
      SetActive(mapContainer, false);
      SetActive(mainCanvas, false);
      break;
    case GameState::LevelDesign:
      SetActive(mainCanvas, true);
      SetActive(startPanel, false);
      break;
    case GameState::Map:
      SetActive(mainCanvas, false);
      SetActive(mapContainer, true);
      SetActive(downPanel, true);
      break;
    case GameState::LuckyWheel:
      SetActive(overlayPanel, false);
      SetActive(mainCanvas, false);
      SetActive(mapContainer, true);
      break;
    case GameState::TovansJourney:
      SetActive(overlayPanel, false);
      SetActive(mapContainer, false);
      SetActive(mainCanvas, false);
      SetActive(startPanel, false);
      break;
    case GameState::Prepare:
    case GameState::Paused:
    case GameState::Popup: break;
  }
}

// --- The question pools ---

const std::vector<Question>& GameManager::Questions() {
  // Read once and kept. While there is no store nothing is kept, so a later call tries again and
  // this one gets the empty pool.
  if (!questions) {
    const AppManager::StorixPtr& store = AppManager::QuestionsStorix();
    if (store) questions = store->Get<QuestionPool>(std::string(AppConstants::LocalFileQuestionPool), {}).Questions;
  }
  return questions ? *questions : noQuestions;
}

const std::vector<Question>& GameManager::QuestionsBackUp() {
  if (!questionsBackUp) {
    const AppManager::StorixPtr& store = AppManager::QuestionsStorixBackUp();
    if (store)
      questionsBackUp = store->Get<QuestionPool>(std::string(AppConstants::LocalFileQuestionPool), {}).Questions;
  }
  return questionsBackUp ? *questionsBackUp : noQuestions;
}

std::optional<Question> GameManager::FindQuestion(int questionNo) {
  for (const Question& question : Questions()) {
    if (question.No == questionNo) return question;
  }
  return std::nullopt;
}

int GameManager::GetQuestionNoFromPool(int levelNo) {
  const std::vector<Question>& pool = Questions();
  // Past the last level the first question of the pool stands in, or 0 when the pool is empty.
  if (levelNo > AppConstants::GameDataLastLevel) return pool.empty() ? 0 : pool.front().No;
  if (levelNo < 1 || levelNo > static_cast<int>(pool.size()))
    throw Error("the question pool has no level {0}", levelNo);
  // Levels count from 1 and the pool from 0, so level 12 is entry 11. A number outside the pool
  // has thrown above.
  return pool[levelNo - 1].No;
}

// Finds the catalog address of a question. The two percent types share one asset each, so their
// address comes from the type; the rest, and a question the pool does not have, use the number
// itself, so that question 57 is looked up as "57".
std::string GameManager::DecideAssetType(int questionNo) {
  if (const std::optional<Question> question = FindQuestion(questionNo)) {
    if (question->Type == static_cast<int>(QuestionTypes::PercentText))
      return std::string(AppConstants::AssetKeyPercentText);
    if (question->Type == static_cast<int>(QuestionTypes::PercentImage)) {
      return std::string(AppConstants::AssetKeyPercentImage);
    }
  }
  return std::to_string(questionNo);
}

// --- Choosing and loading a level ---

void GameManager::SetActiveLevel(int levelNo) {
  // Stops the start of an earlier level, which would otherwise wake when this one has loaded and
  // run beside its own start.
  levelHandle.Stop();
  try {
    // A level number outside the pool throws before the assignment, so the earlier level stays
    // chosen and nothing is released.
    ActiveLevel = {levelNo, GetQuestionNoFromPool(levelNo)};
    currentQuestion = FindQuestion(ActiveLevel.LQ).value_or(Question{});
    User().LevelIndex = levelNo;
    PrepareLevelAsset();
    UpdateUserProfile();
  } catch (const std::exception& error) {
    ReportCaught("SetActiveLevel", error);
  }
}

void GameManager::PrepareLevelAsset() {
  // Lowered before anything is released, because C_GetLevel takes a raised flag to mean that the
  // level can be shown.
  _isLevelLoaded = false;
  ReleaseLevel();
  UpdateUIText();
  // Each load carries its number. If level 7 starts load 1 and level 8 starts load 2 before it has
  // arrived, load 1 finds loadNumber at 2, gives its instance back and changes nothing.
  StartTask(C_LoadLevel(++loadNumber));
}

void GameManager::UpdateUserProfile() {
  if (The<Scenes>().ActiveName() == LevelDesignerScene) return;
  ProfileManager::Instance()->SetUser(User());
}

void GameManager::UpdateUIText() {
  if (levelNumberText) levelNumberText->text = std::to_string(ActiveLevel.LN);
}

// Clears the way for the next level. An ordinary level is held by both handles, a draw-one-line
// level by the first alone; that one has been moved out of the container, so the search below
// cannot find it. What the catalog does not take back is destroyed directly.
void GameManager::ReleaseLevel() {
  AssetCatalog& catalog = The<AssetCatalog>();
  for (Handle<SceneObject>* level : {&currentLevelAsset, &currentLevelGO}) {
    if (*level && !catalog.ReleaseInstance(*level)) (*level)->Destroy();
    *level = nullptr;
  }
  // Whatever else a level left below the container goes too.
  if (!levelContainer) return;
  for (BaseCellManager* script : levelContainer->FindAllInChildren<BaseCellManager>(Search::IncludeInactive)) {
    if (!catalog.ReleaseInstance(&script->Owner())) script->Owner().Destroy();
  }
}

// Keeps the level number but takes the question from the packaged pool, so ActiveLevel.LQ may
// change under the same level. Throws when that pool is too short, and C_LoadLevel then stops
// trying.
void GameManager::SetLevelFromBackup(int levelNo) {
  const std::vector<Question>& backup = QuestionsBackUp();
  if (levelNo < 1 || levelNo > static_cast<int>(backup.size())) {
    throw Error("the packaged question pool has no level {0}", levelNo);
  }
  ActiveLevel = {levelNo, backup[levelNo - 1].No};
  currentQuestion = backup[levelNo - 1];
}

// Tries the question of the main pool, then the packaged one. An address the catalog does not know
// and an instance that fails both lead on to the second pass; if that fails too, the player goes
// back to the map. A loaded level stays hidden, since showing it is left to C_GetLevel.
Task GameManager::C_LoadLevel(int load) {
  AssetCatalog& catalog = The<AssetCatalog>();
  for (const bool fromBackup : {false, true}) {
    if (fromBackup) {
      try {
        SetLevelFromBackup(ActiveLevel.LN);
      } catch (const std::exception& error) {
        LogError("{0}", error.what());
        break;
      }
    }
    const std::string address = DecideAssetType(ActiveLevel.LQ);
    if (catalog.Locations(address).empty()) {
      LogError(fromBackup ? "{0} not found from backup" : "{0} not found, loading default one", ActiveLevel.LQ);
      continue;
    }
    const Future<Handle<SceneObject>> instance = catalog.Instantiate(address, levelContainer.Get());
    co_await instance.Done();
    // A later choice of level has taken this one's place.
    if (load != loadNumber) {
      if (instance.Succeeded()) catalog.ReleaseInstance(instance.Get());
      co_return;
    }
    if (instance.Succeeded() && instance.Get()) {
      Install(*instance.Get());
      co_return;
    }
    LogError(fromBackup ? "{0} not found from backup" : "{0} not found, loading default one", ActiveLevel.LQ);
  }
  ReturnToMapAfterFailedLoad();
}

// Keeps the new instance switched off and raises _isLevelLoaded last, which lets the waiting
// C_GetLevel go on. The script is given its question before the flag goes up, so that the level is
// not started without it.
void GameManager::Install(SceneObject& instance) {
  currentLevelAsset = instance;
  instance.layer = std::string(AppConstants::LayerQuestions);
  BaseCellManager* script = instance.FindInChildren<BaseCellManager>(Search::IncludeInactive);
  if (script) script->SetQuestion(currentQuestion);
  if (script && script->isDrawOneLineLevel) return InstallDrawOneLine(instance);
  instance.name = std::to_string(ActiveLevel.LQ);
  currentLevelGO = instance;
  instance.SetActive(false);
  SetActive(drawOneLineContainer, false);
  _isLevelLoaded = true;
}

// --- Draw-one-line levels ---

// Such a level is a world of its own, shown through the cell of the draw-one-line container. The container sits on
// the gameplay panel, which is off on the map, so the cell's stopwatch does not run while the level is preloaded.
void GameManager::InstallDrawOneLine(SceneObject& instance) {
  // Out of the level container, the level no longer follows that container being switched on and
  // off.
  instance.SetParent(nullptr, Keep::LocalPlacement);
  if (auto* cell = drawOneLineContainer ? drawOneLineContainer->Find<CanvasCellController>() : nullptr) {
    cell->SetWorldObject(instance);
  }
  instance.SetActive(false);
  SetActive(drawOneLineContainer, true);
  drawOneLineWorldObject = instance;
  _isLevelLoaded = true;
}

bool GameManager::IsWhichOneIsDeadLevel() const {
  const Handle<MapLevelControls> map = MapLevelControls::IsCreated() ? MapLevelControls::Instance() : nullptr;
  return map && std::ranges::count(map->whichOneIsDeadLevels, ActiveLevel.LQ) > 0;
}

bool GameManager::ShowWhichOneIsDeadHint() {
  auto* holder = whichOneIsDeadLevelObject ? whichOneIsDeadLevelObject->Find<WhoIsNotAliveLevelManager>() : nullptr;
  if (!holder) return false;
  holder->ShowHint();
  return true;
}

bool GameManager::IsDrawOneLineLevel() const {
  // An ordinary level does not clear drawOneLineWorldObject, so having one is not enough: it must
  // also be the current asset.
  return currentLevelAsset && currentLevelAsset == drawOneLineWorldObject;
}

void GameManager::StartDrawOneLine() {
  SetActive(currentLevelAsset, true);
  if (auto* cell = drawOneLineContainer ? drawOneLineContainer->Find<CanvasCellController>() : nullptr) {
    cell->Initialize();
  }
}

SingleStrokeDrawer* GameManager::DrawOneLineDrawer() const {
  return drawOneLineWorldObject ? drawOneLineWorldObject->FindInChildren<SingleStrokeDrawer>(Search::IncludeInactive)
                                : nullptr;
}

// Neither pool had a level to show: the level's start gives up, and the player is back where levels are chosen.
void GameManager::ReturnToMapAfterFailedLoad() {
  // Without this, C_GetLevel would go on waiting for a flag that this load is not going to raise.
  levelHandle.Stop();
  SetState(GameState::Map);
}

void GameManager::GetLevel() {
  if (The<Scenes>().ActiveName() == LevelDesignerScene) return SetState(GameState::LevelDesign);
  UIManager::Instance()->History.PushUI(std::string(UINames::GameplayUI));
  levelHandle = StartTask(C_GetLevel());
}

Task GameManager::C_GetLevel() {
  PopupManager::Instance()->ClearPopups();
  // There is no time limit: either a load raises the flag or the handle is stopped.
  co_await Until([this] { return _isLevelLoaded; });
  try {
    // Has to precede SendLevelReport, which sets this same flag; after it the line would not be
    // logged.
    if (!PlayerDataManager::Get<bool>(ReportFlag(AppConstants::FIRLevelShow, ActiveLevel.LN), false)) {
      if (ICrashlytics* crashlytics = Runtime::Current().Find<ICrashlytics>()) {
        crashlytics->Log(
            Format("Testing Crashlytics Log Method Level: {0} Question: {1}", ActiveLevel.LN, ActiveLevel.LQ));
      }
    }
    SendLevelReport(AppConstants::FIRLevelShow, "last_level_start", "show", GetProfileSnapShot());
    hintRevealed = false;
    SetState(GameState::Playing);
    SetActive(startPanel, false);
    UpdateUserProfile();
    HintRewardButtonEvent().Raise();
    // The timer starts ahead of the pause below, so it already runs during the half second before
    // the level appears.
    Playtime = 0;
    StartLevelTimer();
  } catch (const std::exception& error) {
    // An error above is reported and no more; the level is still shown after the pause.
    ReportCaught("C_GetLevel", error);
  }
  co_await Seconds(kLevelShowDelay);
  if (IsDrawOneLineLevel()) {
    StartDrawOneLine();
  } else {
    SetActive(currentLevelGO, true);
  }
  WarnWhenOffline();
}

// Offline, the player hears of it at every level start, or after so many in a row.
void GameManager::WarnWhenOffline() {
  if (UtilityExtensions::IsHaveInternetConnection()) {
    // Only offline starts in a row count, so one online start clears them.
    _levelCountWithoutNetwork = 0;
    return;
  }
  ++_levelCountWithoutNetwork;
  const Handle<AppConfig>& config = Init::Instance()->Config;
  if (!config) return;
  const std::string warning(AppConstants::NetworkNotAvailableWarning);
  if (config->noInternetPopupEnabled) {
    PopupManager::Instance()->ShowNoInternetWarningPopup(warning);
  } else if (config->noInternetPopUpWaitAmount != 0 && _levelCountWithoutNetwork >= config->noInternetPopUpWaitAmount) {
    // With a wait amount of 3 the third offline start in a row warns and resets the count, so the
    // next warning comes at the sixth. An amount of 0 turns this off.
    PopupManager::Instance()->ShowNoInternetWarningPopup(warning);
    _levelCountWithoutNetwork = 0;
  }
}

// --- Analytics ---

EventParameters& GameManager::GetProfileSnapShot() {
  namespace ids = OrteliaGames::DuskelModule;
  // Fills the one SnapShot member anew and returns a reference to it, so the next call to this or
  // its sister methods overwrites what the caller holds.
  SnapShot = EventParameters::Empty();
  SnapShot["dim_level"] = std::to_string(ActiveLevel.LN);
  SnapShot["dim_question"] = std::to_string(ActiveLevel.LQ);
  SnapShot["dim_cosmetic"] = Owned(ids::DuskelItemIds::Cosmetic);
  SnapShot["dim_brainpoint_total"] = Owned(ids::DuskelItemIds::Brainpoint);
  SnapShot["dim_hint"] = Owned(ids::DuskelItemIds::Hint);
  SnapShot["dim_skip"] = Owned(ids::DuskelItemIds::Skip);
  SnapShot["dim_key"] = Owned(ids::DuskelItemIds::Key);
  SnapShot["dim_ad_status"] = std::string("0");
  return SnapShot;
}

EventParameters& GameManager::GetProfileSnapShotWithPlaytime() {
  LogInfo("PLAYTIMETEST: Level: {0} - Playtime: {1}", ActiveLevel.LN, Playtime);
  // A copy, because the returned reference is SnapShot itself, which the next line empties.
  EventParameters profile = GetProfileSnapShot();
  SnapShot = EventParameters::Empty();
  for (const auto& [key, value] : profile) {
    SnapShot[key] = value;
    // Entries go back one at a time so that the play time is added right behind the question.
    if (key == "dim_question") SnapShot["playtime"] = Playtime;
  }
  return SnapShot;
}

// A different set, which leaves out the owned items and tells instead of the session: its count,
// its length so far and where the request came from.
EventParameters& GameManager::GetProfileSnapShotForRvFailed(const std::string& from) {
  SnapShot = EventParameters::Empty();
  const Init& init = *Init::Instance();
  SnapShot["dim_session"] = init.latestSessionCount;
  SnapShot["dim_session_duration"] = static_cast<float>(The<Clock>().Time() - init.gameStartTime);
  SnapShot["dim_level"] = std::to_string(ActiveLevel.LN);
  SnapShot["dim_question"] = std::to_string(ActiveLevel.LQ);
  SnapShot["rv_request_source"] = from;
  return SnapShot;
}

// Once for each level number: to Firebase with the parameters, and to Adjust for the last level and the milestones.
void GameManager::SendLevelReport(std::string_view event, std::string_view lastLevelEvent,
                                  std::string_view milestoneType, EventParameters& parameters) {
  // Padded to three digits: level 7 is kept under the event's name followed by 007.
  const std::string flag = ReportFlag(event, ActiveLevel.LN);
  if (PlayerDataManager::Get<bool>(flag, false)) return;
  SendToFirebase(std::string(event), parameters);
  // Without a config the total is 0, which no level has, and the milestones still count.
  const int total = Init::Instance()->Config ? Init::Instance()->Config->totalLevelCount : 0;
  // The last level is asked first: with 350 levels, level 350 sends the last-level event and not
  // its milestone.
  if (ActiveLevel.LN == total) {
    SendToAdjust(std::string(lastLevelEvent));
  } else if (std::ranges::count(kMilestoneLevels, ActiveLevel.LN) > 0) {
    SendToAdjust(KestruneUtility::GetLevelEventName(ActiveLevel.LN, std::string(milestoneType)));
  }
  PlayerDataManager::Set(flag, true);
}

// --- The level's end ---

void GameManager::Success() {
  PopupManager::Instance()->ClearPopups();
  HintRewardButtonStopEvent().Raise();
  // A level may report its solution twice; the state lets only the first report start the closing
  // sequence.
  if (m_state == GameState::Success) return;
  SetState(GameState::Success);
  UIManager::Instance()->History.TryPopUI(std::string(UINames::GameplayUI));
  StartTask(C_SuccessActions(), "level");
}

Task GameManager::C_SuccessActions() {
  LogInfo("GameManager : C_SuccessActions ");
  UIManager::Instance()->History.PushUI(std::string(UINames::SuccessUI));
  // RecordSuccess runs inside this, so the profile read below already counts the level as passed.
  co_await C_ShowSuccess(levelContainer);
  co_await Seconds(kAfterSuccess);
  const Handle<AppConfig>& config = Init::Instance()->Config;
  // OpenedLevel has moved on by now: a first pass of level 4 makes it 5, below 6, and skips the ad
  // where the early levels are spared; passing level 5 makes it 6 and no longer does. Without a
  // config, or without an ad that is ready, the sequence also goes straight on.
  const bool noInterstitial =
      !config || config->InterstitialAfterWinEnabled ||
      (config->InterstitialFirstLevelsDisabled && User().OpenedLevel < kFirstLevelWithInterstitial) ||
      !AdManager::Instance()->IsInterstitialReady();
  if (noInterstitial) {
    OnLevelUpAction();
    co_return;
  }
  // Whichever of the three comes first goes on; the others are not heard.
  waitingForInterstitial = true;
  AdManager::Instance()->PassInterstitial.Subscribe(this, &GameManager::ContinueAfterInterstitial);
  OrteliaGames::HalvaneModule::Halvane::Interstitial().Closed.Subscribe(this, &GameManager::ContinueAfterClose);
  OrteliaGames::HalvaneModule::Halvane::Interstitial().FailedToShow.Subscribe(this,
                                                                              &GameManager::ContinueAfterInterstitial);
  // Asked for last, when the listeners are in place, so an answer that comes during the call is
  // heard.
  ShowInterstitial(std::string(AppConstants::GamePlayInterstitial));
}

// Ends the wait for an ad, if there was one, and goes on to the win screen. The flag tells whether
// there is anything to unsubscribe; all three listeners go together, so a second event from the
// same ad cannot bring up a second panel.
void GameManager::OnLevelUpAction() {
  if (waitingForInterstitial) {
    waitingForInterstitial = false;
    AdManager::Instance()->PassInterstitial.Unsubscribe(this, &GameManager::ContinueAfterInterstitial);
    OrteliaGames::HalvaneModule::Halvane::Interstitial().Closed.Unsubscribe(this, &GameManager::ContinueAfterClose);
    OrteliaGames::HalvaneModule::Halvane::Interstitial().FailedToShow.Unsubscribe(
        this, &GameManager::ContinueAfterInterstitial);
  }
  StartTask(C_ShowLevelUp(), "level");
}

// Brings up the win screen for the level just solved. RecordSuccess has moved LevelIndex on, so
// after level 12 it is 13 and the code asks for 12. For the ordinary panel the state changes to
// LevelUp only once the panel has loaded; a failed load takes the usual way to the map instead.
Task GameManager::C_ShowLevelUp() {
  UserProfile& user = User();
  WinPanelStateControl states;
  states.UpdateState(user.LevelIndex - 1);
  // The gift boxes: a gift-box level ends on their screen instead of the panel.
  if (states.State() == WinPanelState::GIFTBOX && ShowGiftBoxScreen()) co_return;
  if (levelUpPanelAssetRefs.empty()) co_return;
  // The look is a remote setting of the level-complete cosmetic gift; one that names no panel gets the first.
  const ComplimentCosmeticConfig* look = ComplimentCosmeticManager::Instance().config.Get();
  const int variant = look ? look->ComplimentCosmeticPanelType : 0;
  // With three panels the values 0 to 2 choose one; 3 or -1 gets the first.
  const TemplateRef& panel = variant >= 0 && variant < std::ssize(levelUpPanelAssetRefs)
                                 ? levelUpPanelAssetRefs[static_cast<std::size_t>(variant)]
                                 : levelUpPanelAssetRefs.front();
  const Future<Handle<SceneObject>> loaded = The<AssetCatalog>().Instantiate(panel.name);
  co_await loaded.Done();
  if (!loaded.Succeeded() || !loaded.Get()) {
    // The player must not be left on a solved level with nowhere to go.
    LogError("{0} not found", panel.name);
    DefaultLevelEndRoutine();
    co_return;
  }
  AudioManager::Instance()->StopSFX(false);
  SetState(GameState::LevelUp);
  if (The<Scenes>().ActiveName() == LevelDesignerScene) co_return;
  levelUpGO = loaded.Get();
  levelUpGO->SetAsLastSibling();
  if (WinPanelControls* controls = levelUpGO->Find<WinPanelControls>()) {
    controls->SetLevelUpText(
        The<Localization>().Translate(std::string(AppConstants::GameDataComplement) + std::to_string(ActiveLevel.LQ)));
    // True when the newest level was solved: passing 12 for the first time leaves both at 13.
    // Replaying 5 after that leaves LevelIndex at 6 and OpenedLevel at 13.
    controls->latestLevel = user.OpenedLevel == user.LevelIndex;
    controls->ArrangeUIAccordingToWinPanelState(user.LevelIndex - 1);
    controls->EnableButtons();
    controls->SetVuzedPointText(
        OrteliaGames::DuskelModule::Duskel::GetOwnedQuantity(OrteliaGames::DuskelModule::DuskelItemIds::Brainpoint));
    if (PlayerDataManager::Get<bool>(Format("level_{0:000}_rate", user.LevelIndex - 1), false)) {
      controls->ShowRateButtons(false);
    }
  }
  AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxLevelUp));
  UpdateUserProfile();
}

// The gift boxes.
bool GameManager::ShowGiftBoxScreen() {
  if (giftBoxPanelAssetRefs.empty()) return false;
  const Handle<GiftBoxConfig>& config = GiftBoxManager::Instance().Config;
  const int type = config ? config->GiftBoxPanelType : 0;
  // A look that was never made falls back to the first.
  const TemplateRef& screen = type >= 0 && type < std::ssize(giftBoxPanelAssetRefs) ? giftBoxPanelAssetRefs[type]
                                                                                    : giftBoxPanelAssetRefs.front();
  AudioManager::Instance()->StopSFX(false);
  SetState(GameState::LevelUp);
  // The manager may be gone by the time the screen has loaded, so the callback holds a handle it
  // can test.
  const Handle<GameManager> self = this;
  The<AssetCatalog>().Instantiate(screen.name).Then([self, name = screen.name](const auto& loaded) {
    if (loaded.Succeeded() && loaded.Get()) {
      loaded.Get()->SetAsLastSibling();
      return;
    }
    // The player must not be left on a solved level with nowhere to go.
    LogError("{0} not found", name);
    if (self) self->DefaultLevelEndRoutine();
  });
  UpdateUserProfile();
  // True means only that the load was started; a failure is met in the callback, not by the
  // caller.
  return true;
}

// Asks each feature in turn whether it wants the moment after a level, and the first that does
// ends the method, so the order below is their priority. LevelIndex already names the coming
// level. When nothing claims the moment, non-stop play starts that level at once, and otherwise
// the map opens with its level popup.
void GameManager::NextLevel() {
  WaterSortLevelCheck();
  UserProfile& user = User();
  const Handle<AppConfig>& config = Init::Instance()->Config;
  // With a rate level of 8 this holds once level 7 is solved while 8 is the newest open level; for
  // a player further on it does not. There is no return here, so the routing below still runs.
  if (config && user.LevelIndex == config->RateUsLevel && user.OpenedLevel == config->RateUsLevel) {
    SetState(GameState::Map);
    MapLevelControls::Instance()->GetLevel();
    OrteliaGames::WexleyModule::Wexley::RequestJudgement([] {});
  }
  // The tour of the lucky wheel and the bonus levels, once, at the end of level 5.
  if (TryPlayTutorial()) return;
  // The features between levels, each of which ends the routing when it shows.
  if (TryShowQuestIntro()) return;
  // The level race: its result once it has finished, or the offer of one at a race level.
  if (TryShowSkyRace()) return;
  // The weekend party: its start offer once its level is passed, or its prize once won.
  if (TryShowTovansParty()) return;
  if (const Handle<CosmeticGiftPopUpManager> cosmetics = CosmeticGiftPopUpManager::Instance();
      cosmetics && (cosmetics->cosmeticGiftPopUpEnabled || cosmetics->randomCosmeticPopUpEnabled) &&
      cosmetics->CheckLevel()) {
    MapLevelControls& map = *MapLevelControls::Instance();
    map.GetLevel();
    SetState(GameState::Map);
    map.SetMapLevel(user.LevelIndex);
    StartTask(C_OpenCosmeticPopup());
    return;
  }
  // The offer of a bonus level, after every fifth level.
  if (BonusLevelPanelOpen()) return;
  // A game of chance, when its turn has come; closing it goes on to the map and the level popup.
  if (GambleManager::IsGambleDue(user.LevelIndex)) {
    MapLevelControls& map = *MapLevelControls::Instance();
    map.GetLevel();
    SetState(GameState::Map);
    map.SetMapLevel(user.LevelIndex);
    GambleManager::Instance()->OpenGambleScreen(user.LevelIndex);
    return;
  }
  // The lucky wheel between levels, when its turn has come.
  const bool nonStop = config && config->NonStopPlayModeEnabled;
  if (const LuckyWheelConfig* wheel = LuckyWheelManager::Instance().config.Get();
      wheel &&
      LuckyWheelPassPopupDue(user.LevelIndex, *wheel,
                             The<Preferences>().GetInt(AppConstants::PlayerPrefsLWPopupsRewardNumb, 0), nonStop)) {
    MapLevelControls& map = *MapLevelControls::Instance();
    map.GetLevel();
    SetState(GameState::Map);
    map.SetMapLevel(user.LevelIndex);
    StartTask(C_OpenLevelLWPassPopups());
    return;
  }
  if (!nonStop) return DefaultLevelEndRoutine();
  // LevelIndex stops at the last level while OpenedLevel goes one past it; without this check
  // non-stop play would start the last level over and over.
  if (user.LevelIndex == AppConstants::GameDataLastLevel && user.OpenedLevel == AppConstants::GameDataLastLevel + 1) {
    return DefaultLevelEndRoutine();
  }
  SetActiveLevel(user.LevelIndex);
  GetLevel();
  // Switches the panels at once; when C_GetLevel sets the same state after the load, that changes
  // nothing more.
  SetState(GameState::Playing);
}

// The usual way back: the map is refreshed, shown and set to the coming level, and only then does
// the level popup start its wait. The features in NextLevel that end on the map take the same
// steps in this order before opening their own popup.
void GameManager::DefaultLevelEndRoutine() {
  MapLevelControls& map = *MapLevelControls::Instance();
  map.GetLevel();
  SetState(GameState::Map);
  map.SetMapLevel(User().LevelIndex);
  StartTask(C_OpenLevelPopup());
}

Task GameManager::C_OpenLevelPopup() {
  UserProfile& user = User();
  Preferences& preferences = The<Preferences>();
  // Past the last level the player sees the final window once, and every bonus level opens.
  if (user.LevelIndex >= AppConstants::GameDataLastLevel && user.OpenedLevel > AppConstants::GameDataLastLevel &&
      preferences.GetInt(AppConstants::PlayerPrefIsPlayerAnyIAPBuyed, 0) == 0) {
    // Any value but 0 keeps the window from coming again.
    preferences.SetInt(AppConstants::PlayerPrefIsPlayerAnyIAPBuyed, kFinalWindowShown);
    OpenAllSpecialLevels();
    if (const Handle<SceneObject> window = MapLevelControls::Instance()->finalWindow) window->SetActive(true);
    SetIsPopupActive(true);
    co_return;
  }
  co_await Seconds(kLevelPopupDelay);
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kHomePage);
  MapLevelControls::Instance()->OpenLevelPopup(User().LevelIndex);
}

Task GameManager::C_OpenLevelLWPassPopups() {
  const Future<Handle<SceneObject>> loaded =
      The<AssetCatalog>().Instantiate(std::string(kLuckyWheelPassPopup), passPopupsReferance.Get());
  co_await loaded.Done();
  if (loaded.Succeeded() && loaded.Get()) {
    if (LuckyWheelView* view = loaded.Get()->FindInChildren<LuckyWheelView>()) view->IsPassPopup = true;
    UIManager::Instance()->History.PushUI(std::string(UINames::LuckyWheelUI));
    SendToFirebase(AppConstants::FIRIAPRewardLuckyWheelPopupShow, GetProfileSnapShot());
    // Raised only when the popup is there. After a failed load the wait below finds the gate down,
    // unless another popup holds it, and the level popup follows after the short pause.
    SetIsPopupActive(true);
  } else {
    LogError("{0} not found", kLuckyWheelPassPopup);
  }
  const Handle<GameManager> self = this;
  const auto released = [self] { return !self || !self->IsPopupActive(); };
  co_await Until(released);
  co_await Seconds(kAfterPassPopup);
  SetIsPopupActive(false);
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kHomePage);
  MapLevelControls::Instance()->OpenLevelPopup(User().LevelIndex);
}

Task GameManager::C_OpenCosmeticPopup() {
  // Raised before the popup is shown, or the wait below could pass at once.
  SetIsPopupActive(true);
  CosmeticGiftPopUpManager& cosmetics = *CosmeticGiftPopUpManager::Instance();
  cosmetics.ShowPopUp();
  co_await Until([this] { return !IsPopupActive(); });
  co_await Seconds(kAfterPopupGate);
  if (cosmetics.isPopUpOpened) {
    SetIsPopupActive(false);
    PopupManager::Instance()->ClearPopups();
  }
}

bool GameManager::TryShowTovansParty() {
  const Handle<TovansPartyManager> party = TovansPartyManager::Instance();
  if (!party || !party->IsTovansPartyEnabled() || !TovansPartyManager::CheckWeekendOrTester()) return false;
  UserProfile& user = User();
  MapLevelControls& map = *MapLevelControls::Instance();
  map.GetLevel();
  SetState(GameState::Map);
  map.SetMapLevel(user.LevelIndex);
  // With a start level of 20 the offer is made while OpenedLevel is 21, so a player further on no
  // longer gets it.
  if (!party->IsStartPopUpShown() && user.OpenedLevel == party->tovansPartyStartLevel + 1) {
    StartTask(C_OpenTovansPartyPopup(0));
    return true;
  }
  // The prize needs a finished party whose success was not shown yet, so it does not return after
  // every level.
  if (party->IsTovansPartyFinished() && !party->IsTovansPartySuccessShown()) {
    StartTask(C_OpenTovansPartyPopup(1));
    return true;
  }
  return false;
}

// Screen 0 is the start offer, and the other value in use, 1, is the status popup. The task waits
// until the popup lets the gate go and then opens the level popup itself, in place of
// C_OpenLevelPopup.
Task GameManager::C_OpenTovansPartyPopup(int screenType) {
  SetIsPopupActive(true);
  if (const Handle<TovansPartyManager> party = TovansPartyManager::Instance(); party && screenType == 0) {
    party->ShowStartPopUp();
  } else if (party) {
    party->ShowStatusPopUp();
  }
  co_await Until([this] { return !IsPopupActive(); });
  co_await Seconds(kAfterPopupGate);
  SetIsPopupActive(false);
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kHomePage);
  MapLevelControls::Instance()->OpenLevelPopup(User().LevelIndex);
}

void GameManager::OpenAllSpecialLevels() {
  for (BonusLevel& level : User().BonusLevels) level.isLocked = false;
  UpdateUserProfile();
}

void GameManager::ShowSpecialChaptersMenu() {
  // A level still waiting to load would otherwise set the state to Playing over this menu.
  levelHandle.Stop();
  SetState(GameState::Map);
  PopupManager::Instance()->ClearPopups();
  UIManager::Instance()->History.PushUI(std::string(UINames::SpecialLevels));
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kSpecialLevelsPage);
  MapLevelControls::Instance()->ReturnToMap();
}

void GameManager::ShowGameplayMap() {
  levelHandle.Stop();
  SetState(GameState::Map);
  PopupManager::Instance()->ClearPopups();
  UIManager::Instance()->History.PushUI(std::string(UINames::Map));
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kHomePage);
  MapLevelControls::Instance()->ReturnToMap();
}

// Ends when the effect has arrived or failed, not when it has finished playing. With no effect set
// the wait passes at once. A failed load also counts as shown, so the end of the level is not held
// up.
Task GameManager::C_ShowSuccess(Handle<SceneObject> parent) {
  // Shared with the callback, which may come after this task has been stopped.
  const auto shown = std::make_shared<bool>(successAssetRef.name.empty());
  if (!*shown) {
    const Handle<GameManager> self = this;
    The<AssetCatalog>().Instantiate(successAssetRef.name, parent.Get()).Then([self, shown](const auto& effect) {
      if (self && effect.Succeeded()) {
        self->successGO = effect.Get();
        AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxSuccess));
        Vibration::Vibrate(VibrationTypes::ImpactMedium);
        AssetCatalogExtensions::DisableAndReleaseWithDelay(effect.Get(), kSuccessShown, kSuccessReleased);
      }
      *shown = true;
    });
  }
  // Stopped and recorded before the wait, so a slow effect neither adds to the play time nor
  // delays the record of the player's progress.
  StopBonusLevelTimer();
  RecordSuccess();
  const auto isShown = [shown] { return *shown; };
  co_await Until(isShown);
  // Only now, because the report in RecordSuccess reads the play time.
  Playtime = 0;
}

// The level counts as passed once; solving a skipped one moves it to the passed levels.
void GameManager::RecordSuccess() {
  // Three cases: a skipped level moves to the passed list, a new one is added and opens the next,
  // and one already passed changes neither list. In all three LevelIndex moves on, up to the last
  // level.
  UserProfile& user = User();
  const auto sameLevel = [this](const Level& level) { return level.LN == ActiveLevel.LN; };
  if (const auto skipped = std::ranges::find_if(user.SkippedLevels, sameLevel); skipped != user.SkippedLevels.end()) {
    user.SkippedLevels.erase(skipped);
    user.PassedLevels.push_back(ActiveLevel);
    // A skip holds the opened level at the last one, so solving it later is what moves past the end.
    if (ActiveLevel.LN == AppConstants::GameDataLastLevel && user.OpenedLevel <= AppConstants::GameDataLastLevel) {
      user.OpenedLevel = AppConstants::GameDataLastLevel + 1;
    }
    UpdateUserProfile();
    SendLevelReport(AppConstants::FIRLevelComplete, "last_level_complete", "complete",
                    GetProfileSnapShotWithPlaytime());
  } else if (std::ranges::none_of(user.PassedLevels, sameLevel)) {
    // A daily quest counts the player's newest level only, not one played again.
    if (ActiveLevel.LN == user.OpenedLevel) QuestManager::Count(QuestType::FinishLevel, 1);
    user.PassedLevels.push_back(ActiveLevel);
    // Comes after the quest check, which compares with the old value. It stops one past the last
    // level, and that value is how NextLevel and C_OpenLevelPopup know that the end was reached.
    if (user.OpenedLevel <= AppConstants::GameDataLastLevel) ++user.OpenedLevel;
    SendLevelReport(AppConstants::FIRLevelComplete, "last_level_complete", "complete",
                    GetProfileSnapShotWithPlaytime());
  }
  // A replay moves on too: solving level 5 again takes LevelIndex from 5 to 6.
  if (user.LevelIndex < AppConstants::GameDataLastLevel) ++user.LevelIndex;
  UpdateUserProfile();
}

void GameManager::Failure() {
  // One effect at a time: failures that come while it loads or is on screen add none.
  if (failureGO || failureLoading || failureAssetRef.name.empty()) return;
  // Covers the time when the effect was asked for and failureGO is still empty.
  failureLoading = true;
  const Handle<GameManager> self = this;
  The<AssetCatalog>().Instantiate(failureAssetRef.name, levelContainer.Get()).Then([self](const auto& effect) {
    if (!self) return;
    // Lowered for a failed load too, so the next failure tries again.
    self->failureLoading = false;
    if (effect.Succeeded()) self->ShowFailureEffect(effect.Get());
  });
}

void GameManager::ShowFailureEffect(Handle<SceneObject> effect) {
  failureGO = effect;
  AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxFailure));
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  AssetCatalogExtensions::ReleaseWithDelay(effect, kFailureShown);
}

// --- The level timer ---

void GameManager::StartLevelTimer() {
  // Without the cancel, starting twice would leave two repeating calls and the time would run at
  // double speed.
  CancelInvoke("IncrementLevelTimer");
  InvokeRepeating("IncrementLevelTimer", kTimerStep, kTimerStep);
}

void GameManager::StartBonusLevelTimer() {
  Playtime = 0;
  StartLevelTimer();
}

void GameManager::ResetLevelTimer() {
  Playtime = 0;
  // C_ShowSuccess stops the timer of ordinary levels with this call as well.
  StopBonusLevelTimer();
}

}  // namespace quorbit
