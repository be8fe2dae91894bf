/*
 * Runs bonus levels from configuration to play and back to the map. Inject loads the config, and
 * the player's records are then extended to match its level list. OpenLevel starts an asynchronous
 * load whose callback places the level, gives its script a record and switches the game state.
 * DestroyActiveLevel reverses this, saves the profile and refreshes the level's map button. The
 * `opening` flag links the two: clearing it while a load is under way makes the late instance be
 * released instead of shown.
 */
#include "game/bonus/bonus_level_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/asset_catalog.h"
#include "game/analytics/analytics_manager.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_level_cell_manager.h"
#include "game/bonus/unlock/bonus_level_button.h"
#include "game/features/quests/quest_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/startup/app_constants.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::InitializationResult;
using OrteliaGames::Toolery::FrameTasks::Start;

constexpr float kOpenWait = 0.5f;
constexpr int kTutorialLevel = 10;
constexpr int kTutorialKeys = 20;

bool IsBlank(const std::string& text) {
  // Empty text counts as blank too. The unsigned char matters because isspace is undefined for
  // negative char values.
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

BonusLevel FreshRecord(const BonusLevelData& data) { return BonusLevel{.levelInfo = data}; }

}  // namespace

void BonusLevelManager::Inject() {
  BonusLevelManager& manager = Instance();
  // The config is loaded and registered before Initialize, since OnInitialize reads its JSON.
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<BonusLevelConfig>();
  OrteliaGames::OrbiskModule::Orbisk::RegisterConfig(manager.config);
  manager.Initialize();
}

void BonusLevelManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  // A missing config is not a failure: initialization still succeeds, and Levels() then returns an
  // empty list.
  if (config && !IsBlank(config->bonusLevelJson)) {
    config->bonusLevels.LevelDatas = FromJson<BonusLevelCollection>(config->bonusLevelJson).LevelDatas;
  }
  bonusLevelButtons.clear();
  setResult(InitializationResult::Initialized);
}

UserProfile& BonusLevelManager::User() { return ProfileManager::Instance()->User(); }

// --- The records ---

std::vector<BonusLevelData> BonusLevelManager::UpdateLatestConfig() {
  // The config is loaded afresh, so the JSON list has to be applied to it again.
  config = OrteliaGames::Toolery::OGUtility::LoadConfig<BonusLevelConfig>();
  if (!config) return {};
  if (!IsBlank(config->bonusLevelJson)) {
    config->bonusLevels.LevelDatas = FromJson<BonusLevelCollection>(config->bonusLevelJson).LevelDatas;
  }
  // The records follow the list in force, the packaged one too: a blank JSON would otherwise leave a new player
  // with no records for the levels that the panels and the map show.
  GetUserBonusLevels(config->bonusLevels.LevelDatas);
  return config->bonusLevels.LevelDatas;
}

std::vector<BonusLevel>& BonusLevelManager::GetUserBonusLevels(const std::vector<BonusLevelData>& levelDatas) {
  std::vector<BonusLevel>& records = User().BonusLevels;
  // Matches by position and only appends: with 3 records and 5 levels, it adds records for indexes
  // 3 and 4. Existing records keep their contents, and a shorter list removes none. Appending can
  // move the vector's storage, so pointers and references to records must not be held across a
  // call that grows it.
  for (std::size_t i = records.size(); i < levelDatas.size(); ++i) records.push_back(FreshRecord(levelDatas[i]));
  return records;
}

BonusLevel& BonusLevelManager::GetUserLevelFromLevelData(const BonusLevelData& levelData) {
  for (BonusLevel& record : User().BonusLevels) {
    if (record.levelInfo.levelNo == levelData.levelNo) return record;
  }
  // This record is outside the profile's list, so what is written to it does not reach
  // User().BonusLevels.
  return looseRecords.emplace_back(FreshRecord(levelData));
}

const std::vector<BonusLevelData>& BonusLevelManager::Levels() const {
  // The function returns a reference, so the empty list must outlive the call.
  static const std::vector<BonusLevelData> none;
  return config ? config->bonusLevels.LevelDatas : none;
}

int BonusLevelManager::BonusLevelCount() {
  const int remote = Init::Instance()->Config ? Init::Instance()->Config->bonusLevelCount : 0;
  const std::size_t records = User().BonusLevels.size();
  // The smallest count wins, so any index below the result is valid in both the level list and the
  // records. A remote count of 12 with 10 levels and 8 records gives 8; a negative one gives 0.
  return std::max(0, std::min({remote, static_cast<int>(Levels().size()), static_cast<int>(records)}));
}

// --- Playing a level ---

void BonusLevelManager::OpenLevel(const BonusLevelData& level, BonusLevel* userLevelData,
                                  BonusGamePlayManager* bonusGamePlayManager) {
  Start(C_OpenLevel(level, userLevelData, bonusGamePlayManager));
}

// The level is taken by value because the coroutine and its load callback can outlast the caller's
// object. The record and frame are plain pointers, and must stay valid until the load ends.
Task BonusLevelManager::C_OpenLevel(BonusLevelData level, BonusLevel* userLevelData, BonusGamePlayManager* frame) {
  UIManager::Instance()->History.PushUI(std::string(UINames::BonusLevelUI));
  activeLevelData = level;
  // Set before the load is requested, so that the callback finds it true however soon it runs.
  opening = true;
  The<AssetCatalog>().Instantiate(level.prefabName).Then([this, level, userLevelData, frame](const auto& loaded) {
    if (loaded.Succeeded() && loaded.Get()) return OnLevelInstantiated(loaded.Get(), level, userLevelData, frame);
    // The level cannot be had: the player stays where the level was chosen.
    LogError("The bonus level {0} could not be loaded: {1}", level.prefabName, loaded.ErrorText());
    opening = false;
    // Undoes the push made at the start of the opening.
    UIManager::Instance()->History.TryPopUI(std::string(UINames::BonusLevelUI));
  });
  GameManager::Instance()->StartBonusLevelTimer();
  co_await Seconds(kOpenWait);
}

void BonusLevelManager::OnLevelInstantiated(Handle<SceneObject> level, const BonusLevelData& data, BonusLevel* record,
                                            BonusGamePlayManager* frame) {
  // Reads and clears the flag in one step. If DestroyActiveLevel ran during the load, the flag is
  // already false, and the new instance goes back to the catalog without touching the game state.
  if (!std::exchange(opening, false)) {
    The<AssetCatalog>().ReleaseInstance(level);
    return;
  }
  GameManager& game = *GameManager::Instance();
  currentLevelAsset = level;
  level->layer = std::string(AppConstants::LayerQuestions);
  if (const Handle<SceneObject> container = game.bonusLevelContainer) {
    // Loops over a copy, because destroying children can change the container's own list.
    for (SceneObject* child : std::vector(container->Children())) {
      if (child != level.Get()) child->Destroy();
    }
    level->SetParent(container.Get(), Keep::LocalPlacement);
  }
  level->name = data.prefabName;
  currentLevelGO = level;
  if (auto* script = level->FindInChildren<BaseBonusLevelCellManager>(Search::IncludeInactive)) {
    // The script gets its record and frame before the level is activated below; without a record
    // it would write to its scratch one, and the progress would be lost.
    script->userLevelData = record ? record : &GetUserLevelFromLevelData(data);
    if (frame) script->gamePlay = frame;
  }
  game.SetState(GameState::BonusLevelPlaying);
  AnalyticsManager::Instance()->OnBonusLevelStart(FeatureType::SpecialLevel, data.levelNo);
  // The parent was set with the local placement kept, so scale and position are put right
  // explicitly.
  level->scale = Vec2{1};
  level->SetLocalPosition({0, 0});
  level->SetActive(true);
  if (MapLevelControls::IsCreated()) {
    if (const Handle<LevelPopupController> popup = MapLevelControls::Instance()->levelPopupController) {
      popup->Owner().SetActive(false);
    }
  }
  game.SetIsPopupActive(false);
}

void BonusLevelManager::DestroyActiveLevel(bool fromHomeButton) {
  GameManager& game = *GameManager::Instance();
  game.StopBonusLevelTimer();
  // Read after the timer stops and before the reset, so that the completion event can still report
  // it.
  const double playtime = game.Playtime;
  game.ResetLevelTimer();
  opening = false;
  // Leaving by the home button is not a completion, so it moves no quest and sends no event.
  if (!fromHomeButton) {
    QuestManager::Instance()->UpdateQuest(QuestType::FinishSpecialChapter, 1);
    SendToFirebase("ev_spec_level_complete",
                   EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(activeLevelData.levelNo)},
                                   {std::string(AppConstants::FIRParamSpQcode), activeLevelData.prefabName},
                                   {"playtime", playtime}});
  }
  // What the level did to its record is kept, however the level was left.
  ProfileManager::Instance()->SetUser(User());
  UpdateBonusLevelButtonUI(activeLevelData.levelNo);
  // ReleaseInstance returns false for an object the catalog did not create; that one is destroyed
  // directly. While a load is still under way there may be no object here at all.
  if (currentLevelGO && !The<AssetCatalog>().ReleaseInstance(currentLevelGO)) {
    LogError("There has been a problem releasing addressable: {0} is not an instance of the catalog",
             currentLevelGO->name);
    currentLevelGO->Destroy();
  }
  // Cleared so that a second call does not release the same level again.
  currentLevelGO = nullptr;
  UIManager::Instance()->History.TryPopUI(std::string(UINames::BonusLevelUI));
  game.SetState(GameState::Map);
}

void BonusLevelManager::ShowInterstitial(float delayTime) { Start(C_ShowInterstitial(delayTime)); }

Task BonusLevelManager::C_ShowInterstitial(float delayTime) {
  co_await Seconds(delayTime);
  GameManager::Instance()->ShowInterstitial(std::string(AppConstants::BonusLevelInterstitial));
}

// --- The map's buttons ---

void BonusLevelManager::CheckAndAddBonusLevelButton(BonusLevelButton* button) {
  if (!button) return;
  // Compares the objects themselves, so a button that registers twice is kept once.
  const auto known = std::ranges::find_if(bonusLevelButtons, [button](const auto& b) { return b.Get() == button; });
  if (known == bonusLevelButtons.end()) bonusLevelButtons.emplace_back(button);
}

void BonusLevelManager::UpdateBonusLevelButtonUI(int levelno) {
  if (static_cast<int>(bonusLevelButtons.size()) < levelno) return;
  // Handles can be empty by now, so each is tested before its level data is read.
  const auto found = std::ranges::find_if(
      bonusLevelButtons, [levelno](const auto& button) { return button && button->LevelData().levelNo == levelno; });
  if (found == bonusLevelButtons.end() || !*found) return;
  BonusLevelButton& button = **found;
  // A button hidden on the map is left as it is.
  if (!button.Owner().IsActiveInHierarchy()) return;
  try {
    button.UserDataUIArrange();
  } catch (const std::exception& error) {
    LogError("{0}", error.what());
    // The error is logged and passed on, so the caller still sees the failure.
    throw;
  }
}

void BonusLevelManager::TestingTutorial() {
  UserProfile& user = User();
  for (BonusLevel& record : user.BonusLevels) {
    record.progress = 0;
    record.Star = 0;
  }
  user.LevelIndex = kTutorialLevel;
  user.OpenedLevel = kTutorialLevel;
  // Emptied first, so that repeated runs leave levels 1 to 10 listed once each.
  user.PassedLevels.clear();
  for (int level = 1; level <= kTutorialLevel; ++level) user.PassedLevels.push_back({level, level});
  ProfileManager::Instance()->SetUser(user);
  // The keys are added to those the player already has, so each run adds 20 more.
  OrteliaGames::DuskelModule::Duskel::AddItem("it-key", kTutorialKeys);
}

}  // namespace quorbit
