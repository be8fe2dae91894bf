#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_manager.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/framework/storage/storix.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"

namespace quorbit {

// The game manager as the game scene has it after the boot: a finished Init with the packaged configuration, whose
// own start is kept from running the boot again. Without one, the manager removes itself at its start.
inline GameManager& StartedGameManager() {
  if (!Init::IsCreated()) {
    Init& init = The<World>().Create("Init").Add<Init>();
    init.SetEnabled(false);
    init.Config = The<Resources>().LoadConfig<AppConfig>();
    init.initializationDone = true;
  }
  return *GameManager::Instance();
}

// What the boot starts before the game scene: the player's data, the inventory, and the profile being loaded. The
// game manager that StartedGameManager made goes, so that the scene brings its own.
inline void StartPlayerStores() {
  StartedGameManager().Owner().Destroy();
  OrteliaGames::GameUtilities::PlayerDataManager::Instance().Initialize();
  ProfileDataStore::Instance()->Initialize();
  OrteliaGames::DuskelModule::Duskel::Instance().Initialize(*ProfileDataStore::Instance());
  ProfileManager::Instance()->Initialize();
  ProfileManager::Instance()->StartTask(ProfileManager::Instance()->C_LoadUserProfile());
}

// Both stored question pools, the working one and its backup, with these riddles in this order.
inline void StoreQuestionPools(const std::vector<int>& questions) {
  QuestionPool pool{.DailyQuestions = std::vector<DailyQuestion>{}, .Questions = std::vector<Question>{}};
  for (const int number : questions) pool.Questions->push_back({.No = number});
  for (AppManager::StorixPtr* store : {&AppManager::QuestionsStorix(), &AppManager::QuestionsStorixBackUp()}) {
    *store = OrteliaGames::StorixModule::Storix::PersistentPath(
        store == &AppManager::QuestionsStorix() ? "QuestionPool" : "QuestionPoolBackup");
    (*store)->Set("QuestionPool", pool);
  }
}

}  // namespace quorbit
