#include "game/levels/timed/timed_levels.h"

#include "engine/input/draggable.h"
#include "game/flow/game_manager.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

// A level in play, whose wins are counted.
class TimedLevelTest : public DriverTest {
 protected:
  TimedLevelTest() {
    StartedGameManager().SetState(GameState::Playing);
    GameManager::GameStateChanged().Subscribe([this](GameState state, GameState) {
      if (state == GameState::Success) ++successes;
    });
  }

  static float Turn(std::string_view name) { return Named(name).rotation; }

  int successes = 0;
};

// The can is 100 high and measured from its top: up is 100 and more above where it stands, down 100 and more below.
// Each transition turns its own object by 10, and the can's flight turns the can.
constexpr std::string_view kCanLevel = R"(
Level:
  anchor: fill
  Level3300CellManager: {loopTransition: Timer, failTransition: Fizzle, successTransition: Pop, coke: Can}
  children:
    Timer: {plays: {turn: Timer, by: 10, in: 0}}
    Fizzle: {plays: {turn: Fizzle, by: 10, in: 0}}
    Pop: {plays: {turn: Pop, by: 10, in: 0}}
    Spray: {plays: {turn: Spray, by: 10, in: 0}}
    Can:
      size: 100
      Draggable: {}
      Level3300Coke: {successEvent: Spray}
      plays: {turn: Can, by: 10, in: 0.1}
)";

class CanTest : public TimedLevelTest {
 protected:
  CanTest() {
    Show(kCanLevel);
    RunFor(0.6);
  }

  static Level3300Coke& Coke() { return Named("Can").Get<Level3300Coke>(); }
  static Level3300CellManager& Script() { return Named("Level").Get<Level3300CellManager>(); }
  // Puts the can there and lets a little more than the shake gap pass: one shake counts, at the first frame.
  void ShakeTo(float y, double wait = 0.55) {
    Named("Can").position.y = y;
    Step();
    RunFor(wait);
  }
};

TEST_F(CanTest, TwoShakesUpAndTwoDownFinishItOneCheckAfterTheLast) {
  EXPECT_FLOAT_EQ(Coke().StartPosition().y, Named("Can").WorldPosition().y + 50);
  ShakeTo(0) /* not far enough either way */;
  EXPECT_EQ(Coke().CountedShakes(), 0);
  ShakeTo(160);
  ShakeTo(-110);
  ShakeTo(160);
  EXPECT_EQ(Coke().CountedShakes(), 3);
  Named("Can").position.y = -110;
  Step();
  EXPECT_EQ(Coke().CountedShakes(), 4);
  EXPECT_FALSE(Coke().IsFinish());
  RunFor(0.6);
  EXPECT_TRUE(Coke().IsFinish());
  EXPECT_FLOAT_EQ(Turn("Spray"), 10);
  EXPECT_FLOAT_EQ(Turn("Pop"), 10);
  EXPECT_TRUE(Script().IsSuccess());

  // The can is taken from the player, then flies by its transition, again and again.
  Step();
  EXPECT_FALSE(Named("Can").Get<Draggable>().IsEnabled());
  RunFor(0.5);
  EXPECT_GT(Turn("Can"), 20);
  EXPECT_EQ(successes, 0) << "the asset's transition wins";
  Script().Correct();
  EXPECT_EQ(successes, 1);
}

TEST_F(CanTest, UpTwiceWithoutComingDownNeverFinishesAndQuickShakesDoNotCount) {
  ShakeTo(160, 0.2);
  ShakeTo(-110, 0.2);
  EXPECT_EQ(Coke().CountedShakes(), 1) << "0.4 s after the last shake is too soon";
  ShakeTo(160);
  RunFor(2);
  EXPECT_EQ(Coke().CountedShakes(), 2) << "only the two up shakes";
  EXPECT_FALSE(Coke().IsFinish());
}

TEST_F(CanTest, RunningOutUndoesTheShakesOnlyWhileTheCanIsHeld) {
  ShakeTo(160, 0.1);
  Script().SetUpdateFail(true);
  Step();
  EXPECT_FLOAT_EQ(Turn("Fizzle"), 0) << "not held: nothing";
  EXPECT_EQ(Coke().CountedShakes(), 1);

  Coke().Activate(true);
  Script().SetUpdateFail(true);
  Step();
  EXPECT_FLOAT_EQ(Turn("Fizzle"), 10);
  EXPECT_EQ(Coke().CountedShakes(), 0);
  EXPECT_FALSE(Coke().IsActive());
  Coke().Activate(true);
  Script().Fail();
  EXPECT_FLOAT_EQ(Turn("Fizzle"), 10) << "one failure at a time";

  // The next attempt's timer, 3 s after the failure has been shown.
  Script().SetUpdateFail(false);
  EXPECT_FALSE(Script().IsFail());
  RunFor(2.9);
  EXPECT_FLOAT_EQ(Turn("Timer"), 0);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(Turn("Timer"), 10);
  EXPECT_EQ(successes, 0) << "the level itself is never failed or won by the timer";
}

TEST_F(CanTest, AFinishedCanStartsNoOtherTimerAndCannotFail) {
  for (float y : {160.0f, -110.0f, 160.0f, -110.0f}) ShakeTo(y);
  ASSERT_TRUE(Coke().IsFinish());
  Coke().Activate(true);
  Script().SetUpdateFail(true);
  Step();
  Script().SetUpdateFail(false);
  RunFor(3.5);
  EXPECT_FLOAT_EQ(Turn("Fizzle"), 0);
  EXPECT_FLOAT_EQ(Turn("Timer"), 0);
}

TEST(SwingTest, ThePointersSideLeansTheThingAndPushesTheTargetThatWay) {
  struct Case {
    Vec2 pointer;  // From the thing.
    float lean;
    float push;  // For a pointer 300 from its press.
  };
  const Case cases[] = {
      {{-100, 0}, 45, -8},        // left
      {{-100, 300}, 18.43f, -1},  // above and a little left
      {{-100, -300}, 45, -8},     // below on the left
      {{100, 300}, -18.43f, 1},   // above and a little right
      {{100, 0}, -45, 8},         // right
      {{100, -300}, -45, 8},      // below on the right swings like the rest of the right side
  };
  for (const Case& c : cases) {
    const auto swing = level296CellManager::SwingFor(level296CellManager::PointerAngle({0, 0}, c.pointer), 300);
    EXPECT_TRUE(swing.moves) << c.pointer.x << " " << c.pointer.y;
    EXPECT_NEAR(swing.lean, c.lean, 0.01) << c.pointer.x << " " << c.pointer.y;
    EXPECT_NEAR(swing.push, c.push, 0.01) << c.pointer.x << " " << c.pointer.y;
  }
  for (Vec2 straight : {Vec2(0, 300), Vec2(0, -300)}) {
    EXPECT_FALSE(level296CellManager::SwingFor(level296CellManager::PointerAngle({0, 0}, straight), 300).moves);
  }
}

// A fan that pushes a boat towards a buoy, whose transition turns it by 10, past a rock, whose transition turns it too.
constexpr std::string_view kFanLevel = R"(
Level:
  anchor: fill
  BaseCellManager: {}
  children:
    Wind: {level296CellManagerCollider: {}}
    Fan:
      size: 200
      pivot: [0.5, 0]
      Image: {}
      EventTrigger: {onPointerDown: Fan.OnPointerDown}
      level296CellManager: {target: Boat}
    Rock: {at: [-250, 400], size: 60, tag: Player, BoxCollider: {}, plays: {turn: Rock, by: 10, in: 0}}
    Buoy: {at: [-700, 400], size: 60, tag: Target, BoxCollider: {}, plays: {turn: Buoy, by: 10, in: 0}}
    Boat:
      at: [0, 400]
      size: 60
      tag: Player
      Rigidbody: {}
      BoxCollider: {}
      CollisionEnterListener: {cellManager: Wind, interactWithTarget: true}
)";

TEST_F(TimedLevelTest, TheFanBlowsTheBoatOnlyWhilePressedAndWhatTheBoatMeetsPlaysUntilTheLevelIsDone) {
  Show(kFanLevel);
  Play("press Fan\nmove by -300 0");
  Step(30);
  EXPECT_GT(Turn("Fan"), 20);
  const float x = Named("Boat").position.x;
  EXPECT_LT(x, -100);
  EXPECT_FLOAT_EQ(Turn("Rock"), 10) << "a player object meets it: no tag test";

  Play("release");
  Step();
  EXPECT_FLOAT_EQ(Turn("Fan"), 0) << "straight at once";
  Play("press 100 100\nmove by -300 0\nrelease");
  Step(5);
  EXPECT_FLOAT_EQ(Named("Boat").position.x, x) << "still until the next press";

  Named("Wind").Get<level296CellManagerCollider>().NextStep();
  ASSERT_EQ(successes, 1);
  Play("press Fan\nmove by -300 0");
  Step(60);
  EXPECT_LT(Named("Boat").position.x, -700);
  EXPECT_FLOAT_EQ(Turn("Buoy"), 0) << "the level is done";
}

// A scale label, a lamp that is the right answer's sign, and a final transition that turns it.
constexpr std::string_view kScale = R"(
Level:
  anchor: fill
  Level3242HoldButton: {finalTransitions: Ding, weigherValue: Reading, correctControl: Lamp}
  children:
    Reading: {size: [300, 100], Text: {text: "65.0"}}
    Lamp: {active: false}
    Ding: {plays: {turn: Ding, by: 10, in: 0}}
)";

TEST_F(TimedLevelTest, HoldingClimbsToSeventyFiveAndLettingGoEarlierDropsBackToSixtyFive) {
  Show(kScale);
  auto& button = Named("Level").Get<Level3242HoldButton>();
  auto reading = [] { return Named("Reading").Get<Text>().PlainText(); };
  button.holdControl();
  RunFor(1.1);
  EXPECT_NEAR(button.HoldValue(), 73.8, 0.2);
  EXPECT_EQ(reading(), Format("{0:F1}", button.HoldValue()));
  button.holdControl2();
  EXPECT_EQ(reading(), "65.0");
  Step(10);
  EXPECT_FLOAT_EQ(button.HoldValue(), 65);

  button.holdControl();
  RunFor(1.35);
  EXPECT_EQ(reading(), "75.0");
  EXPECT_TRUE(Named("Lamp").IsActive());
  EXPECT_FLOAT_EQ(Turn("Ding"), 10);
  RunFor(1);
  button.holdControl2();
  button.holdControl();
  RunFor(1);
  EXPECT_EQ(reading(), "75.0") << "done: presses change nothing";
  EXPECT_FLOAT_EQ(Turn("Ding"), 10);
  EXPECT_EQ(successes, 0) << "the asset ends the level";
}

TEST_F(TimedLevelTest, TheMarkerShowsTheTapButtonOverTheRightPlaceOnly) {
  Show(R"(
Level:
  anchor: fill
  children:
    Tap: {active: false}
    Good: {at: [300, 0], size: 100, tag: Player, BoxCollider: {}}
    Bad: {at: [-300, 0], size: 100, tag: Target, BoxCollider: {}}
    Plain: {at: [0, 300], size: 100, BoxCollider: {}}
    Marker: {size: 50, Rigidbody: {}, BoxCollider: {}, Level3215BarControl: {TapButton: Tap}}
)");
  auto visit = [this](std::string_view place) {
    Named("Marker").position = Named(place).position;
    Step(2);
    Named("Marker").position = {0, 0};
    Step(2);
    return Named("Level").FindChild("Tap")->IsActive();
  };
  EXPECT_TRUE(visit("Good"));
  EXPECT_TRUE(visit("Plain"));
  EXPECT_FALSE(visit("Bad"));
  EXPECT_FALSE(visit("Plain"));
  EXPECT_TRUE(visit("Good"));
}

TEST_F(TimedLevelTest, OnlyTapsWithTheCountedIndexCount) {
  Show("Level: {Level3215CellManager: {}}");
  auto& counter = Named("Level").Get<Level3215CellManager>();
  for (int index : {1, 0, 2, 1, -1}) counter.IncreaseSteps(index);
  EXPECT_EQ(counter.StepCounter(), 2);
}

}  // namespace
}  // namespace quorbit
