/*
 * Exercises the player's stored data, the start-up manager and the level utilities in a relaunched
 * runtime with simulated time. Relaunching stands for a new start of the game, so values that must
 * persist are written in one launch and read in the next. Scenes, templates and vendor answers are
 * supplied as text, and results are read from the public state, from callbacks or from the events
 * recorded for a vendor.
 */
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/analytics/levels/level_utility.h"
#include "sdk/services/player/game_config.h"
#include "sdk/services/player/game_initialize_manager.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/sdk_test.h"

namespace quorbit::OrteliaGames::GameUtilities {
namespace {

class PlayerTest : public SdkTest {
 protected:
  void AddGameScene() {
    SetContent("scenes/Game", "children: {Arena: }");
    The<Resources>().LoadConfig<ApplicationConfig>()->scenes = {"Blank", "Game"};
  }
};

TEST_F(PlayerTest, LaunchesAreToldApartByVersion) {
  EXPECT_THROW(PlayerData::FirstSession(), Error);
  EXPECT_EQ(PlayerDataManager::Get("Anything", 7), 7);
  // Each launch sees the store of the one before. Version parts compare as numbers, so 1.02 equals
  // 1.2 and 1.10 is above 1.1, while 1.2.0 is above 1.2. Only a higher version names a previous
  // one. The lower 1.1 is still remembered, but the unreadable 2b is not, which is why 1.10
  // follows 1.1.
  const std::pair<std::string, std::string> launches[] = {{"1.02", "True "}, {"1.2", "False "}, {"1.2.0", "False 1.2"},
                                                          {"1.1", "False "}, {"2b", "False "},  {"1.10", "False 1.1"}};
  for (const auto& [version, expected] : launches) {
    options.version = version;
    Relaunch();
    PlayerDataManager::Instance().Initialize();
    EXPECT_EQ(Format("{0} {1}", PlayerData::FirstSession(), PlayerData::PreviousVersion()), expected) << version;
  }
}

TEST_F(PlayerTest, ADamagedStoreFailsTheStartAndThenWorks) {
  The<Preferences>().SetString(The<Application>().Identifier() + "_playerData", "AAAA");
  PlayerDataManager::Instance().Initialize();
  EXPECT_EQ(PlayerDataManager::Instance().State(), InitializationResult::FailedToInitialize);
  // A failed start must leave a store that accepts values and keeps them: the level gained here is
  // read back after the relaunch.
  LevelUtility::LevelUp(false, true);
  Relaunch();
  PlayerDataManager::Instance().Initialize();
  EXPECT_EQ(PlayerData::Level(), 2u);
}

TEST_F(PlayerTest, TheStartUpManagerLetsTheSceneInOnlyAfterEveryStep) {
  Relaunch("services: {facebook: fail}",
           [] { RememberConsent(DataUsageConsent::Area::Safe, DataUsageConsent::UserResponse::Yes); });
  AddGameScene();
  GameConfig::Current().CustomProcesses = {"Maps", "Music"};
  GameInitializeManager& manager = *GameInitializeManager::Instance();
  float progress = 0;
  manager.InitializationProgressChanged.Subscribe([&](float value) { progress = value; });
  RunFor(1);
  // The repeated Maps counts once and Other is not on the list, so Music is still outstanding and
  // the Game scene must wait.
  for (const char* name : {"Maps", "Maps", "Other"}) manager.OnCustomProcessInitializationCompleted(name);
  Play("until Allow\nwait 0.5\ntap Allow\nwait 30");  // The notifications wait for their permission.
  // About 0.92: progress stops short of 1 while one custom process is missing. The failing
  // Facebook service does not hold up the start, which ends once Music reports.
  EXPECT_FLOAT_EQ(progress, 12.9f / 14);
  EXPECT_EQ(The<Scenes>().ActiveName(), "Blank");
  manager.OnCustomProcessInitializationCompleted("Music");
  RunFor(0.2);
  EXPECT_EQ(The<Scenes>().ActiveName(), "Game");
  EXPECT_TRUE(manager.IsReady());
}

TEST_F(PlayerTest, OneLevelIsLoadedAtATimeFromATemplateOrAScene) {
  Relaunch();
  AddGameScene();
  SetContent("templates/arena", "{LevelBehaviourBase: , children: {Arena: }}");
  AssetLevelBase asset;
  asset.levelAsset = {"arena"};
  SceneLevelBase scene;
  scene.sceneIndex = 1;
  for (LevelBase* level : std::initializer_list<LevelBase*>{&asset, &scene}) {
    std::string calls;
    LevelUtility::LoadLevel(*level, [&] { calls += "loaded "; });
    // Comes while the first load is still pending, so it is dropped together with its callback;
    // "twice" must not appear in calls.
    LevelUtility::LoadLevel(*level, [&] { calls += "twice "; });
    RunFor(1);
    EXPECT_TRUE(The<World>().FindByName("Arena"));
    LevelUtility::UnloadCurrentLevel([&] { calls += "unloaded"; });
    RunFor(1);
    EXPECT_EQ(calls, "loaded unloaded");
    EXPECT_FALSE(The<World>().FindByName("Arena") || LevelUtility::CurrentLevel());
  }
}

TEST_F(PlayerTest, TheLevelTimerLeavesOutItsOwnPausesAndNoOthers) {
  Relaunch();
  LevelUtility::StartLevelTimer();
  Play("wait 5\npause\nwait 10\nresume\nwait 1\npause");
  EXPECT_NEAR(LevelUtility::StopLevelTimer(), 6, 0.2);
  Play("wait 100");
  // The application is still paused here, and that pause began before this timer. Only the 2
  // seconds after the resume may count; taking off the whole pause of about 100 seconds would give
  // a negative time.
  LevelUtility::StartLevelTimer();
  Play("resume\nwait 2");
  EXPECT_NEAR(LevelUtility::StopLevelTimer(), 2, 0.2);
}

TEST_F(PlayerTest, LevelEventsReachThreeVendorsAndUseTheirExtrasOnce) {
  Relaunch();
  SettleConsent();
  PlayerDataManager::Instance().Initialize();
  Start(KestruneModule::Kestrune::Instance());
  // The first event to go out uses the extras up for all vendors, so tries is in the first
  // Firebase and engine events but not in the second Firebase one.
  LevelUtility::Instance().LevelFailExtraParameters = {{"tries", 3}};
  for (int i = 0; i < 2; ++i) LevelUtility::SendLevelFailEvents(5);
  EXPECT_EQ(Sent("adjust", "level5_fail").size(), 2u);
  EXPECT_THAT(Sent("firebase", "level_end"), ElementsAre(R"({"level_name":"level5","success":"False","tries":3})",
                                                         R"({"level_name":"level5","success":"False"})"));
  EXPECT_EQ(Sent("engine", "level_fail").at(0), R"({"level_index":1,"tries":3})");
}

}  // namespace
}  // namespace quorbit::OrteliaGames::GameUtilities
