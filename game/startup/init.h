#pragma once

#include <array>

#include "engine/core/date_time.h"
#include "game/startup/config/app_config.h"
#include "game/startup/scene_singletons.h"
#include "sdk/ads/ad_records.h"

namespace quorbit {

// The game's boot. It sets up the data files, starts the SDK's modules one after another, loads the profile and the
// data of remote settings, and enters the game scene once the update check, a minimum time and both data steps are
// done. It outlives the boot scene, and is where the rest of the game finds the facts of this launch.
class Init : public SceneSingleton<Init> {
 public:
  enum class InitializeState { UserData, GameStoreData };
  static constexpr int NUM_INITIALIZE_STEP = 2;
  static constexpr std::string_view PlayerPrefFirstLoginTime = "PlayerPrefFirstLoginTime";
  static constexpr std::string_view GameScene = "Riddle";

  static void Describe(Type<Init>& type);

  // Loaded on first use and kept.
  static quorbit::RemoteConfigAdmost& RemoteConfigAdmost();
  static quorbit::RemoteConfigFirebase& RemoteConfigFirebase();

  // The first launch's local time, written once.
  static DateTime FirstLoginDateTime();
  static void SetFirstLoginDateTime(DateTime localTime);

  // Remembers whether the player said she is a woman older than 25.
  void SetAgeAndGender();

  // Reports high-paying impressions two days after the first launch. Nothing calls it yet.
  void FetchAdmostMediationService();
  void OnEcpmEventSent(const OrteliaGames::HalvaneModule::AdDTO& ad,
                       const OrteliaGames::HalvaneModule::AdRevenueDTO& revenue);

  Handle<AppConfig> Config;
  float gameStartTime = 0;  // Engine time, right after the set-up.
  bool firstOpen = false;   // This launch sent "new_user".
  bool isFemale = false;
  bool isOlderThan25 = false;
  bool isFemaleAndOlderThan25 = false;
  bool initializationDone = false;
  int latestSessionCount = 0;
  std::array<bool, NUM_INITIALIZE_STEP> gamestepInitialized{};

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  Task Start();
  void FirstOpenDateSet();
  void InitializeGame();
  void PrepareGame();
  void SendCustomFirstOpenEvent();
  void OnInitializeComplete(bool succeeded);

  Task C_InitializeGameSteps();
  Task C_InitializeUserData();
  Task C_InitializeStoreData();
  Task C_EnterGameWhenReady();

  bool& Step(InitializeState state) { return gamestepInitialized[static_cast<int>(state)]; }
  // The module chain's rows run in callbacks that may come after the boot object is gone.
  template <class Callback>
  auto WhileAlive(Callback callback);
};

}  // namespace quorbit
