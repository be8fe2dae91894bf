/*
 * Plays the who-is-lying levels from small scenes, mostly by calling their methods directly and
 * letting time run. The level scripts keep proofs and verdicts, while the keypad, switches and
 * belongings are separate components that report to a WhoIsLyingCellManager named in their scene.
 * Results are read from positions, tints, texts and the rotation of objects turned by transitions.
 * A relative turn adds up on each replay, so it also tells how often something played. Delays are
 * tested from both sides, with one look before the time is up and one after it.
 */
#include "game/levels/lying/lying_levels.h"

#include "engine/input/draggable.h"
#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

// A level in play, with the who-is-lying levels' own ways of looking at it.
class LyingLevelTest : public LevelInPlayTest {
 protected:
  // How often the "find the proof first" transition has played: it turns by 10 each time.
  static float ProofAsked() { return Named("AskProof").rotation / 10; }
  // Clicks the component without going through a pointer, so it makes no difference that PickA and
  // PickB are given no positions of their own.
  static void Tap(std::string_view button) { Named(button).Get<Button>().Click(); }
  static float Alpha(std::string_view image) { return Named(image).Get<Image>().tint.a; }
  // The keypad's four places, each followed by a dot.
  static std::string Lock() {
    // The dots keep empty places visible: an empty lock reads "....", and one holding only 3 and 1
    // reads "3.1..".
    std::string lock;
    for (const char* name : {"T0", "T1", "T2", "T3"}) lock += Named(name).Get<Text>().text + ".";
    return lock;
  }
};

// Two players with an arrow each; the dart hangs at x 0 over a board 600 wide, the cursor sweeps 10 a frame.
constexpr std::string_view kDarts = R"(
Level:
  anchor: fill
  Level3158CellManager:
    proofCount: 2
    showYourProof: AskProof
    cursorTransform: Cursor
    dartTransform: Dart
    cursorStart: -300
    cursorEnd: 300
    arrows: [ArrowA, ArrowB]
    options: [PickA, PickB]
    cursorSpeed: 600
  children:
    AskProof: {plays: {turn: AskProof, by: 10, in: 0}}
    Cursor: {at: [0, 300]}
    Dart: {at: [0, 200]}
    ArrowA: {at: [-200, -500]}
    ArrowB: {at: [200, -500]}
    PickA: {size: 150, Button: {}}
    PickB: {size: 150, Button: {}}
)";

TEST_F(LyingLevelTest, TheCursorTurnsAtTheEndsAndStandsStillWhileAnArrowFlies) {
  Show(kDarts);
  auto& script = Named("Level").Get<Level3158CellManager>();
  ASSERT_TRUE(script.IsCursorGoingRight());
  // One frame adds 10, so 295 becomes 305. The overshoot past 300 is kept rather than clamped, and
  // the direction flips for the next frame, which leads back to 295.
  Named("Cursor").position.x = 295;
  Step();
  EXPECT_NEAR(Named("Cursor").position.x, 305, 0.01);
  EXPECT_FALSE(script.IsCursorGoingRight()) << "past the end: back it goes";
  Step();
  EXPECT_NEAR(Named("Cursor").position.x, 295, 0.01);

  // The arrow lands at the cursor's x and the dart's height, here 295 and 200. The flight ends
  // somewhere between 0.3 and 0.6 seconds, and the cursor stays put until then.
  script.ThrowToDart(1);
  EXPECT_TRUE(script.IsArrowMoving());
  RunFor(0.3);
  EXPECT_NEAR(Named("Cursor").position.x, 295, 0.01);
  RunFor(0.3);
  EXPECT_FALSE(script.IsArrowMoving());
  EXPECT_NEAR(Named("ArrowB").position.x, 295, 0.01);
  EXPECT_NEAR(Named("ArrowB").position.y, 200, 0.01);
  // The direction from before the throw still holds, so the cursor goes on to the left.
  Step();
  EXPECT_LT(Named("Cursor").position.x, 295);
}

TEST_F(LyingLevelTest, TheClosestArrowIsTheRightOptionAndATieGoesToTheLowerIndex) {
  Show(kDarts);
  auto& script = Named("Level").Get<Level3158CellManager>();
  // Placing the cursor right before the throw fixes the landing point: ArrowB comes down at 100,
  // which is 100 away from the dart at 0.
  Named("Cursor").position.x = 100;
  script.ThrowToDart(1);
  RunFor(0.6);
  Tap("PickB");
  Step();
  Tap("PickA");
  Step();
  EXPECT_FLOAT_EQ(ProofAsked(), 2) << "one throw of two: every verdict asks for the proof";

  // The other side of the dart at the same distance: -100 also gives an offset of 100, so the tie
  // is exact and index 0 makes PickA the right button.
  Named("Cursor").position.x = -100;
  script.ThrowToDart(0);
  RunFor(0.6);
  EXPECT_EQ(script.ClosestArrow(), 0);
  EXPECT_EQ(script.Offsets(), (std::vector<float>{100, 100}));
  // Both throws are done, so a wrong pick now fails instead of asking for the proof. It does not
  // end the level, and PickA can still win.
  Tap("PickB");
  Step(2);
  EXPECT_TRUE(FailureShown());
  EXPECT_EQ(successes, 0);
  Tap("PickA");
  Step();
  EXPECT_EQ(successes, 1);
}

TEST_F(LyingLevelTest, TheLatestThrowDecidesAndTheDistancesDoNotPileUp) {
  Show(kDarts);
  auto& script = Named("Level").Get<Level3158CellManager>();
  // The offsets after these two throws are 40 and 150, which makes arrow 0 the closest.
  Named("Cursor").position.x = -40;
  script.ThrowToDart(0);
  RunFor(0.6);
  Named("Cursor").position.x = 150;
  script.ThrowToDart(1);
  RunFor(0.6);
  ASSERT_EQ(script.ClosestArrow(), 0);
  // Throwing arrow 1 again replaces its 150 with 10. Had the distances been added up, it would
  // stand at 160 and arrow 0 would still lead.
  Named("Cursor").position.x = 10;
  script.ThrowToDart(1);
  RunFor(0.6);
  EXPECT_EQ(script.ClosestArrow(), 1);
  EXPECT_EQ(script.Offsets(), (std::vector<float>{40, 10}));
  // With two arrows, only 0 and 1 are valid; an index past the end or below zero starts no flight.
  script.ThrowToDart(2);
  script.ThrowToDart(-1);
  EXPECT_FALSE(script.IsArrowMoving()) << "no such arrow";
  Tap("PickB");
  Step();
  EXPECT_EQ(successes, 1);
}

// The vampire shows after two steps; the level needs three, so the steps alone never win.
TEST_F(LyingLevelTest, TheCulpritIsRevealedByTheCountAndThenWinsAtOnce) {
  Show(R"(
Level:
  anchor: fill
  Level3002CellManager: {questionStepSize: 3, stepToAnimation: 2, vampireTransition: Reveal, showYourProof: AskProof}
  children:
    AskProof: {plays: {turn: AskProof, by: 10, in: 0}}
    Reveal: {plays: {turn: Reveal, by: 10, in: 0}, children: {Cape: {plays: {turn: Cape, by: 10, in: 0}}}}
)");
  auto& script = Named("Level").Get<Level3002CellManager>();
  script.NextStep();
  Step();
  // Before the reveal a right and a wrong verdict are treated alike: each plays the request for
  // the proof, hence the count of 2.
  script.Correct();
  script.WrongAnswer();
  Step();
  EXPECT_FLOAT_EQ(ProofAsked(), 2);
  EXPECT_FALSE(script.IsRevealed());

  // This is the second step, which reaches stepToAnimation but stays one short of
  // questionStepSize, so the reveal comes without a win.
  script.NextStep();
  Step(2);
  EXPECT_TRUE(script.IsRevealed());
  EXPECT_FLOAT_EQ(Named("Reveal").rotation, 10);
  EXPECT_FLOAT_EQ(Named("Cape").rotation, 10) << "the whole set plays";
  script.WrongAnswer();
  Step(2);
  EXPECT_TRUE(FailureShown());
  // The failure sets the step count back to zero, but the reveal is remembered separately. That is
  // why Correct can win below with no steps counted.
  EXPECT_EQ(script.StepSize(), 0);
  Step();
  EXPECT_FLOAT_EQ(Named("Reveal").rotation, 10) << "once only, though the count starts again";
  script.Correct();
  Step();
  EXPECT_EQ(successes, 1);
}

// The keypad sits below the level it reports to. Its spheres, texts and code digits are matched by
// index, so the three lists must keep the same order and length. Open turns when the code has been
// accepted.
constexpr std::string_view kKeypad = R"(
Level:
  anchor: fill
  WhoIsLyingCellManager: {showYourProof: AskProof}
  children:
    AskProof: {plays: {turn: AskProof, by: 10, in: 0}}
    Open: {plays: {turn: Open, by: 10, in: 0}}
    Message: {size: [400, 100], Text: {}}
    S0: {Image: {}}
    S1: {Image: {}}
    S2: {Image: {}}
    S3: {Image: {}}
    T0: {size: 100, Text: {}}
    T1: {size: 100, Text: {}}
    T2: {size: 100, Text: {}}
    T3: {size: 100, Text: {}}
    Keypad:
      Level3210CellManager:
        lockSphere: [S0, S1, S2, S3]
        lockText: [T0, T1, T2, T3]
        controlPass: [3, 1, 4, 2]
        message: Message
        lyingCellManager: Level
        finalTransitions: Open
)";

TEST_F(LyingLevelTest, TheRightCodeIsTheProofAndClosesTheKeypad) {
  Show(kKeypad);
  auto& keypad = Named("Keypad").Get<Level3210CellManager>();
  auto& level = Named("Level").Get<WhoIsLyingCellManager>();
  // Each digit hides the sphere of its place: after three digits S2 is gone and S3 still waits.
  for (int digit : {3, 1, 4}) keypad.NumberButtonClick(digit);
  EXPECT_FALSE(Named("S2").Get<Image>().IsEnabled());
  EXPECT_TRUE(Named("S3").Get<Image>().IsEnabled());
  EXPECT_FALSE(level.AreProofsComplete());
  keypad.NumberButtonClick(2);
  Step();
  EXPECT_EQ(Named("Message").Get<Text>().text, "Success");
  EXPECT_TRUE(level.AreProofsComplete());
  EXPECT_FLOAT_EQ(Named("Open").rotation, 10);

  keypad.NumberButtonClick(7);
  EXPECT_EQ(Lock(), "3.1.4.2.") << "presses after the code change nothing";
  level.CorrectAnswer();
  Step();
  EXPECT_EQ(successes, 1);
}

TEST_F(LyingLevelTest, AWrongCodeFailsAndEmptiesTheLockHalfASecondLater) {
  Show(kKeypad);
  auto& keypad = Named("Keypad").Get<Level3210CellManager>();
  // The fourth digit triggers the check, and only that digit is wrong: 9 in place of 2.
  for (int digit : {3, 1, 4, 9}) keypad.NumberButtonClick(digit);
  Step(2);
  EXPECT_EQ(Named("Message").Get<Text>().text, "Wrong");
  EXPECT_TRUE(FailureShown());
  EXPECT_FALSE(Named("Level").Get<WhoIsLyingCellManager>().AreProofsComplete());
  // The index is back at the start at once, although the four digits are still displayed. An index
  // of 0 therefore does not mean that the lock is empty.
  EXPECT_EQ(keypad.TextIndex(), 0);

  keypad.NumberButtonClick(3);
  RunFor(0.3);
  EXPECT_EQ(Lock(), "3.1.4.9.") << "the wrong code stays in sight, and takes no digit meanwhile";
  RunFor(0.3);
  EXPECT_EQ(Lock(), "....");
  EXPECT_TRUE(Named("S3").Get<Image>().IsEnabled());
  // A failed attempt leaves the keypad usable, so the right code is still accepted once the lock
  // has been emptied.
  for (int digit : {3, 1, 4, 2}) keypad.NumberButtonClick(digit);
  EXPECT_TRUE(keypad.IsComplete());
}

// Each switch is turned to 10 when switched on and back to 0 when switched off.
constexpr std::string_view kSwitches = R"(
Level:
  anchor: fill
  WhoIsLyingCellManager: {proofCount: 2}
  children:
    Final: {plays: {turn: Final, by: 10, in: 0}}
    Lamp1: {Image: {tint: "#FFFFFF00"}}
    Lamp2: {Image: {tint: "#FFFFFF00"}}
    Water: {Image: {tint: "#FFFFFF00"}}
    On0: {plays: {turn: Switch0, to: 10, in: 0}}
    On1: {plays: {turn: Switch1, to: 10, in: 0}}
    Off0: {plays: {turn: Switch0, to: 0, in: 0}}
    Off1: {plays: {turn: Switch1, to: 0, in: 0}}
    Switch0: {}
    Switch1: {}
    Switches:
      Level129CellManager:
        whoIsLyingCellManager: Level
        light_1: Lamp1
        light_2: Lamp2
        water: Water
        finalTransition: Final
        openSwitch: [On0, On1]
        closeSwitch: [Off0, Off1]
)";

TEST_F(LyingLevelTest, TheFirstSwitchPressedIsTheLightAndTheOtherTheWater) {
  Show(kSwitches);
  auto& switches = Named("Switches").Get<Level129CellManager>();
  // The roles follow the order of pressing, not the index: switch 1 comes first here and so
  // becomes the light, which brings up both lamps.
  switches.ButtonOnClick(1);
  RunFor(0.8);
  EXPECT_EQ(switches.LightIndex(), 1);
  EXPECT_FLOAT_EQ(Alpha("Lamp1"), 1);
  EXPECT_FLOAT_EQ(Alpha("Lamp2"), 1);
  EXPECT_FLOAT_EQ(Alpha("Water"), 0);
  EXPECT_FLOAT_EQ(Named("Final").rotation, 0) << "the light is no water";

  switches.ButtonOnClick(0);
  // The final transition waits for a time between 0.7 and 0.8 seconds after the water is switched
  // on, so it is looked for just before and just after.
  RunFor(0.7);
  EXPECT_FLOAT_EQ(Named("Final").rotation, 0);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(Named("Final").rotation, 10);
  EXPECT_FLOAT_EQ(Alpha("Water"), 1);
  EXPECT_FLOAT_EQ(Alpha("Lamp1"), 0) << "the water puts the light out";
  EXPECT_TRUE(switches.IsOn(0));
  // Nobody pressed switch 1 again. Turning on the water switched it off and played its closing
  // transition, which is why its rotation is back at 0.
  EXPECT_FALSE(switches.IsOn(1));
  EXPECT_FLOAT_EQ(Named("Switch0").rotation, 10);
  EXPECT_FLOAT_EQ(Named("Switch1").rotation, 0);
  EXPECT_TRUE(Named("Level").Get<WhoIsLyingCellManager>().AreProofsComplete());

  // A second press on the same switch turns it off again, while 2 lies past the last switch and
  // changes nothing.
  switches.ButtonOnClick(0);
  switches.ButtonOnClick(2);
  RunFor(0.8);
  EXPECT_FLOAT_EQ(Alpha("Water"), 0);
  EXPECT_FLOAT_EQ(Named("Switch0").rotation, 0);
  EXPECT_FLOAT_EQ(Named("Final").rotation, 10) << "once only";
}

// The left man's item waits at the left, the right man's at the right; both owners stand in the middle.
constexpr std::string_view kBelongings = R"(
Level:
  anchor: fill
  WhoIsLyingCellManager: {proofCount: 2}
  children:
    Left: {at: [-300, 300], size: 200, BoxCollider: {}}
    Right: {at: [300, 300], size: 200, BoxCollider: {}}
    Placed: {plays: {turn: Placed, by: 10, in: 0}}
    Boot: {at: [-300, -500], size: 100, Image: {}, BoxCollider: {}, Draggable: {}}
    Hat: {at: [300, -500], size: 100, Image: {}, BoxCollider: {}, Draggable: {}}
    Owners:
      Level152CellManager:
        optionControls: Level
        leftMan: Left
        rightMan: Right
        items:
          - {collider: Boot, rectTransform: Boot, image: Boot, target: LeftMan, targetPos: [-300, 250], finalTransitions: Placed}
          - {collider: Hat, rectTransform: Hat, image: Hat, target: RightMan, targetPos: [300, 400], finalTransitions: Placed}
)";

TEST_F(LyingLevelTest, AnItemIsPlacedOnlyOnItsOwnerAndOnlyTheLeftMansItemsAreProofs) {
  Show(kBelongings);
  auto& owners = Named("Owners").Get<Level152CellManager>();
  auto& level = Named("Level").Get<WhoIsLyingCellManager>();
  // The hat belongs to the right man but is dropped inside the left man's box. It becomes the
  // active item and stays so for as long as it finds no owner.
  Named("Hat").position = {-300, 300};
  owners.OnEndDrag(1);
  Step(3);
  EXPECT_EQ(owners.ActiveIndex(), 1) << "on the wrong man it waits";
  // No new OnEndDrag is needed: the waiting item is tested again as frames pass, so moving it onto
  // its owner is enough.
  Named("Hat").position = {300, 300};
  Step();
  EXPECT_EQ(owners.ActiveIndex(), Level152CellManager::kNone);
  // Once placed, the hat glides to its targetPos at height 400 and fades out, and it can no longer
  // be dragged.
  RunFor(0.6);
  EXPECT_NEAR(Named("Hat").position.y, 400, 0.01);
  EXPECT_NEAR(Alpha("Hat"), 0, 0.01);
  EXPECT_FALSE(Named("Hat").Get<Draggable>().IsEnabled());
  EXPECT_FLOAT_EQ(Named("Placed").rotation, 10);

  owners.OnEndDrag(1);
  EXPECT_EQ(owners.ActiveIndex(), Level152CellManager::kNone) << "placed once";
  // There are only items 0 and 1, so this index must leave no item active.
  owners.OnEndDrag(5);
  EXPECT_EQ(owners.ActiveIndex(), Level152CellManager::kNone);
  // Overlapping a corner is enough. With boxes centred on their positions, the boot covers x -250
  // to -150 and the left man's box -400 to -200, so they share 50 in x, and likewise 50 in y.
  Named("Boot").position = {-200, 200};
  owners.OnEndDrag(0);
  Step();
  EXPECT_FALSE(level.AreProofsComplete()) << "the right man's hat proved nothing";
  // Two proofs are needed. The boot gave one and this call gives the other; had the hat counted as
  // well, the check above would already have been true.
  level.CompleteProof(1);
  EXPECT_TRUE(level.AreProofsComplete()) << "the boot did";
}

}  // namespace
}  // namespace quorbit
