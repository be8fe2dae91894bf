/*
 * Plays five scenes built around things the player handles: a flashlight, rockets, a ballot paper,
 * a kettle and hidden objects. Tests move the props by scripted drags, bring about single contacts
 * with Touch, or call a script's handlers directly where the exact order matters. Delayed effects
 * are checked by letting time run to either side of the delay. Results are read from the turns of
 * the objects, the win count and the failure check, and most scenes are then poked once more to
 * show that a win is final.
 */
#include "game/levels/props/prop_levels.h"

#include "game/levels/drag_upper.h"
#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

// Every transition in these scenes turns its own object, so that a turn tells which played and how often; a picture
// turns to 10 to show and back to 0 to hide.
class PropLevelTest : public LevelInPlayTest {};

// Places and pictures are paired by their position in the lists, so R1 lights P1. Crumb has a
// collider but is in no list, and Off has no collider at all, which makes it a spot to move the
// torch away to.
constexpr std::string_view kFlashlight = R"(
Level:
  size: 1400
  Level3060CellManager: {}
  children:
    R0: {at: [-400, 300], size: 200, BoxCollider: {}}
    R1: {at: [0, 300], size: 200, BoxCollider: {}}
    R2: {at: [400, 300], size: 200, BoxCollider: {}}
    Crumb: {at: [0, -300], size: 100, BoxCollider: {}}
    Off: {at: [600, -600]}
    P0: {plays: [[{turn: P0, to: 10, in: 0}], [{turn: P0, to: 0, in: 0}]]}
    P1: {plays: [[{turn: P1, to: 10, in: 0}], [{turn: P1, to: 0, in: 0}]]}
    P2: {plays: [[{turn: P2, to: 10, in: 0}], [{turn: P2, to: 0, in: 0}]]}
    Light: {plays: [[{turn: Light, to: 10, in: 0}], [{turn: Light, to: 0, in: 0}]]}
    Torch:
      at: [600, -600]
      size: 80
      Panel: {}
      Draggable: {onBegin: Torch.OnDragBegin, onEnd: Torch.OnDragEnd}
      Level3060FlashLight: {cellManager: Level, hiddenImages: [P0, P1, P2], colliders: [R0, R1, R2], light: Light, parentDragObject: Torch, correctColliderIndex: ${right}}
      Rigidbody: {}
      BoxCollider: {}
)";

std::string Flashlight(int right) {
  std::string yaml(kFlashlight);
  // The marker is eight characters long, so Flashlight(2) yields "correctColliderIndex: 2" with
  // the closing brace kept. Plain replacement lets the scene keep single braces, which Format
  // would need doubled. If the marker were missing from the text, replace would throw
  // std::out_of_range.
  yaml.replace(yaml.find("${right}"), 8, std::to_string(right));
  return yaml;
}

TEST_F(PropLevelTest, ASweepOfTheLightShowsOnlyThePlaceItEndsOnAndWinsThereOnce) {
  Show(Flashlight(2));
  Play("drag Torch to R2 via R0 R1");
  EXPECT_FLOAT_EQ(Turn("P0"), 0);
  EXPECT_FLOAT_EQ(Turn("P1"), 0) << "a place left for another is hidden";
  EXPECT_FLOAT_EQ(Turn("P2"), 10);
  EXPECT_FALSE(Named("Torch").Get<Draggable>().IsEnabled()) << "the right place locks the flashlight";
  RunFor(1);
  EXPECT_EQ(successes, 1);
  // The torch can no longer be dragged, so the contacts are made directly: away from the right
  // place and onto it again. The second arrival must not start another win.
  Touch("Torch", "Off");
  Touch("Torch", "R2");
  RunFor(1);
  EXPECT_EQ(successes, 1);
}

TEST_F(PropLevelTest, TheRightPlaceWinsThreeQuartersOfASecondAfterTheLightReachesIt) {
  Show(Flashlight(1));
  auto& torch = Named("Torch").Get<Level3060FlashLight>();
  // The drag handlers are called by hand so that contacts can be placed exactly before, during and
  // after a drag.
  torch.OnDragBegin();
  Touch("Torch", "Crumb");
  EXPECT_EQ(torch.ActiveColliderIndex(), -1) << "no place, nothing lit";
  torch.OnDragEnd();
  Step();
  EXPECT_FLOAT_EQ(Turn("Light"), 0) << "let go in the dark, the light goes off";
  Touch("Torch", "R0");
  torch.OnDragBegin();
  Step();
  EXPECT_FLOAT_EQ(Turn("P0"), 0) << "a new drag hides what was lit";
  Touch("Torch", "R1");
  EXPECT_FLOAT_EQ(Turn("P1"), 10);
  // 0.65 s is still short of the 0.75 s delay; the further 0.2 s makes 0.85 s and passes it.
  RunFor(0.65);
  EXPECT_EQ(successes, 0);
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
}

// Only Rocket0 has an effect, so the turn of Fire shows that waking plays the rocket's own list,
// while the others wake without one.
constexpr std::string_view kRockets = R"(
Level:
  size: 1400
  Level3062CellManager: {showYourProofText: Prompt}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    Fire: {plays: {turn: Fire, by: 10, in: 0}}
    Rocket0: {at: [-400, 0], size: 100, Panel: {}, Draggable: {onBegin: Rocket0.OnDragBegin, onEnd: Rocket0.OnDragEnd}, Level3062Rocket: {rocketIndex: 0, cellManager: Level, effects: [Fire]}}
    Rocket1: {at: [0, 0], size: 100, Panel: {}, Draggable: {onBegin: Rocket1.OnDragBegin, onEnd: Rocket1.OnDragEnd}, Level3062Rocket: {rocketIndex: 1, cellManager: Level}}
    Rocket2: {at: [400, 0], size: 100, Panel: {}, Draggable: {onBegin: Rocket2.OnDragBegin, onEnd: Rocket2.OnDragEnd}, Level3062Rocket: {rocketIndex: 2, cellManager: Level}}
)";

TEST_F(PropLevelTest, OnlyALongShakeWakesARocketAndOnlyWithAllThreeAwakeDoesAnAnswerCount) {
  Show(kRockets);
  auto& level = Named("Level").Get<Level3062CellManager>();
  auto& rocket = Named("Rocket0").Get<Level3062Rocket>();
  // A drag of 40 leaves the rocket asleep, and the drags of 300 below wake it.
  Play("press Rocket0\nmove by 0 40\nrelease");
  EXPECT_FALSE(rocket.IsActivated()) << "a short drag";
  Play("drag Rocket0 by 0 300\ndrag Rocket1 by 0 300");
  EXPECT_TRUE(rocket.IsActivated());
  EXPECT_FLOAT_EQ(Turn("Fire"), 10);
  // The rocket hovers, so its place is known only within a margin: up to 12.5 above or below the
  // start, and 2.6 to either side.
  EXPECT_NEAR(Named("Rocket0").position.y, 0, 12.5) << "back where it started, hovering";
  EXPECT_NEAR(Named("Rocket0").position.x, -400, 2.6);
  EXPECT_FALSE(Named("Rocket0").Get<Draggable>().IsInteractable());
  // Three frames later the height must differ, which tells hovering from merely standing near the
  // start.
  const float y = Named("Rocket0").position.y;
  Step(3);
  EXPECT_NE(Named("Rocket0").position.y, y);

  level.OnOptionSelected(2);
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10) << "two of three awake";
  level.OnProofFound(7) /* no such rocket */;
  // With the third rocket awake the same option that prompted before is now the right answer.
  Play("drag Rocket2 by 0 300");
  level.OnOptionSelected(0);
  EXPECT_TRUE(Failed());
  level.OnOptionSelected(2);
  EXPECT_EQ(successes, 1);
  level.OnOptionSelected(1);
  EXPECT_FALSE(Failed()) << "once won, answers do nothing";
}

// Signs, stamps and boxes belong together by list position: index 1 is SignB, StampB and BoxB.
// First transitions turn by 10 and second ones by 100, so a sum tells which have played: 10 the
// first, 100 the second, 110 both.
constexpr std::string_view kBallot = R"(
Level:
  size: 1400
  BaseCellManager: {questionStepSize: 2}
  children:
    SignA: {plays: [[{turn: SignA, by: 10, in: 0}], [{turn: SignA, by: 100, in: 0}]]}
    SignB: {plays: [[{turn: SignB, by: 10, in: 0}], [{turn: SignB, by: 100, in: 0}]]}
    BoxA: {at: [-400, 500], size: 200, BoxCollider: {}}
    BoxB: {at: [400, 500], size: 200, BoxCollider: {}}
    StampA: {at: [-400, -500], size: 100, Panel: {}, DragUpper: {}, Rigidbody: {}, BoxCollider: {}, plays: [[{turn: StampA, by: 10, in: 0}], [{turn: StampA, by: 100, in: 0}]]}
    StampB: {at: [400, -500], size: 100, Panel: {}, DragUpper: {}, Rigidbody: {}, BoxCollider: {}, plays: [[{turn: StampB, by: 10, in: 0}], [{turn: StampB, by: 100, in: 0}]]}
    # The paper starts before its drag does.
    Paper:
      size: 150
      Panel: {}
      Level3064Paper: {partySigns: [SignA, SignB], stamps: [StampA, StampB], boxes: [BoxA, BoxB]}
      DragUpper: {}
      Rigidbody: {}
      BoxCollider: {}
      plays: {turn: Paper, by: 10, in: 0}
)";

TEST_F(PropLevelTest, TheBallotMustBeStampedBeforeItCanBePostedAndOnlyItsOwnBoxWins) {
  Show(kBallot);
  auto& paper = Named("Paper").Get<Level3064Paper>();
  Play("drag Paper to BoxB");
  EXPECT_FLOAT_EQ(Named("Paper").position.y, 0) << "an unstamped paper stays put";
  // The contact is forced, since the paper cannot be dragged yet. Even the box that wins later
  // does nothing while the vote is -1.
  Touch("Paper", "BoxB");
  EXPECT_EQ(paper.GivenVote(), -1) << "before the vote only the stamps count";
  // The paper goes back to the middle, where the stamp is about to be dragged.
  Named("Paper").position = {0, 0};
  Step(2);

  // StampB has index 1, so the vote becomes 1, its sign appears and the other stamp can no longer
  // be used.
  Play("drag StampB to Paper");
  EXPECT_EQ(paper.GivenVote(), 1);
  EXPECT_FLOAT_EQ(Turn("SignB"), 10);
  EXPECT_FALSE(Named("StampA").Get<DragUpper>().IsInteractable());
  RunFor(0.6);
  EXPECT_FLOAT_EQ(Turn("StampB"), 110) << "stamped, then taken away";
  // The stamp that was not chosen plays only its second transition, so it is taken away without
  // ever having stamped.
  EXPECT_FLOAT_EQ(Turn("StampA"), 100);
  EXPECT_EQ(successes, 0);

  // The wrong box fails but does not lock the paper, which can be dragged on to its own box.
  // Posting it there adds the sign's second transition: 10 + 100 = 110.
  Play("drag Paper to BoxA");
  EXPECT_TRUE(Failed());
  Play("drag Paper to BoxB");
  EXPECT_FLOAT_EQ(Turn("Paper"), 10);
  EXPECT_FLOAT_EQ(Turn("SignB"), 110);
  EXPECT_EQ(successes, 1);
  Touch("Paper", "BoxA");
  EXPECT_FALSE(Failed()) << "once posted, nothing more";
}

TEST_F(PropLevelTest, TheFilledKettleEndsTheLevelOnceASecondLater) {
  // The kettle's three transitions turn by 1, 10 and 100, so each digit of the sum counts the
  // plays of one of them.
  Show(R"(
Level:
  size: 1400
  Level3099CellManager: {EmptyKettle: Cup, Woman: Woman, WomanWoke: Woke, Water: Water, Kettle: Kettle}
  children:
    Cup: {plays: {turn: Cup, by: 10, in: 0}}
    Woman: {plays: {turn: Woman, by: 10, in: 0}}
    Woke: {plays: {turn: Woke, by: 10, in: 0}}
    Water: {plays: {turn: Water, by: 10, in: 0}}
    Tap: {at: [0, 500], size: 200, BoxCollider: {}}
    Kettle:
      size: 100
      Panel: {}
      DragUpper: {onEnd: Kettle.ReturnStartPosition}
      Rigidbody: {}
      BoxCollider: {}
      Level3099Kettle: {cellManager: Level}
      plays: [[{turn: Kettle, by: 1, in: 0}], [{turn: Kettle, by: 10, in: 0}], [{turn: Kettle, by: 100, in: 0}]]
)");
  Play("drag Kettle by 300 0");
  EXPECT_FLOAT_EQ(Turn("Kettle"), 100) << "let go, it goes back";
  // 111 is the 100 from the earlier return plus 1 and 10, so reaching the tap plays the first two
  // transitions once each.
  Touch("Kettle", "Tap");
  EXPECT_FLOAT_EQ(Turn("Kettle"), 111);
  EXPECT_FLOAT_EQ(Turn("Cup"), 10);
  EXPECT_FALSE(Named("Kettle").Get<DragUpper>().IsInteractable());
  RunFor(0.6);
  EXPECT_FLOAT_EQ(Turn("Woke"), 10);
  EXPECT_EQ(successes, 0);
  // All of this falls between the filling and the win. A second contact with the tap or another
  // return would push the sum past 111 or turn Cup again.
  Touch("Kettle", "Cup");
  Touch("Kettle", "Tap");
  Named("Kettle").Get<Level3099Kettle>().ReturnStartPosition();
  RunFor(0.5);
  EXPECT_EQ(successes, 1);
  EXPECT_FLOAT_EQ(Turn("Cup"), 10) << "once";
  EXPECT_FLOAT_EQ(Turn("Kettle"), 111);
}

TEST_F(PropLevelTest, HiddenThingsShowOneAtATimeAndTheRightOneIsTheProof) {
  Show(R"(
Level:
  anchor: fill
  Level3070CellManager: {showYourProofText: Prompt, hiddenObjects: [H0, H1, H2]}
  children:
    Prompt: {plays: {turn: Prompt, by: 10, in: 0}}
    H0: {plays: [[{turn: H0, by: 10, in: 0}], [{turn: H0, by: 100, in: 0}]]}
    H1: {plays: [[{turn: H1, by: 10, in: 0}], [{turn: H1, by: 100, in: 0}]]}
    H2: {plays: [[{turn: H2, by: 10, in: 0}], [{turn: H2, by: 100, in: 0}]]}
)");
  auto& level = Named("Level").Get<Level3070CellManager>();
  // Nothing has been revealed yet, so the right option only plays the prompt.
  level.OnOptionSelected(2);
  level.OnHiddenObjectClick(0);
  level.OnHiddenObjectClick(2);
  Step();
  EXPECT_FLOAT_EQ(Turn("Prompt"), 10);
  EXPECT_FLOAT_EQ(Turn("H2"), 0) << "a tap while another is shown";
  // The shown object hides itself within 1.6 s, adding 100 to its 10, and only then does another
  // tap count.
  RunFor(1.6);
  EXPECT_FLOAT_EQ(Turn("H0"), 110);
  level.OnHiddenObjectClick(9) /* no such thing */;
  level.OnHiddenObjectClick(2);
  EXPECT_TRUE(level.IsProofRevealed());
  level.OnOptionSelected(1);
  EXPECT_TRUE(Failed());
  // The tap turned H2 by 10 and the right answer turns it by 10 more. Giving the answer again adds
  // nothing, and no long wait follows that would let the hiding add its 100.
  level.OnOptionSelected(2);
  level.OnOptionSelected(2);
  level.OnOptionSelected(0);
  EXPECT_FALSE(Failed()) << "once won, answers do nothing";
  EXPECT_EQ(successes, 1);
  EXPECT_FLOAT_EQ(Turn("H2"), 20) << "the right answer shows it once more, once";
}

}  // namespace
}  // namespace quorbit
