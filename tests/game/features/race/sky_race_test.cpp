#include <fstream>
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "game/features/race/sky_race_manager.h"
#include "game/features/race/sky_race_rules.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::GameUtilities::PlayerDataManager;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SkyRaceRulesTest, TheScheduleNamesARaceEveryRangeAndPauseLevelsWhileOneStillEndsBeforeTheLast) {
  const std::vector<int> levels = SkyRaceRules::CalculateSkyRaceLevels({10, 5, 3}, 356);
  ASSERT_GE(levels.size(), 3u);
  EXPECT_THAT(std::vector(levels.begin(), levels.begin() + 3), ElementsAre(10, 18, 26));
  EXPECT_EQ(levels.back(), 346) << "346 + 5 ends before 356; 354 + 5 does not";
  EXPECT_EQ(levels.size(), 43u);
  // The first start needs no room of its own.
  EXPECT_THAT(SkyRaceRules::CalculateSkyRaceLevels({58, 5, 0}, 60), ElementsAre(58));
  // A huge pause is no overflow.
  EXPECT_THAT(SkyRaceRules::CalculateSkyRaceLevels({10, 5, 2'147'483'647}, 356), ElementsAre(10));
}

TEST(SkyRaceRulesTest, OnlyAStartAndARangeAboveZeroAndAPauseOfZeroOrMoreAreASchedule) {
  for (const char* refused :
       {"10,0,3", "0,5,3", "10,5", "10,5,3,1", "10,5,-5", "10,-5,3", "-10,5,3", "a,5,3", "", "10,,3", "10.5,5,3"}) {
    EXPECT_FALSE(SkyRaceRules::ParseSchedule(refused)) << refused;
    if (const std::optional<SkyRaceSchedule> schedule = SkyRaceRules::ParseSchedule(refused)) {
      EXPECT_THAT(SkyRaceRules::CalculateSkyRaceLevels(*schedule, 356), IsEmpty());
    }
  }
  const std::optional<SkyRaceSchedule> schedule = SkyRaceRules::ParseSchedule(" 9, 7 ,0");
  ASSERT_TRUE(schedule);
  EXPECT_EQ(schedule->start, 9);
  EXPECT_EQ(schedule->range, 7);
  EXPECT_EQ(schedule->pause, 0);
  // Even handed one that ParseSchedule refuses, the levels end.
  EXPECT_THAT(SkyRaceRules::CalculateSkyRaceLevels({10, 5, -5}, 356), IsEmpty());
}

TEST(SkyRaceRulesTest, TheAverageTimeALevelRanksTheRaceAndTheRankPays) {
  const struct {
    double seconds;
    int levels, rank, points, cosmetics;
  } cases[] = {{400, 5, 1, 250, 1},   {450, 5, 1, 250, 1}, {450.001, 5, 2, 100, 1},
               {500, 5, 2, 100, 1},   {520, 5, 3, 100, 0}, {550, 5, 3, 100, 0},
               {550.001, 5, 4, 0, 0}, {0, 0, 4, 0, 0},     {30, 0, 4, 0, 0}};
  for (const auto& [seconds, levels, rank, points, cosmetics] : cases) {
    EXPECT_EQ(SkyRaceRules::RankFor(seconds, levels), rank) << seconds << " s over " << levels;
    EXPECT_EQ(SkyRaceRules::RewardFor(rank).brainPoints, points) << rank;
    EXPECT_EQ(SkyRaceRules::RewardFor(rank).cosmetics, cosmetics) << rank;
  }
}

TEST(SkyRaceRulesTest, TheRivalsRunAheadEarlyAndJustBehindLater) {
  const struct {
    int remaining;
    std::array<float, 4> tracks;
  } cases[] = {{5, {0, 0, 0, 0}}, {4, {0.2f, 0.6f, 0.2f, 0.4f}}, {1, {0.8f, 0.6f, 0.4f, 0.2f}}};
  for (const auto& [remaining, tracks] : cases) {
    const std::array<float, 4> positions = SkyRaceRules::TrackPositions(5, remaining);
    for (std::size_t i = 0; i < tracks.size(); ++i) EXPECT_FLOAT_EQ(positions[i], tracks[i]) << remaining << " " << i;
  }
}

// The game scene after the boot, with the manager's own load done; each test then writes the player's data as a
// launch would find it and loads the race again.
class SkyRaceManagerTest : public SdkTest {
 protected:
  void SetUp() override { Launch356(); }

  void Launch356() {
    Relaunch();
    StartPlayerStores();
    StoreQuestionPools({9001, 9002});
    The<Scenes>().Load("Riddle");
    Step(2);
    RunFor(2);
    Init::Instance()->Config->totalLevelCount = 356;
  }

  static SkyRaceManager& Race() { return *SkyRaceManager::Instance(); }
  static void Open(int level) {
    GameManager::User().OpenedLevel = level;
    GameManager::User().LevelIndex = level;
  }
  static std::string Stored() { return PlayerDataManager::Get<std::string>("skyRaceStatus", {}); }
  static int Points() { return Duskel::GetOwnedQuantity("it-brainpoint"); }
};

TEST_F(SkyRaceManagerTest, AStoredScheduleWinsOverTheRemoteOneAndAnEmptyRemoteSwitchesTheRaceOffAndWipesIt) {
  PlayerDataManager::Set("skyRaceStatus", std::string("10,5,3"));
  Open(1);
  Race().Restore("20,5,3");
  EXPECT_TRUE(Race().IsSkyRaceActive);
  EXPECT_EQ(Race().RaceLevels().front(), 10);
  EXPECT_EQ(Stored(), "10,5,3");

  PlayerDataManager::Set("skyRaceSkippedLevels", std::vector<int>{10});
  Race().Restore("");
  EXPECT_FALSE(Race().IsSkyRaceActive);
  EXPECT_EQ(Stored(), "");
  EXPECT_THAT(PlayerDataManager::Get<std::vector<int>>("skyRaceSkippedLevels", {1}), IsEmpty());
  // Offline, nothing stored: off for this launch.
  Race().Restore("notloaded");
  EXPECT_FALSE(Race().IsSkyRaceActive);
}

TEST_F(SkyRaceManagerTest, ASettingWhoseLevelsNeverEndIsRefusedBeforeItIsStoredAndTheScheduleBeforeItStays) {
  Open(1);
  PlayerDataManager::Set("skyRaceStatus", std::string());
  Race().Restore("10,5,-5");
  EXPECT_FALSE(Race().IsSkyRaceActive);
  EXPECT_EQ(Stored(), "") << "never stored, so no later launch reads it";

  PlayerDataManager::Set("skyRaceStatus", std::string("10,5,3"));
  Race().Restore("10,5,-5");
  EXPECT_TRUE(Race().IsSkyRaceActive);
  EXPECT_EQ(Stored(), "10,5,3");
  EXPECT_EQ(Race().RaceLevels().at(1), 18);

  // One that an older version stored unchecked is dropped, and a good remote one takes its place.
  PlayerDataManager::Set("skyRaceStatus", std::string("10,-8,3"));
  Race().Restore("12,4,0");
  EXPECT_EQ(Stored(), "12,4,0");
  EXPECT_EQ(Race().RaceLevels().at(1), 16);
}

TEST_F(SkyRaceManagerTest, PassedRaceLevelsGoAndDecliningSetsTheButtonPastTheRaceAndItsPause) {
  PlayerDataManager::Set("skyRaceStatus", std::string("10,5,3"));
  Open(30);
  Race().Restore("10,5,3");
  EXPECT_EQ(Race().RaceLevels().front(), 34);
  EXPECT_EQ(Race().NextRaceStartLevel(), 34);
  Step();
  Play("expect text RaceButton/Unlock/Label \"Unlock at Level: 34\"");

  Open(18);
  Race().Restore("10,5,3");
  EXPECT_TRUE(Race().CheckSkyRace());
  Race().SkipSkyRace(18);
  EXPECT_EQ(Race().NextRaceStartLevel(), 26);
  EXPECT_FALSE(Race().CheckSkyRace()) << "a declined race is not offered again";
}

// A restart keeps the last race running, and keeps a finished race's result due until it is taken.
TEST_F(SkyRaceManagerTest, ARestartKeepsTheLastRaceAndAResultNotYetTaken) {
  // With 60 levels, 50 is the last race level of 10,5,3 past 42.
  Init::Instance()->Config->totalLevelCount = 60;
  PlayerDataManager::Set("skyRaceStatus", std::string("10,5,3"));
  Open(50);
  Race().Restore("10,5,3");
  ASSERT_EQ(Race().RaceLevels().back(), 50);
  ASSERT_TRUE(Race().CheckSkyRace());
  Race().StartSkyRace(50);
  Open(52);

  Launch356();
  Init::Instance()->Config->totalLevelCount = 60;
  Open(52);
  Race().Restore("10,5,3");
  EXPECT_TRUE(Race().IsSkyRaceActive);
  EXPECT_TRUE(Race().IsSkyRaceStarted) << "the last race still runs";
  EXPECT_EQ(Race().CalculateCompletedLevels(), 2);

  // It ends in 400 s by reaching level 55, and the app closes before the result is taken.
  The<Clock>().ShiftWallClock(TimeSpan::FromSeconds(400));
  Open(55);
  Step();
  ASSERT_TRUE(Race().IsSkyRaceFinished);
  Launch356();
  Init::Instance()->Config->totalLevelCount = 60;
  Open(56);
  Race().Restore("10,5,3");
  ASSERT_TRUE(Race().CheckSkyRace()) << "the result is still due";
  EXPECT_EQ(Race().CalculateEndRank(), 1);
  const int points = Points();
  Race().ShowSkyRaceResult();
  EXPECT_EQ(Points() - points, 250);
  EXPECT_FALSE(Race().IsSkyRaceFinished);
  EXPECT_FALSE(Race().CheckSkyRace());
  EXPECT_FALSE(Race().IsSkyRaceActive) << "no race is left";
}

// A race that ran out of time while the app was closed ends at the launch, and ranks last.
TEST_F(SkyRaceManagerTest, ARaceWhoseTimeRanOutWhileClosedEndsAtTheLaunchAndPaysNothing) {
  PlayerDataManager::Set("skyRaceStatus", std::string("10,5,3"));
  Open(10);
  Race().Restore("10,5,3");
  Race().StartSkyRace(10);
  Open(12);
  Launch356();
  The<Clock>().ShiftWallClock(TimeSpan::FromSeconds(600));
  Open(12);
  Race().Restore("10,5,3");
  EXPECT_TRUE(Race().IsSkyRaceFinished);
  EXPECT_EQ(Race().CalculateEndRank(), 4);
  EXPECT_EQ(Race().CalculateTovansRank(), 4);
}

// The race as a player meets it: a remote schedule of 10,5,3, level 9 won and the race started by its button, then
// five levels played by their solutions with the clock moved on so that the fifth is won at the given second.
class SkyRaceDriveTest : public testing::Test {
 protected:
  struct Outcome {
    int points = 0;
    int cosmetics = 0;
    bool popup = false;
  };

  Outcome RaceFinishedAt(double seconds) {
    {
      std::ofstream device(folder.Path() / "device.yaml");
      device << "remote:\n  firebase: {tovanraceStartRangePause: \"10,5,3\"}\n";
    }
    DrivenGame game{DriveOptions{.deviceFile = folder.Path() / "device.yaml"}};
    const auto play = [&](std::string_view steps) { game.driver.RunScript(steps, "race"); };
    game.Start();
    play("until Ok\ntap Ok\nuntil Allow\ntap Allow\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
    int cosmetics = 0;
    SkyRaceManager::OnRewardGiven().Subscribe(this, [&](const std::string&) { ++cosmetics; });
    // Level 9 is started as the map's Play would.
    GameManager::User().OpenedLevel = 9;
    GameManager::User().LevelIndex = 9;
    GameManager::Instance()->SetActiveLevel(9);
    GameManager::Instance()->GetLevel();
    GameManager::Instance()->SetState(GameState::Playing);
    game.driver.WaitUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 10);
    const auto win = [&](std::string_view name) {
      play("wait 1");
      play(commands::LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"));
      commands::PlayOutTheWin(game, std::string(name));
    };
    win("level 9");
    play("until Next\ntap Next\nwait 1");
    // Level 10 is where the rating prompt asks too; the player puts it off.
    for (const char* prompt : {"starred-prompt", "simple-prompt"}) {
      const SceneObject* popup = The<World>().FindByName(prompt);
      if (popup && popup->IsActiveInHierarchy()) play(Format("tap {0}/Later\nwait 1", prompt));
    }
    play("until SkyRaceStartPopUpController/Start\nwait 0.5");
    play("expect text SkyRaceStartPopUpController/Clock/Time \"9 min 10 sec\"");
    play("tap SkyRaceStartPopUpController/Start\nuntil LevelPopupController/Play\ntap LevelPopupController/Play");
    const DateTime started = PlayerDataManager::Get<DateTime>("skyRaceStartDate", DateTime{});
    for (int level = 10; level < 14; ++level) {
      game.driver.WaitUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 10);
      win(Format("level {0}", level));
      commands::PlayOnThroughTheMap(game, Format("after level {0}", level));
    }
    game.driver.WaitUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 10);
    // The last level is won a moment after the clock is moved on.
    const double elapsed = (The<Clock>().Now() - started).TotalSeconds();
    EXPECT_LT(elapsed, seconds - 10) << "the levels took too long for this race";
    play(Format("clock +{0}s", static_cast<int>(seconds - elapsed - 2)));
    win("level 14");
    play("until Next\nwait 1");
    const int points = Duskel::GetOwnedQuantity("it-brainpoint");
    play("tap Next\nwait 2");
    Outcome outcome{Duskel::GetOwnedQuantity("it-brainpoint") - points, cosmetics,
                    The<World>().FindByName("SkyRaceResultPopUpController") != nullptr};
    if (outcome.popup) {
      play("until SkyRaceResultPopUpController/Collect\ntap SkyRaceResultPopUpController/Collect");
    }
    // Either way play goes on, from the map's level popup into level 15.
    play("until LevelPopupController/Play\ntap LevelPopupController/Play\nwait 2");
    EXPECT_EQ(GameManager::Instance()->ActiveLevel.LN, 15);
    EXPECT_EQ(game.Faults(), 0);
    return outcome;
  }

  TemporaryFolder folder;
};

TEST_F(SkyRaceDriveTest, FinishingInFourHundredSecondsPaysTheMostAndACosmetic) {
  const Outcome outcome = RaceFinishedAt(400);
  EXPECT_TRUE(outcome.popup);
  EXPECT_EQ(outcome.points, 250);
  EXPECT_EQ(outcome.cosmetics, 1);
}

TEST_F(SkyRaceDriveTest, FinishingInFiveHundredTwentySecondsPaysAHundred) {
  const Outcome outcome = RaceFinishedAt(520);
  EXPECT_TRUE(outcome.popup);
  EXPECT_EQ(outcome.points, 100);
  EXPECT_EQ(outcome.cosmetics, 0);
}

TEST_F(SkyRaceDriveTest, ARaceStillRunningAfterFiveHundredFiftySecondsEndsByTimeAndPaysNothing) {
  const Outcome outcome = RaceFinishedAt(560);
  EXPECT_FALSE(outcome.popup);
  EXPECT_EQ(outcome.points, 0);
  EXPECT_EQ(outcome.cosmetics, 0);
}

}  // namespace
}  // namespace quorbit
