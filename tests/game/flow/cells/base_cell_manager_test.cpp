/*
 * Checks how a level counts steps towards its win, how its sounds follow the setting, and what
 * becomes of steps once the level is left. Levels are spawned from text, and a win reaches the
 * game manager as a change of state. The fixture counts the changes to Success, which shows a
 * repeated win that the state alone would hide.
 */
#include "game/flow/cells/base_cell_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/motion/tweens.h"
#include "game/flow/game_manager.h"
#include "game/startup/settings.h"
#include "tests/support/game_flow.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class BaseCellManagerTest : public RuntimeTest {
 protected:
  BaseCellManagerTest() {
    GameManager::GameStateChanged().Subscribe([this](GameState state, GameState) {
      if (state == GameState::Success) ++successes;
    });
  }

  BaseCellManager& Level(std::string_view yaml) { return Spawn(yaml).Get<BaseCellManager>(); }
  static GameState State() { return StartedGameManager().State(); }

  int successes = 0;
};

TEST_F(BaseCellManagerTest, StepsCountToSuccessAndAFailureStartsTheCountAgain) {
  BaseCellManager& level = Level("BaseCellManager: {questionStepSize: 3}");
  Step();
  level.NextStep();
  level.NextStep();
  // In the base class this call and the next count nothing: the total stays 2, where one more step
  // would have reached the limit of 3 and won.
  level.NextStepWithInteraction({level.Owner(), level.Owner()});
  level.NextStepWithValues({"3"});
  EXPECT_EQ(level.StepSize(), 2);
  level.Failure();
  EXPECT_EQ(level.StepSize(), 0);
  level.NextStep();
  level.NextStep();
  EXPECT_EQ(State(), GameState::Idle);
  level.NextStep();
  EXPECT_EQ(State(), GameState::Success);

  // A step after the win counts nothing and wins nothing more.
  level.NextStep();
  EXPECT_EQ(level.StepSize(), 3);
  EXPECT_EQ(successes, 1);
}

TEST_F(BaseCellManagerTest, TheFirstStepWinsALevelOfOneStepOrNone) {
  for (const char* yaml : {"BaseCellManager: {}", "BaseCellManager: {questionStepSize: 0}"}) {
    // Leaves the Success of the previous pass, so that the second win is a change of state again
    // and can be counted.
    StartedGameManager().SetState(GameState::Playing);
    BaseCellManager& level = Level(yaml);
    level.NextStep();
    EXPECT_EQ(State(), GameState::Success) << yaml;
    EXPECT_LE(level.StepSize(), 1);
  }
  EXPECT_EQ(successes, 2);
}

TEST_F(BaseCellManagerTest, ACountRaisedBeyondTheLevelsStepsWinsNoMore) {
  // The count starts at 5 against a limit of 2. Being past the limit is no win, and a step does
  // not raise the count.
  BaseCellManager& level = Level("BaseCellManager: {questionStepSize: 2, stepSize: 5}");
  level.NextStep();
  EXPECT_EQ(level.StepSize(), 5);
  EXPECT_EQ(State(), GameState::Idle);
}

TEST_F(BaseCellManagerTest, TheLevelsSoundsFollowTheSettingWhileItIsOpen) {
  // Set before the level is spawned, so the level has to read the setting on opening and not just
  // listen for changes.
  Settings::SetSoundFX(false);
  SceneObject& level = Spawn(R"(
BaseCellManager: {}
AudioSource: {}
children:
  Bell: {AudioSource: {}}
  Stored: {active: false, AudioSource: {}}
)");
  Step();
  const auto muted = [&](const char* name) { return level.FindChild(name)->Get<AudioSource>().mute; };
  EXPECT_TRUE(level.Get<AudioSource>().mute);
  EXPECT_TRUE(muted("Bell"));
  Settings::SetSoundFX(true);
  EXPECT_FALSE(muted("Bell"));
  EXPECT_FALSE(muted("Stored"));  // Only active objects are switched.
  Settings::SetSoundFX(false);
  EXPECT_FALSE(muted("Stored"));

  // Once disabled the level no longer listens, so Bell keeps the mute from the last change.
  level.Get<BaseCellManager>().SetEnabled(false);
  Settings::SetSoundFX(true);
  EXPECT_TRUE(muted("Bell"));
}

// A level that is left takes its pending steps with it, however they were put off.
TEST_F(BaseCellManagerTest, APendingStepOfALevelThatWasLeftNeverReachesTheGameManager) {
  const std::function<void(BaseCellManager&)> delays[] = {
      [](BaseCellManager& level) { level.Invoke("NextStep", 1); },
      [](BaseCellManager& level) { level.After(1, [&level] { level.NextStep(); }); },
      [](BaseCellManager& level) { DelayedCall(level, 1, [&level] { level.NextStep(); }); },
      [](BaseCellManager& level) {
        // The level is passed as a parameter because the coroutine keeps its parameters while it
        // waits. A capture would live in the temporary lambda, which is gone by then.
        level.StartTask([](BaseCellManager& script) -> Task {
          co_await Seconds(1);
          script.NextStep();
        }(level));
      },
  };
  for (const auto& delay : delays) {
    BaseCellManager& level = Level("BaseCellManager: {}");
    Step();
    delay(level);
    level.Owner().Destroy();
    RunFor(2);
  }
  EXPECT_EQ(State(), GameState::Idle);

  // Nor does a step that comes while the level is on its way out, in the frame in which it was left.
  BaseCellManager& leaving = Level("BaseCellManager: {}");
  // Destroy does not remove the object at once, so it can still be called in this frame.
  leaving.Owner().Destroy();
  leaving.NextStep();
  leaving.Failure();
  Step();
  EXPECT_EQ(State(), GameState::Idle);
  EXPECT_EQ(successes, 0);
}

}  // namespace
}  // namespace quorbit
