/*
 * Checks levels in which steps or proofs come before the win. Each test shows a small scene
 * written as text, drives the script on its Level object by typed calls, by handler name or by
 * real drags, and then reads how far objects have turned, how many wins were counted and whether a
 * failure came. The usual order is a choice made too early, which plays the prompt, then the
 * proof, then a wrong choice and last the right one. The wrong choice comes before the right one
 * because a win can make a script ignore later answers.
 */
#include "game/levels/proof/proof_levels.h"

#include "engine/input/draggable.h"
#include "game/flow/game_manager.h"
#include "tests/game/levels/level_in_play.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

// A level in play whose wins and failures are counted. Every transition here turns its own object by 10.
class ProofLevelTest : public LevelInPlayTest {
 protected:
  static Handle<SceneObject> H(std::string_view name) { return Named(name); }
  template <class Script>
  static Script& ScriptOf() {
    return Named("Level").Get<Script>();
  }
  // Reaches the script through its base class, so a test can loop over several script types and
  // name each handler as text. The first component of Level that derives from BaseCellManager gets
  // the call and the search ends there; if none does, nothing is called and the test notices only
  // that the effect is absent.
  static void Call(std::string_view handler, std::vector<Value> arguments = {}) {
    for (const auto& component : Named("Level").Components()) {
      if (dynamic_cast<BaseCellManager*>(component.get())) return CallHandler(*component, handler, arguments);
    }
  }
};

TEST_F(ProofLevelTest, EachChoiceByItsOwnNameAsksForTheProofFirstAndASettlingProofTakesHalfASecond) {
  Show(R"(
Level:
  anchor: fill
  Level3021CellManager: {questionStepSize: 1, showProofTransition: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
)");
  // The one needed step has not been counted yet, so even the right choice only plays the prompt.
  Call("FoundMother", {1});
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10);
  // This completes the count of 1, but the choice in the same moment still falls into the settling
  // time and plays the prompt again: 10 + 10 = 20.
  Call("StepCounter");
  Call("FoundMother", {1});
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 20) << "the proof settles for half a second";
  EXPECT_EQ(successes, 0);
  // 0.6 s is just past the half second, so from here on choices are judged.
  RunFor(0.6);
  Call("FoundMother", {2});
  EXPECT_TRUE(Failed()) << "a wrong choice fails";
  Call("FoundMother", {1});
  EXPECT_EQ(successes, 1) << "and locks nothing";
}

TEST_F(ProofLevelTest, AWrongChoiceTappedDuringTheWinShowsNoFailure) {
  // One row for each script, with handlers given by name because the scripts call them
  // differently. An empty proof means that a needed count of zero is already enough.
  struct Case {
    std::string_view script;
    std::string_view proof;  // What completes the proof, if the script needs a call for it.
    std::string_view choose;
  };
  for (const Case& test :
       {Case{"Level3161CellManager", "StepsDone", "FindAnswer"}, Case{"Level3186CellManager", "", "CheckAnswer"},
        Case{"Level3192CellManager", "", "FindAnswer"},
        Case{"Level3013CellManager", "OnProofClick", "OnOptionClick"}}) {
    // Doubled braces come out of Format as single ones, so only {0} is filled in, with the
    // script's name.
    SceneObject& canvas = Show(Format("Level: {{anchor: fill, {0}: {{questionStepSize: 0}}}}", test.script));
    if (!test.proof.empty()) Call(test.proof);
    Call(test.choose, {1});
    EXPECT_EQ(successes, 1) << test.script;
    // Choice 1 has just won, and the wrong choice follows with no time in between, while the win
    // is still going on.
    Call(test.choose, {2});
    EXPECT_FALSE(Failed()) << test.script;
    // The next round shows another object named Level, so the old scene has to go first or a
    // lookup by name could meet both. The win count and the game state outlive the scene and are
    // put back by hand.
    canvas.Destroy();
    Step();
    successes = 0;
    StartedGameManager().SetState(GameState::Playing);
  }
}

// Each target starts at the centre of a staff. The staff reaches 100 from its centre and the
// target 50, so a drag of 400 upwards takes the target well clear of the 150 at which they stop
// overlapping.
constexpr std::string_view kStaffLevel = R"(
Level:
  size: 1400
  Level3171CellManager: {questionStepSize: 3, finalTransition: Ending}
  children:
    Ending: {plays: {turn: Ending, by: 10, in: 0}}
    StaffA: {at: [-300, 0], size: 200, BoxCollider: {}, Level3171Staff: {manager: Level}}
    StaffB: {at: [300, 0], size: 200, BoxCollider: {}, Level3171Staff: {manager: Level}}
    Flag: {use: draggable, tag: Target, at: [-300, 0], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
    Ball: {use: draggable, tag: Target, at: [300, 0], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
)";

TEST_F(ProofLevelTest, StaffsAndStepsReachTheCountOnceAndTheEndingPlaysOnce) {
  Show(kStaffLevel);
  auto& script = ScriptOf<Level3171CellManager>();
  // Flag leaves its staff, comes back and leaves again: two departures, one step.
  Play("drag Flag by 0 400\ndrag Flag by 0 -400\ndrag Flag by 0 400");
  EXPECT_EQ(script.StepCounter(), 1) << "a staff counts once however often its target leaves";
  // The count mixes both sources: one from StaffA, one from this call and one from StaffB when
  // Ball leaves make the 3 that plays the ending.
  script.IncreaseSteps();
  Play("drag Ball by 0 400");
  EXPECT_EQ(script.StepCounter(), 3);
  EXPECT_FLOAT_EQ(Turn("Ending"), 10);
  // Both ways to the ending are tried again, a further step and a direct call; a second play would
  // show as 20.
  script.IncreaseSteps();
  script.FinalTransition();
  Step();
  EXPECT_FLOAT_EQ(Turn("Ending"), 10) << "the ending plays once";
  script.GAmeSuccess();
  EXPECT_EQ(successes, 1);
}

TEST_F(ProofLevelTest, AllFourScreensOpenedWithTwoNeededStillLetTheRightAnswerWin) {
  Show(R"(
Level:
  anchor: fill
  Level3186CellManager: {questionStepSize: 2, panel1: P1, panel2: P2, panel3: P3, panel4: P4, showProofTransition: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    P1: {active: false}
    P2: {active: false}
    P3: {active: false}
    P4: {active: false}
)");
  auto& script = ScriptOf<Level3186CellManager>();
  // Screen 3 counts on its first opening only and 9 counts nothing, so the counter stands at 1 of
  // 2 and the right answer still gets the prompt.
  script.IncreaseSteps(3);
  script.IncreaseSteps(3);
  script.IncreaseSteps(9) /* no such screen */;
  script.CheckAnswer(1);
  Step();
  EXPECT_EQ(script.StepCounter(), 1);
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10);
  // Opening the rest brings four different screens against a needed count of two. A script that
  // waited for exactly two would refuse the right answer below.
  for (int screen = 1; screen <= 4; ++screen) script.IncreaseSteps(screen);
  EXPECT_TRUE(Named("P4").IsActive());
  script.CheckAnswer(2);
  EXPECT_TRUE(Failed());
  script.CheckAnswer(1);
  EXPECT_EQ(successes, 1);
}

TEST_F(ProofLevelTest, TwoScreensSeenMakeTheFirstTheWrongAnswerAndTheSecondTheRightOne) {
  Show(R"(
Level:
  anchor: fill
  Level3185CellManager: {questionStepSize: 2, panel1: P1, panel2: P2, showProofTransition: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    P1: {active: false}
    P2: {active: false}
)");
  auto& script = ScriptOf<Level3185CellManager>();
  script.IncreaseSteps(5) /* nothing until both are seen */;
  // The same call opens screens and gives answers. The first 0 opens a screen; the second comes
  // with one of two seen, so it plays the prompt, once for all three calls so far.
  script.IncreaseSteps(0);
  script.IncreaseSteps(0);
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10);
  // This opens the second screen and completes the proof, which changes what the calls mean: from
  // now on 0 is a wrong answer and 1 the right one.
  script.IncreaseSteps(1);
  EXPECT_TRUE(Named("P2").IsActive());
  script.IncreaseSteps(0);
  EXPECT_TRUE(Failed());
  script.IncreaseSteps(1);
  EXPECT_EQ(successes, 1);
}

// Tom and Ann carry the marker that makes them count, and each has a child whose turn shows the
// reveal. Vase has the same tag but neither marker nor child, which separates being touched from
// being counted.
constexpr std::string_view kCupsLevel = R"(
Level:
  anchor: fill
  Level3150CellManager: {questionStepSize: 2, maxCollideNumber: 2, showProofTransition: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    Lens: {tag: Player}
    Tom: {tag: Target, Level3150ManId: {}, children: {Seen: {plays: {turn: Seen, by: 10, in: 0}}}}
    Ann: {tag: Target, Level3150ManId: {}, children: {Spotted: {plays: {turn: Spotted, by: 10, in: 0}}}}
    Vase: {tag: Target}
)";

TEST_F(ProofLevelTest, ALensRevealsOnceTheThresholdIsPassedAndEachMarkedManCountsOnce) {
  Show(kCupsLevel);
  auto& script = ScriptOf<Level3150CellManager>();
  script.NextStepWithInteraction({H("Lens"), H("Tom")});
  Step();
  EXPECT_FLOAT_EQ(Turn("Seen"), 0) << "below the threshold";
  // With a threshold of 2 the first contact reveals nothing, while the second and third each turn
  // Seen by 10, giving 20.
  script.NextStepWithInteraction({H("Lens"), H("Tom")});
  script.NextStepWithInteraction({H("Lens"), H("Tom")});
  script.NextStepWithInteraction({H("Lens"), H("Vase")}) /* no marker, no child: reveals and counts nothing */;
  Step();
  EXPECT_FLOAT_EQ(Turn("Seen"), 20) << "revealed again, counted once";
  EXPECT_EQ(script.StepCounter(), 1);
  // Ann is the second marked man, which completes the count of 2. The contact counter runs on past
  // the threshold and takes in the vase: three for Tom, one for Vase and one for Ann make 5.
  script.NextStepWithInteraction({H("Lens"), H("Ann")});
  EXPECT_TRUE(script.AreStepsDone());
  EXPECT_EQ(script.TargetCounter(), 5);
}

TEST_F(ProofLevelTest, TheNumberOfProofsIsTheAnswerAndCountingStopsThere) {
  Show(R"(
Level:
  anchor: fill
  Level3184CellManager: {questionStepSize: 3, showProofTransition: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
)");
  auto& script = ScriptOf<Level3184CellManager>();
  // Five calls against a needed count of 3 leave the counter at 3. The same number is the right
  // answer, so 1 fails and 3 wins.
  for (int i = 0; i < 5; ++i) script.GameNextStep();
  EXPECT_EQ(script.StepCounter(), 3);
  script.GameSuccess(1);
  EXPECT_TRUE(Failed());
  script.GameSuccess(3);
  EXPECT_EQ(successes, 1);
}

TEST_F(ProofLevelTest, TheBoyBehindIsTheProofAndASecondRightChoiceDoesNothing) {
  Show(R"(
Level:
  anchor: fill
  Level3013CellManager: {showYourProofText: Prompt, boyFadeOut: Front, hiddenBoyFadeIn: Behind}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    Front: {plays: {turn: Front, by: 10, in: 0}}
    Behind: {plays: {turn: Behind, by: 10, in: 0}}
)");
  auto& script = ScriptOf<Level3013CellManager>();
  // Choice 1 is right, but the proof has not been clicked, so it plays the prompt and wins
  // nothing.
  script.OnOptionClick(1);
  script.OnProofClick();
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10);
  EXPECT_FLOAT_EQ(Turn("Front"), 10);
  EXPECT_FLOAT_EQ(Turn("Behind"), 10);
  script.OnOptionClick(0);
  EXPECT_TRUE(Failed());
  script.OnOptionClick(1);
  // Playing is set again so that the game state cannot be what holds back the second right choice;
  // the script itself has to remember that it has won.
  StartedGameManager().SetState(GameState::Playing);
  script.OnOptionClick(1);
  EXPECT_EQ(successes, 1);
}

TEST_F(ProofLevelTest, ATypedAnswerCountsOnlyWithItsProofsAndAWrongOneStartsAgain) {
  Show(R"(
Level:
  anchor: fill
  Level106CellManager: {questionStepSize: 1, answer: "Tulip", proofCount: 2, showYourProofTransitions: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
)");
  auto& script = ScriptOf<Level106CellManager>();
  // Neither call may fail or prompt: the turn of 10 read further down leaves room for one prompt
  // only, the one for the early right answer.
  script.NextStepWithValues({});
  script.NextStepWithValues({"Tulip", "Rose"});
  EXPECT_FALSE(Failed()) << "no value, or more than one, says nothing";
  // Two proofs are needed, numbered 0 and 1. Proof 7 is out of range and must not stand in for the
  // missing one.
  script.CompleteProof(0);
  script.CompleteProof(7);
  script.NextStepWithValues({"Tulip"});
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10);
  // The wrong answer fails although proof 1 is still missing, so a mismatch is judged before the
  // proofs are.
  script.NextStepWithValues({"tulip"});
  EXPECT_TRUE(Failed()) << "the answer is matched exactly";
  // Proof 0 is not completed again, so what was found before the failure still counts afterwards.
  script.CompleteProof(1);
  script.NextStepWithValues({"Tulip"});
  EXPECT_EQ(successes, 1);
}

TEST_F(ProofLevelTest, ATypedPasswordShowsTheProofPromptUntilEveryProofIsFoundAndThenWinsOnce) {
  Show(R"(
Level:
  anchor: fill
  Level98CellManager: {questionStepSize: 1, answer: "Moth", proofCount: 2, showYourProofTransitions: Prompt, inputField: Input}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    Input: {size: [300, 80], TextField: {display: Line}, children: {Line: {anchor: fill, Text: {}}}}
)");
  auto& script = ScriptOf<Level98CellManager>();
  auto& input = Named("Input").Get<TextField>();
  input.SetText("Moth");
  // Proofs may come in any order, here 1 before 0, and the negative index is ignored, which leaves
  // one of two found.
  script.CompleteProof(1);
  script.CompleteProof(-1);
  script.CheckPassword();
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10) << "a proof is missing";
  EXPECT_EQ(successes, 0);
  input.SetText("Moths");
  script.CheckPassword();
  EXPECT_TRUE(Failed());
  script.CompleteProof(0);
  input.SetText("Moth");
  script.CheckPassword();
  EXPECT_EQ(successes, 1);
  // A wrong password after the win must neither fail nor prompt, so the turn stays at the 10 from
  // the first attempt.
  input.SetText("Wasp");
  script.CheckPassword();
  EXPECT_FALSE(Failed()) << "once won, answers do nothing";
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10);
}

TEST_F(ProofLevelTest, APasswordWithoutProofsWinsAtOnce) {
  // With proofCount left out no proof is asked for, so the first right password wins without any
  // call to CompleteProof.
  Show(R"(
Level:
  anchor: fill
  Level98CellManager: {answer: "Moth", inputField: Input}
  children:
    Input: {size: [300, 80], TextField: {display: Line}, children: {Line: {anchor: fill, Text: {}}}}
)");
  Named("Input").Get<TextField>().SetText("Moth");
  Call("CheckPassword");
  EXPECT_EQ(successes, 1);
}

TEST_F(ProofLevelTest, TheFourthSeriesChoicesSettleBeforeTheyCount) {
  for (const auto& [script, choose] :
       {std::pair{"Level3033CellManager", "FoundJuicyHamberger"}, std::pair{"Level3036CellManager", "FindEater"},
        std::pair{"Level3056CellManager", "FoundRichest"}, std::pair{"Level3061CellManager", "FoundCheater"}}) {
    SceneObject& canvas = Show(Format(R"(
Level:
  anchor: fill
  {0}: {{questionStepSize: 2, showProofTransition: Prompt}}
  children:
    Prompt: {{plays: {{turn: Prompt, by: 10, in: 0}}}}
)",
                                      script));
    // Two steps fill the needed count, yet the choice right after them still plays the prompt. In
    // all four scripts 1 is the right choice and 0 a wrong one.
    Call("StepCounter");
    Call("StepCounter");
    Call(choose, {1});
    Step();
    EXPECT_FLOAT_EQ(Turn("Prompt"), 10) << script << ": the last step settles for half a second";
    RunFor(0.6);
    Call(choose, {0});
    EXPECT_TRUE(Failed()) << script;
    Call(choose, {1});
    EXPECT_EQ(successes, 1) << script;
    canvas.Destroy();
    Step();
    successes = 0;
    StartedGameManager().SetState(GameState::Playing);
  }
}

TEST_F(ProofLevelTest, TheContactThatReachesTheThresholdCompletesTheProofOnce) {
  Show(R"(
Level:
  anchor: fill
  Level3037CellManager: {maxCollideNumber: 3, finalTransitions: Ending, showProofTransition: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    Ending: {plays: {turn: Ending, by: 10, in: 0}}
    Fork: {tag: Player}
    Pie: {tag: Target}
)");
  auto& script = ScriptOf<Level3037CellManager>();
  script.NextStepWithInteraction({H("Fork")}) /* not a pair */;
  // Two pairs stay below the threshold of 3, and the single handle before them added nothing, so
  // the choice only prompts.
  script.NextStepWithInteraction({H("Fork"), H("Pie")});
  script.NextStepWithInteraction({H("Fork"), H("Pie")});
  Call("FindEater", {1});
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10);
  EXPECT_FALSE(script.AreStepsDone());
  // The third pair completes the proof and the fourth changes nothing: the counter stays at 3,
  // unlike in Level3150CellManager, where it runs past its threshold.
  script.NextStepWithInteraction({H("Fork"), H("Pie")});
  script.NextStepWithInteraction({H("Fork"), H("Pie")});
  Step();
  EXPECT_FLOAT_EQ(Turn("Ending"), 10) << "the ending plays once";
  EXPECT_EQ(script.TargetCounter(), 3);
  Call("FindEater", {1});
  EXPECT_EQ(successes, 1);
}

TEST_F(ProofLevelTest, EachMarkedCupUnderTheLensCountsOnce) {
  Show(R"(
Level:
  anchor: fill
  Level3092CellManager: {questionStepSize: 2, showProofTransition: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    Lens: {tag: Player}
    Red: {tag: Target, Level3092CupId: {}, children: {UnderRed: {plays: {turn: UnderRed, by: 10, in: 0}}}}
    Blue: {tag: Target, Level3092CupId: {}}
)");
  // Red touched twice counts once. Blue has the marker but no child to reveal, and still brings
  // the count to 2, so the marker alone decides.
  auto& script = ScriptOf<Level3092CellManager>();
  script.NextStepWithInteraction({H("Lens"), H("Red")});
  script.NextStepWithInteraction({H("Lens"), H("Red")});
  EXPECT_EQ(script.StepCounter(), 1);
  script.NextStepWithInteraction({H("Lens"), H("Blue")});
  EXPECT_TRUE(script.AreStepsDone());
  Call("FindCup", {1});
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace quorbit
