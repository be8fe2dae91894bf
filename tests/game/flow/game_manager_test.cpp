/*
 * Checks the game manager from the choice of a level to the recorded win, with the analytics and
 * ad revenue reports that go with it. SetUp puts in place what a boot would leave behind, Game
 * spawns the manager, and Win plays one level through: SetActiveLevel picks the question, GetLevel
 * starts the level, and Success ends it. Tests share the user profile, the question pools and the
 * asset catalog's use counts, which show whether levels and effects are released. Much of the work
 * runs over several frames, so tests step or wait before they look.
 */
#include "game/flow/game_manager.h"

#include "engine/core/preferences.h"
#include "engine/scene/asset_catalog.h"
#include "game/startup/app_manager.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/settings.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::StorixModule::Storix;

// The game scene after a boot: a finished Init, a loaded profile and a question pool of test levels.
class GameManagerTest : public SdkTest {
 protected:
  void SetUp() override {
    Relaunch();
    SceneObject& boot = Spawn("{}");
    Init& init = boot.Add<Init>();
    init.SetEnabled(false);  // Its own start would run the boot again.
    init.Config = The<Resources>().LoadConfig<AppConfig>();
    // The manager looks at this flag when it starts, and removes itself if it is false.
    init.initializationDone = true;
    ProfileDataStore::Instance()->Initialize();
    ProfileManager::Instance()->Initialize();
    ProfileManager::Instance()->StartTask(ProfileManager::Instance()->C_LoadUserProfile());
    // Level n takes the nth entry: level 2 is question 9002, and level 3 is 4242 in the working
    // pool but 9001 in the backup.
    StorePools({9001, 9002, 4242}, {9001, 9002, 9001});
  }

  static void StorePools(const std::vector<int>& working, const std::vector<int>& backup) {
    // The addresses of AppManager's own handles are kept, so assigning through them changes the
    // stores the game reads. The address also decides the file name, which must differ because
    // both pools use the same key.
    const std::pair<AppManager::StorixPtr*, const std::vector<int>*> stores[] = {
        {&AppManager::QuestionsStorix(), &working}, {&AppManager::QuestionsStorixBackUp(), &backup}};
    for (const auto& [store, numbers] : stores) {
      // Questions is given an empty list at once, since the loop below reaches into it with the
      // arrow.
      QuestionPool pool{.DailyQuestions = std::vector<DailyQuestion>{}, .Questions = std::vector<Question>{}};
      for (const int number : *numbers) pool.Questions->push_back({.No = number});
      *store = Storix::PersistentPath(store == &AppManager::QuestionsStorix() ? "QuestionPool" : "QuestionPoolBackup");
      (*store)->Set("QuestionPool", pool);
    }
  }

  GameManager& Game() {
    Spawn(R"(
      GameManager: {levelContainer: Levels, failureAssetRef: effects/failure, successAssetRef: effects/success}
      children: {Levels: {Canvas: 0}}
    )");
    // Gives the new manager a frame to start before it is handed out.
    Step();
    return *GameManager::Instance();
  }

  // Plays a level to its win, as far as the progress is recorded.
  void Win(GameManager& game, int levelNo) {
    game.SetActiveLevel(levelNo);
    game.GetLevel();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return game.State() == GameState::Playing; }, 2));
    RunFor(0.6);
    game.Success();
    // Repeated on purpose: callers check that one win is recorded and reported once.
    game.Success();
    RunFor(2);
  }

  std::vector<std::pair<GameState, GameState>> changes;
};

TEST_F(GameManagerTest, AStateIsAnnouncedOnlyWhenItChanges) {
  GameManager& game = Game();
  GameManager::GameStateChanged().Subscribe([&](GameState now, GameState old) { changes.emplace_back(now, old); });
  game.SetState(GameState::Map);
  game.SetState(GameState::Map);
  game.SetState(GameState::Playing);
  EXPECT_THAT(changes,
              ElementsAre(std::pair(GameState::Map, GameState::Idle), std::pair(GameState::Playing, GameState::Map)));
  EXPECT_TRUE(game.IsPlaying());
}

TEST_F(GameManagerTest, WithoutTheBootTheManagerRemovesItself) {
  Init::Instance()->initializationDone = false;
  // Held by a handle, which turns false when the object is gone; a reference would dangle.
  const Handle<SceneObject> stray = Spawn("{GameManager: {}}");
  Step(2);
  EXPECT_FALSE(stray);
}

TEST_F(GameManagerTest, ALevelLoadsFromThePoolAndIsPlayedAndWonOnce) {
  GameManager& game = Game();
  game.SetActiveLevel(2);
  EXPECT_EQ(game.ActiveLevel, (Level{2, 9002}));
  EXPECT_EQ(GameManager::User().LevelIndex, 2);
  game.GetLevel();
  ASSERT_TRUE(RunUntil([&] { return game.State() == GameState::Playing; }, 2));
  RunFor(0.6);
  EXPECT_TRUE(The<World>().FindByName("9002")) << "the level is named after its question, and shown";
  // With the 0.6 above this makes 1.6 seconds of play.
  RunFor(1);
  EXPECT_NEAR(game.Playtime, 1.6, 0.15);

  int stops = 0;
  GameManager::HintRewardButtonStopEvent().Subscribe([&] { ++stops; });
  GameManager::GameStateChanged().Subscribe([&](GameState now, GameState old) { changes.emplace_back(now, old); });
  game.Success();
  game.Success();
  // The stop event goes out on each call of Success, while the change of state is announced for
  // the first alone.
  EXPECT_EQ(stops, 2);
  EXPECT_THAT(changes, ElementsAre(std::pair(GameState::Success, GameState::Playing)));
}

TEST_F(GameManagerTest, AMissingLevelFallsBackToThePackagedPoolAndThenToTheMap) {
  GameManager& game = Game();
  game.SetActiveLevel(3);  // Question 4242 has no level; the packaged pool has 9001 there.
  game.GetLevel();
  ASSERT_TRUE(RunUntil([&] { return game.State() == GameState::Playing; }, 2));
  // The level number stays 3 and just the question is replaced, in ActiveLevel and in
  // currentQuestion alike.
  EXPECT_EQ(game.ActiveLevel, (Level{3, 9001}));
  EXPECT_EQ(game.currentQuestion.No, 9001);
  EXPECT_THAT(log, Contains(HasSubstr("4242 not found, loading default one")));

  // Now neither pool offers a question that has a level, so the fallback fails as well.
  StorePools({4242}, {4343});
  // The old manager has to be gone before Game spawns another and asks for the Instance.
  GameManager::Instance()->Owner().Destroy();
  Step();
  GameManager& fresh = Game();
  fresh.SetActiveLevel(1);
  fresh.GetLevel();
  EXPECT_TRUE(RunUntil([&] { return fresh.State() == GameState::Map; }, 2)) << "the start gives up";
}

TEST_F(GameManagerTest, ALaterChoiceDiscardsTheLoadBeforeIt) {
  GameManager& game = Game();
  // The second choice comes with no frame between, while the first is still loading. The use
  // counts below show that 9001 was given back and 9002 is held once.
  game.SetActiveLevel(1);
  game.SetActiveLevel(2);
  game.GetLevel();
  ASSERT_TRUE(RunUntil([&] { return game.State() == GameState::Playing; }, 2));
  RunFor(1);
  EXPECT_FALSE(The<World>().FindByName("9001"));
  EXPECT_EQ(The<AssetCatalog>().UseCount("9001"), 0);
  EXPECT_EQ(The<AssetCatalog>().UseCount("9002"), 1);
}

TEST_F(GameManagerTest, AWrongAnswerShowsOneEffectAtATime) {
  GameManager& game = Game();
  // Two failures in the same frame and a third while the effect is showing must together hold the
  // effect once.
  game.Failure();
  game.Failure();
  Step(2);
  game.Failure();
  Step();
  EXPECT_EQ(The<AssetCatalog>().UseCount("effects/failure"), 1);
  // By now the effect has ended and its asset is released, so the next failure may show it again.
  RunFor(1.2);
  EXPECT_EQ(The<AssetCatalog>().UseCount("effects/failure"), 0);
  game.Failure();
  Step(2);
  EXPECT_EQ(The<AssetCatalog>().UseCount("effects/failure"), 1);
}

TEST_F(GameManagerTest, ASolvedLevelCountsOnceAndItsReportsGoOutOnce) {
  // Consent, player data and analytics are ready before the manager exists, so the reports of its
  // first level can be caught.
  SettleConsent();
  OrteliaGames::GameUtilities::PlayerDataManager::Instance().Initialize();
  ASSERT_TRUE(Start(OrteliaGames::KestruneModule::Kestrune::Instance()));
  GameManager& game = Game();
  Win(game, 1);
  EXPECT_EQ(Sent("firebase", "ev_level_show").size(), 1u);
  EXPECT_EQ(Sent("firebase", "ev_level_complete").size(), 1u);
  EXPECT_THAT(Sent("firebase", "ev_level_complete")[0], HasSubstr(R"("dim_question":"9001","playtime":)"));
  EXPECT_EQ(Sent("adjust", "q9er5q").size(), 1u) << "the Adjust token of level1_complete";
  EXPECT_THAT(GameManager::User().PassedLevels, ElementsAre(Level{1, 9001}));
  // The win of level 1 opens level 2 and makes it the current one.
  EXPECT_EQ(GameManager::User().OpenedLevel, 2);
  EXPECT_EQ(GameManager::User().LevelIndex, 2);

  game.SetState(GameState::Map);
  Win(game, 1);
  EXPECT_EQ(Sent("firebase", "ev_level_complete").size(), 1u) << "a replay sends nothing";
  EXPECT_EQ(GameManager::User().OpenedLevel, 2);

  // A new run of the game has to read the win back from storage, so the profile is set up again
  // with the same three calls as in SetUp.
  Relaunch();
  ProfileDataStore::Instance()->Initialize();
  ProfileManager::Instance()->Initialize();
  ProfileManager::Instance()->StartTask(ProfileManager::Instance()->C_LoadUserProfile());
  EXPECT_THAT(ProfileManager::Instance()->User().PassedLevels, ElementsAre(Level{1, 9001}));
}

TEST_F(GameManagerTest, PaidImpressionsFeedTheCumulativeRevenueAndItsEvents) {
  SettleConsent();
  ASSERT_TRUE(Start(OrteliaGames::KestruneModule::Kestrune::Instance()));
  GameManager& game = Game();
  // The sum is kept in the preferences and starts at 0, so one banner leaves it at 0.04.
  game.SendRevenueFromMaxCallBacks("banner-unit", {.AdFormat = "BANNER", .Revenue = 0.04});
  EXPECT_FLOAT_EQ(The<Preferences>().GetFloat("PlayerPrefsCPMCumulative"), 0.04f);
  EXPECT_THAT(Sent("firebase", "AdRevenue_Total"), IsEmpty()) << "a banner adds to the sum and sends nothing";
  // The sum becomes 0.04 + 0.02 = 0.06. Crossing 0.05 sends one event for the revenue and one for
  // the count, and an interstitial also reports the total.
  game.SendRevenueFromMaxCallBacks("inter-unit", {.AdFormat = "INTER", .Revenue = 0.02});
  EXPECT_EQ(Sent("firebase", "AdRevenue_Total").size(), 1u);
  EXPECT_EQ(Sent("firebase", "revenue_cumulative_5Cents").size(), 1u);
  EXPECT_EQ(Sent("firebase", "count_cumulative_5Cents").size(), 1u);
  EXPECT_EQ(The<Preferences>().GetInt("PlayerPrefsCPMWithTreshold"), 1) << "0.06 passes the 0.05 of other countries";
  game.OnCpmCumulativeThresholdPassed(0.3f, 1);
  EXPECT_THAT(Sent("firebase", "revenue_cumulative_30Cents"), IsEmpty());

  // A $20 eCPM is below every interstitial threshold: with fake eCPM on, it reports each that a thousand reach.
  using OrteliaGames::KestruneModule::KestruneUtility;
  ASSERT_TRUE(OrteliaGames::HalvaneModule::Halvane::Config());
  const std::string highest = KestruneUtility::GetECPMEventName(1000);
  // One impression at 0.02 makes 0.02 * 1000 = 20 per thousand.
  game.SendRevenueFromMaxCallBacks("inter-unit", {.AdFormat = "INTER", .Revenue = 0.02});
  EXPECT_THAT(Sent("firebase", highest), IsEmpty()) << "only with fake eCPM on";
  game.SetFakeEcpm(true);
  game.SendRevenueFromMaxCallBacks("inter-unit", {.AdFormat = "INTER", .Revenue = 0.02});
  // Each threshold has exactly one event, from the call made after the switch was turned on.
  for (const int threshold : {1000, 500, 100}) {
    EXPECT_EQ(Sent("firebase", KestruneUtility::GetECPMEventName(threshold)).size(), 1u) << threshold;
  }
}

TEST_F(GameManagerTest, ANewPlayerStartsTheFirstLevelOnce) {
  GameManager& game = Game();
  // Nothing is called here: the manager starts the first level of a new player by itself within
  // this time.
  RunFor(2.2);
  EXPECT_TRUE(Settings::IsFirstLevelPlayed());
  EXPECT_EQ(game.ActiveLevel, (Level{1, 9001}));
  // The level has been started, so a second request is refused.
  EXPECT_FALSE(game.PlayFirstLevel());
  EXPECT_EQ(game.GetQuestionNoFromPool(357), 9001) << "past the last level, the first question";
}

}  // namespace
}  // namespace quorbit
