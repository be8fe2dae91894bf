/*
 * Checks level scripts that count something, such as calls, shakes, drops or contacts, and start
 * an ending at a certain number. Some tests drive the scripts through played input and others call
 * their methods directly with handles to the objects in the scene. Turns show how often a
 * transition played, the scripts' own counters show what was counted, and the number of successes
 * shows whether the script itself reports the win.
 */
#include "game/levels/counts/count_levels.h"

#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

// Every transition in these scenes turns its own object by 10, so that a turn tells which played and how often.
class CountLevelTest : public LevelInPlayTest {
 protected:
  // The scripts take the objects of a contact as a list of handles, so a test names them through
  // this. A list of one object is no pair.
  static Handle<SceneObject> H(std::string_view name) { return Named(name); }
};

TEST_F(CountLevelTest, OnlyTheSecondCallOfACountedEndingPlaysIt) {
  // Each script goes with the name of the handler the scene calls on it, so one loop checks both
  // scripts by the same rule.
  const std::pair<std::string, std::string> scripts[] = {{"Level3217CellManager", "CompleteStep"},
                                                         {"Level310CellManager", "ProofCountControl"}};
  for (const auto& [script, handler] : scripts) {
    SceneObject& canvas =
        Show("Level: {" + script +
             R"(: {finalTransitions: Ending}, children: {Ending: {plays: {turn: Ending, by: 10, in: 0}}}})");
    // The ending's turn after the first, second and third call: nothing yet, then one play, and no
    // more after that.
    const float expected[] = {0, 10, 10};
    for (const float turn : expected) {
      Play("call Level " + handler);
      Step();
      EXPECT_FLOAT_EQ(Turn("Ending"), turn) << script;
    }
    // The next round shows a level with the same names, so this one has to be gone before Level
    // and Ending are looked up again.
    canvas.Destroy();
    Step();
  }
  EXPECT_EQ(successes, 0) << "the asset ends these levels";

  Show(
      "Level: {level321CellManager: {finalTransitions: Ending}, children: {Ending: {plays: {turn: Ending, by: 10, in: "
      "0}}}}");
  // This script waits for no number: three calls make three plays of 10.
  for (int i = 0; i < 3; ++i) Named("Level").Get<level321CellManager>().CountProof();
  Step();
  EXPECT_FLOAT_EQ(Turn("Ending"), 30) << "every proof plays it";
}

TEST_F(CountLevelTest, ShakesReachTheHandlerTheLevelFileNames) {
  Show(R"(
Level:
  Level3217CellManager: {finalTransitions: Ending}
  ShakeListener: {shakeCount: -1, countsSteps: false, onShake: Level.CompleteStep}
  children:
    Ending: {plays: {turn: Ending, by: 10, in: 0}}
)");
  // One shake is one call of CompleteStep, and the ending needs the second.
  Play("wait 0.5\nshake\nwait 0.5");
  EXPECT_FLOAT_EQ(Turn("Ending"), 0);
  Play("shake\nwait 0.5\nshake\nwait 0.5");
  // The third shake is still counted, but the ending has played on the second only, so its turn
  // stays at 10.
  EXPECT_EQ(Named("Level").Get<Level3217CellManager>().StepCount(), 3);
  EXPECT_FLOAT_EQ(Turn("Ending"), 10);
  EXPECT_EQ(successes, 0) << "the shakes count for the script, not as steps";
}

// A box with three toys to put in it, and a stone that is no toy.
constexpr std::string_view kBoxLevel = R"(
Level:
  size: 1400
  children:
    Box: {at: [0, 400], size: 300, BoxCollider: {}, level304CellManager: {finalTransitions: Ending}}
    Ending: {plays: {turn: Ending, by: 10, in: 0}}
    Stone: {use: draggable, at: [-450, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
    Toy1: {use: draggable, tag: Player, at: [-150, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
    Toy2: {use: draggable, tag: Player, at: [150, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
    Toy3: {use: draggable, tag: Player, at: [450, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
)";

TEST_F(CountLevelTest, DropsIntoTheBoxAddUpOverVisitsButNotOverARestart) {
  SceneObject* visit = &Show(kBoxLevel);
  // The stone does not carry the Player tag of the toys. It stays in the scene and adds nothing,
  // so the three drops make a count of 2.
  Play("drag Stone to Box\ndrag Toy1 to Box\ndrag Toy2 to Box");
  EXPECT_TRUE(Named("Stone").IsActive());
  // A lookup by name gives null for an object that is put away, so the toy is checked this way and
  // not through its own state.
  EXPECT_EQ(The<World>().FindByName("Toy1"), nullptr) << "a toy in the box is put away";
  EXPECT_EQ(level304CellManager::ProofCount(), 2);
  visit->Destroy();
  Step();

  // The count is read without an instance and outlives the level that raised it. A new visit
  // therefore starts at 2, and its first toy is the third drop.
  visit = &Show(kBoxLevel);
  Play("drag Toy1 to Box");
  EXPECT_FLOAT_EQ(Turn("Ending"), 10) << "two drops on the first visit and one on this";
  // Playing the ending sets the count back to 0, so the next drops begin a new round of three.
  EXPECT_EQ(level304CellManager::ProofCount(), 0);
  Play("drag Toy2 to Box\ndrag Toy3 to Box");
  // Leaves 2 standing before the restart. If they were carried over, the single toy dropped
  // afterwards would be the third and would play the ending.
  EXPECT_EQ(level304CellManager::ProofCount(), 2);

  Play("restart");
  Show(kBoxLevel);
  EXPECT_EQ(level304CellManager::ProofCount(), 0);
  Play("drag Toy1 to Box");
  EXPECT_EQ(level304CellManager::ProofCount(), 1);
  EXPECT_FLOAT_EQ(Turn("Ending"), 0);
}

TEST_F(CountLevelTest, EachHandCountsOnceAndBothShowTheButton) {
  Show("Level: {Level3272AnimationControl: {animButton: Button}, children: {Button: {active: false}}}");
  auto& control = Named("Level").Get<Level3272AnimationControl>();
  // The right hand twice is still one hand, so the button stays hidden until the left one has been
  // counted too.
  control.CountAddRight();
  control.CountAddRight();
  EXPECT_EQ(The<World>().FindByName("Button"), nullptr);
  control.CountAddLeft();
  EXPECT_TRUE(Named("Button").IsActive());
}

// With maxCollideNumber at 2 the first pair only counts. The second and third play First, making
// 20, and the fourth is the last of the three steps: it plays Final instead.
TEST_F(CountLevelTest, ContactsPastTheMarkAreStepsAndTheLastWinsHalfASecondLater) {
  Show(R"(
Level:
  Level3049CellManager: {questionStepSize: 3, maxCollideNumber: 2, firstTransitions: First, finalTransitions: Final}
  children:
    First: {plays: {turn: First, by: 10, in: 0}}
    Final: {plays: {turn: Final, by: 10, in: 0}}
    Ball: {}
    Goal: {}
)");
  auto& script = Named("Level").Get<Level3049CellManager>();
  script.NextStepWithInteraction({H("Ball")}) /* not a pair */;
  script.NextStepWithInteraction({H("Ball"), H("Goal")});
  Step();
  EXPECT_FLOAT_EQ(Turn("First"), 0);
  script.NextStepWithInteraction({H("Ball"), H("Goal")});
  script.NextStepWithInteraction({H("Ball"), H("Goal")});
  Step();
  EXPECT_FLOAT_EQ(Turn("First"), 20);
  EXPECT_FLOAT_EQ(Turn("Final"), 0);
  script.NextStepWithInteraction({H("Ball"), H("Goal")});
  Step();
  EXPECT_FLOAT_EQ(Turn("Final"), 10);
  // Together with the next wait this closes in on the half second: no win after 0.4, one win after
  // 0.6.
  RunFor(0.4);
  EXPECT_EQ(successes, 0);
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
  // A pair after the win changes nothing: the step counter stays at 3, First at 20 and the wins at
  // one.
  script.NextStepWithInteraction({H("Ball"), H("Goal")});
  RunFor(1);
  EXPECT_EQ(script.StepCounter(), 3);
  EXPECT_FLOAT_EQ(Turn("First"), 20);
  EXPECT_EQ(successes, 1);
}

TEST_F(CountLevelTest, TheLevelsOfEnoughContactsEndOnTheSecondPairAndWinOnce) {
  for (const std::string script : {"Level3038CellManager", "Level3057CellManager"}) {
    // The win of the first round has taken the game out of play, so each round starts from Playing
    // and counts its wins from 0.
    StartedGameManager().SetState(GameState::Playing);
    successes = 0;
    SceneObject& canvas = Show(
        "Level: {" + script +
        R"(: {maxCollideNumber: 2, finalTransitions: Final}, children: {Final: {plays: {turn: Final, by: 10, in: 0}}, Ball: {}, Goal: {}}})");
    // Both scripts are fetched as a Level3016CellManager, so the same calls and counters serve for
    // either.
    auto& level = Named("Level").Get<Level3016CellManager>();
    level.NextStepWithInteraction({H("Ball"), H("Goal")});
    level.NextStepWithInteraction({H("Ball"), H("Goal")});
    // One pair more than maxCollideNumber: the counter stays at 2, and neither the ending nor the
    // win comes a second time.
    level.NextStepWithInteraction({H("Ball"), H("Goal")});
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Turn("Final"), 10) << script;
    EXPECT_EQ(level.TargetCounter(), 2) << script;
    EXPECT_EQ(successes, 1) << script;
    canvas.Destroy();
    Step();
  }
}

TEST_F(CountLevelTest, TheMachineAnswersUntilDoneAndTheEndingWaitsForBothMen) {
  Show(R"(
Level:
  Level41CellManager: {finalTransition: Ending}
  children:
    Ending: {plays: {turn: Ending, by: 10, in: 0}}
    Machine: {tag: Player}
    Man: {plays: {turn: Man, by: 10, in: 0}}
)");
  auto& script = Named("Level").Get<Level41CellManager>();
  script.NextStepWithInteraction({H("Machine"), H("Man")}) /* no tag needed */;
  // FinalTransitions may be called early. It plays nothing until the left and the right man have
  // both been reported, so the first call leaves the ending at 0.
  script.MachineOnLeftMan();
  script.FinalTransitions();
  Step();
  EXPECT_FLOAT_EQ(Turn("Man"), 10);
  EXPECT_FLOAT_EQ(Turn("Ending"), 0) << "one man only";
  script.MachineOnRightMan();
  script.FinalTransitions();
  script.NextStep();
  // The ending has played and NextStep has been called, so this pair goes unanswered and Man stays
  // at the 10 from the first one.
  script.NextStepWithInteraction({H("Machine"), H("Man")}) /* done */;
  Step();
  EXPECT_FLOAT_EQ(Turn("Ending"), 10);
  EXPECT_FLOAT_EQ(Turn("Man"), 10);
}

}  // namespace
}  // namespace quorbit
