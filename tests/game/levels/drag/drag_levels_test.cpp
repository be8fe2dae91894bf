/*
 * Checks level scripts that react to things being dragged onto others. A test shows one of the
 * scenes below and either plays real drags or hands the script the pair of objects a contact would
 * report, together with the start and end of a drag where the script listens to those. Time is
 * then run in short stretches to pin down when an ending or a win comes. Many tests go on after
 * the win, to show that late contacts neither count nor win again.
 */
#include "game/levels/drag/drag_levels.h"

#include "engine/input/draggable.h"
#include "engine/physics/colliders.h"
#include "game/flow/game_manager.h"
#include "game/levels/drag/delivery_levels.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

// A level in play whose wins are counted. Every transition in these scenes turns its own object by 10, so that a
// turn tells which played and how often.
class DragLevelTest : public DriverTest {
 protected:
  DragLevelTest() {
    // Set before subscribing, so the counter hears only changes made during the test. A second win
    // can be told from the first only after the state has been put back to Playing, which some
    // tests do on purpose.
    StartedGameManager().SetState(GameState::Playing);
    GameManager::GameStateChanged().Subscribe([this](GameState state, GameState) {
      if (state == GameState::Success) ++successes;
    });
  }

  static float Turn(std::string_view name) { return Named(name).rotation; }
  static Handle<SceneObject> H(std::string_view name) { return Named(name); }
  // The script is looked up by its type on the named object, and Level is the default because the
  // scenes keep their script there.
  template <class Script>
  static Script& ScriptOf(std::string_view name = "Level") {
    return Named(name).Get<Script>();
  }

  int successes = 0;
};

// With questionStepSize at 9, the five drops of the test never use up the steps, so the ending can
// only hang on the fourth drop. Cloud stands right of the middle and Puff at 0, which matters for
// MoveCloud.
constexpr std::string_view kCloudLevel = R"(
Level:
  anchor: fill
  Level123CellManager: {questionStepSize: 9, finalTransitions: Sun}
  children:
    Sun: {plays: {turn: Sun, by: 10, in: 0}}
    Cloud: {tag: Player, at: [120, 0], plays: {turn: Cloud, by: 10, in: 0}}
    Puff: {tag: Player, plays: {turn: Puff, by: 10, in: 0}}
    Sky: {tag: Target}
)";

TEST_F(DragLevelTest, TheFourthCountedDropStartsTheEndingHalfASecondLaterAndTheFifthDoesNotAgain) {
  Show(kCloudLevel);
  auto& script = ScriptOf<Level123CellManager>();
  script.NextStepWithInteraction({H("Cloud"), H("Puff")}) /* two players: no tag, no count */;
  script.NextStepWithInteraction({H("Cloud")});
  EXPECT_EQ(script.Counter(), 0);
  // Each drop of a Player on the Target plays the thing's own transition, so four drops turn Cloud
  // to 40.
  for (int i = 0; i < 4; ++i) script.NextStepWithInteraction({H("Cloud"), H("Sky")});
  Step();
  EXPECT_FLOAT_EQ(Turn("Cloud"), 40);
  // The ending is still to come after 0.4 seconds and has played after 0.6, which places its start
  // at about half a second.
  RunFor(0.4);
  EXPECT_FLOAT_EQ(Turn("Sun"), 0);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(Turn("Sun"), 10);
  // A fifth drop is counted, but it does not start the ending again, so Sun keeps its 10.
  script.NextStepWithInteraction({H("Puff"), H("Sky")});
  RunFor(1);
  EXPECT_EQ(script.Counter(), 5);
  EXPECT_FLOAT_EQ(Turn("Sun"), 10);
  EXPECT_EQ(successes, 0) << "the level's own transitions end it";

  // The side depends on where the cloud is: from x 120 it goes to 700, while from exactly 0 it
  // goes left to -700.
  script.MoveCloud(H("Cloud"));
  script.MoveCloud(H("Puff")) /* at 0: not right of the middle */;
  RunFor(0.6);
  EXPECT_FLOAT_EQ(Named("Cloud").position.x, 700);
  EXPECT_FLOAT_EQ(Named("Puff").position.x, -700);
}

// Lock and Drawer carry the same tag, so the script can tell them apart only through playerKey and
// targetKey. Lens does not interact with other players, so meeting Key makes no pair.
constexpr std::string_view kKeyLevel = R"(
Level:
  size: 1400
  Level195CellManager: {playerKey: Key, targetKey: Lock, startKeyDrag: KeyHint}
  children:
    KeyHint: {plays: {turn: KeyHint, by: 10, in: 0}}
    Lock: {tag: Target, at: [400, 300], size: 200, Panel: {}, BoxCollider: {}, plays: {turn: Lock, by: 10, in: 0}}
    Drawer: {tag: Target, at: [400, -300], size: 200, Panel: {}, BoxCollider: {}, plays: {turn: Drawer, by: 10, in: 0}}
    Key: {use: draggable, tag: Player, at: [-400, 300], size: 120, Panel: {}, BoxCollider: {}, Rigidbody: {},
          CollisionEnterListener: {interactWithTarget: true}, onBegin: Level.StartDragKey}
    Lens: {use: draggable, tag: Player, at: [-400, -300], size: 120, Panel: {}, BoxCollider: {}, Rigidbody: {},
           CollisionEnterListener: {interactWithTarget: true, interactWithinPlayers: false}}
)";

TEST_F(DragLevelTest, TheKeyCountsOnlyOnItsLockAndNothingElseDoes) {
  Show(kKeyLevel);
  // Two wrong pairs, both of a Player and a Target: neither may play the transition of the target
  // it meets.
  Play("drag Key to Drawer\ndrag Lens to Lock");
  EXPECT_FLOAT_EQ(Turn("Drawer"), 0) << "the key on anything but its lock";
  EXPECT_FLOAT_EQ(Turn("Lock"), 0) << "anything else on the lock";
  // Lens is first lifted from y 300 to 600, clear of Lock, which ends at 400. Going straight down
  // to Drawer it then crosses Lock once more, and Lock still shows only the turn that Key gave it.
  Play("drag Lens by 0 300\ndrag Key to Lock\ndrag Lens to Drawer");
  EXPECT_FLOAT_EQ(Turn("Drawer"), 10);
  EXPECT_FLOAT_EQ(Turn("Lock"), 10);
  EXPECT_FLOAT_EQ(Turn("KeyHint"), 10) << "the key's hint shows the first time it is dragged only";
}

// Book has two children and Ball only one, so the scene holds both the thing that can show a
// second child and the one that cannot.
constexpr std::string_view kPlacedLevel = R"(
Level:
  anchor: fill
  Level3164CellManager: {questionStepSize: 2, finalTransitions: Done}
  children:
    Done: {plays: {turn: Done, by: 10, in: 0}}
    Shelf: {tag: Target}
    Book: {tag: Player, Draggable: {}, children: {Loose: {}, Placed: {plays: {turn: Placed, by: 10, in: 0}}}}
    Ball: {tag: Player, Draggable: {}, children: {Bare: {plays: {turn: Bare, by: 10, in: 0}}}}
)";

TEST_F(DragLevelTest, APlacedThingLosesItsDragAndShowsItsSecondChildAndTheLastStartsTheEnding) {
  Show(kPlacedLevel);
  auto& script = ScriptOf<Level3164CellManager>();
  script.NextStepWithInteraction({H("Book"), H("Shelf")});
  // Having nothing to play does not keep Ball from counting: it is the second of the two steps,
  // and the ending follows.
  script.NextStepWithInteraction({H("Ball"), H("Shelf")}) /* no second child: plays nothing */;
  Step();
  EXPECT_FLOAT_EQ(Turn("Placed"), 10);
  EXPECT_FLOAT_EQ(Turn("Bare"), 0);
  // The component is removed and not just switched off, so Find gives null and code holding on to
  // the Draggable would be left without it.
  EXPECT_EQ(Named("Book").Find<Draggable>(), nullptr);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(Turn("Done"), 10);
  // Called twice in a row, this reports a single win.
  script.GameSuccess();
  script.GameSuccess();
  EXPECT_EQ(successes, 1);
}

constexpr std::string_view kMovesLevel = R"(
Level:
  anchor: fill
  Level3189CellManager: {questionStepSize: 2}
  children:
    Piece: {tag: Player, Draggable: {}, children: {Glow: {plays: {turn: Glow, by: 10, in: 0}}}}
    Other: {tag: Player, Draggable: {}}
    Slot: {tag: Target, BoxCollider: {}}
)";

TEST_F(DragLevelTest, EveryPairUsesAMoveButOnlyATargetFixesThePiece) {
  Show(kMovesLevel);
  auto& script = ScriptOf<Level3189CellManager>();
  // Two players meeting use up one of the two moves but change nothing on the piece: it keeps its
  // drag and Glow does not play.
  script.NextStepWithInteraction({H("Piece"), H("Other")});
  Step();
  EXPECT_EQ(script.StepSize(), 1);
  EXPECT_NE(Named("Piece").Find<Draggable>(), nullptr);
  EXPECT_FLOAT_EQ(Turn("Glow"), 0);
  // The second move meets a Target, so the piece loses its Draggable, the slot loses its
  // BoxCollider and no other piece can be put there by contact.
  script.NextStepWithInteraction({H("Piece"), H("Slot")});
  Step();
  EXPECT_EQ(Named("Piece").Find<Draggable>(), nullptr);
  EXPECT_EQ(Named("Slot").Find<BoxCollider>(), nullptr);
  EXPECT_FLOAT_EQ(Turn("Glow"), 10);
  EXPECT_EQ(successes, 0) << "the moves running out reports nothing";
  // With both moves spent the pair is ignored: the count stays at 2 and Other can still be
  // dragged.
  script.NextStepWithInteraction({H("Other"), H("Slot")});
  Step();
  EXPECT_EQ(script.StepSize(), 2);
  EXPECT_NE(Named("Other").Find<Draggable>(), nullptr) << "no moves left";
}

TEST_F(DragLevelTest, CountedContactsWinOnceTheWinDurationAfterTheOneThatReachesTheNumber) {
  Show(R"(
Level:
  anchor: fill
  Level3016CellManager: {finalTransitions: Cheer, maxCollideNumber: 2, gameWinDuration: 0.5}
  children:
    Cheer: {plays: {turn: Cheer, by: 10, in: 0}}
    A: {tag: Player}
    B: {tag: Player}
)");
  auto& script = ScriptOf<Level3016CellManager>();
  // Any pair counts here, even two players and in either order, while a single object does not.
  // The second pair reaches maxCollideNumber, finishes the level and plays Cheer.
  script.NextStepWithInteraction({H("A"), H("B")});
  script.NextStepWithInteraction({H("A")});
  EXPECT_EQ(script.TargetCounter(), 1);
  script.NextStepWithInteraction({H("B"), H("A")});
  Step();
  EXPECT_TRUE(script.IsFinished());
  EXPECT_FLOAT_EQ(Turn("Cheer"), 10);
  RunFor(0.4);
  EXPECT_EQ(successes, 0);
  // Comes while the win is waiting. It must neither raise the counter nor put the win off, which
  // still arrives within 0.6 seconds of the second pair.
  script.NextStepWithInteraction({H("A"), H("B")});
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
  // Back in play, a further win would be heard as a new change of state, so the count staying at 1
  // proves that none was reported.
  StartedGameManager().SetState(GameState::Playing);
  script.NextStepWithInteraction({H("A"), H("B")});
  RunFor(1);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(script.TargetCounter(), 2);
}

// The lists belong together by index: Pear is thing 1, with Two as its transition. Only the first
// bubble is visible at the start, as the tints of the other two have an alpha of 00.
constexpr std::string_view kBubbleLevel = R"(
Level:
  anchor: fill
  Level35CellManager:
    questionStepSize: 1
    draggableObjects: [Apple, Pear, Plum]
    targetTransitions: [One, Two, Three]
    bubbleImages: [Bubble1, Bubble2, Bubble3]
    guests: [Girl]
    refusals: [No]
  children:
    Girl: {at: [0, 500], size: 200}
    No: {plays: {turn: No, by: 10, in: 0}}
    One: {plays: {turn: One, by: 10, in: 0}}
    Two: {plays: {turn: Two, by: 10, in: 0}}
    Three: {plays: {turn: Three, by: 10, in: 0}}
    Bubble1: {size: 50, Image: {}}
    Bubble2: {size: 50, Image: {tint: "#FFFFFF00"}}
    Bubble3: {size: 50, Image: {tint: "#FFFFFF00"}}
    Apple: {tag: Player, at: [-300, 0], size: 100}
    Pear: {tag: Player, at: [0, 0], size: 100}
    Plum: {tag: Player, at: [300, 0], size: 100}
    Basket: {tag: Target}
)";

TEST_F(DragLevelTest, DeliveriesInAnyOrderStayWhereTheyWereDeliveredAndNoFourthBubbleShows) {
  Show(kBubbleLevel);
  auto& script = ScriptOf<Level35CellManager>();
  auto alpha = [](std::string_view name) { return Named(name).Get<Image>().tint.a; };
  const std::vector<std::string_view> fruit = {"Apple", "Pear", "Plum"};
  // Starts with the last thing, so that a script going by the order of delivery and not by index
  // would play the wrong transitions.
  for (const int index : {2, 0, 1}) {
    Named(fruit[index]).position = {0, 500};
    // The contact is reported before the drag ends, as when a thing is let go over the basket.
    // Being delivered already, it is not sent back by OnEndDrag.
    script.NextStepWithInteraction({H(fruit[index]), H("Basket")});
    script.OnEndDrag(index);
    // Longer than the 0.6 seconds in which the next test sees a thing return, so a fruit sent back
    // would no longer be at y 500 when that is checked.
    RunFor(0.8);
  }
  for (const std::string_view name : fruit) EXPECT_FLOAT_EQ(Named(name).position.y, 500) << name;
  for (int index = 0; index < 3; ++index) EXPECT_TRUE(script.InTarget(index));
  EXPECT_FLOAT_EQ(Turn("Three"), 10);
  EXPECT_FLOAT_EQ(alpha("Bubble3"), 0) << "the third bubble hides and none comes after it";

  script.NextStepWithInteraction({H("Apple"), H("Basket")}) /* a fourth: not heard */;
  // Neither the fourth pair nor this call takes the count past 3, and One keeps its single turn.
  script.CompeteTarget();
  EXPECT_EQ(script.Count(), 3);
  // With the 0.8 seconds of the last round this makes 1.1 since the third delivery, just past the
  // second after which the win is due.
  RunFor(0.3);
  EXPECT_EQ(successes, 1) << "the step, a second after the third";
  EXPECT_FLOAT_EQ(Turn("One"), 10);
}

TEST_F(DragLevelTest, AThingLetGoBeforeItIsDeliveredGoesBackAndIsRefusedOnlyByTheGuestItWasLetGoOn) {
  Show(kBubbleLevel);
  auto& script = ScriptOf<Level35CellManager>();
  Named("Pear").position = {0, 500};
  // Pear was never reported in the basket, so ending its drag sends it back to y 0. It was let go
  // on Girl, at 500, and so the refusal plays too.
  script.OnEndDrag(1);
  // An index outside the three things is ignored.
  script.OnEndDrag(7) /* no such thing */;
  RunFor(0.6);
  EXPECT_FLOAT_EQ(Named("Pear").position.y, 0);
  EXPECT_FLOAT_EQ(Turn("No"), 10);
  Named("Pear").position = {0, -400};
  // At y -400 the pear is far from Girl. It still goes back, but No stays at its one turn.
  script.OnEndDrag(1);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(Turn("No"), 10) << "let go away from the guest";
}

// Both times are 3, one after the other: Party plays 3 seconds after the last delivery and the win
// follows at about 6.
constexpr std::string_view kDeliveryLevel = R"(
Level:
  anchor: fill
  Level3089CellManager: {questionStepSize: 2, finalTranstionStartTime: 3, finalTranstionEndTime: 3, effectedObject: Party}
  children:
    Party: {plays: {turn: Party, by: 10, in: 0}}
    Gift: {tag: Player, plays: {turn: Gift, by: 10, in: 0}}
    Door: {tag: Target}
)";

TEST_F(DragLevelTest, DeliveriesAfterTheLastReplayTheEndingButWinOnce) {
  Show(kDeliveryLevel);
  auto& script = ScriptOf<Level3089CellManager>();
  script.NextStepWithInteraction({H("Gift"), H("Door")});
  script.NextStepWithInteraction({H("Gift"), H("Door")});
  RunFor(2);
  // Counting from the second delivery, this late one comes at 2 seconds, so its own ending is due
  // at 5, while the first is due at 3.
  script.NextStepWithInteraction({H("Gift"), H("Door")});
  RunFor(1.1);
  EXPECT_FLOAT_EQ(Turn("Party"), 10);
  // Brings the clock to about 6.1 seconds: both endings have played by now and the win due at 6
  // has been reported.
  RunFor(3);
  EXPECT_EQ(successes, 1) << "about six seconds after the second";
  // The panel has moved the game on: a second report would end a level that was never played.
  StartedGameManager().SetState(GameState::Playing);
  EXPECT_FLOAT_EQ(Turn("Party"), 20) << "the late delivery plays the ending again";
  // A win belonging to the late delivery would fall due at about 8 seconds, and this wait runs to
  // about 12.
  RunFor(6);
  EXPECT_EQ(successes, 1);
  EXPECT_FLOAT_EQ(Turn("Gift"), 20) << "only deliveries before the last play the thing's own";
}

// Neck has 400 to go to the left and grows from 100 to 300 in height on the way. Pole has the same
// x at its start and at its final place, so it has no sideways distance to measure. Judge needs
// two proofs, so that a single one does not complete it.
constexpr std::string_view kStretchLevel = R"(
Level:
  anchor: fill
  Level75CellManager:
    childs: [Neck, Pole]
    childDrags: [Neck, Pole]
    finalSize: [[100, 300], [50, 50]]
    finalPos: [[-400, 0], [200, 300]]
    targetCollider: Tree
    whoIsLying: Judge
  children:
    Judge: {WhoIsLyingCellManager: {proofCount: 2}}
    Neck: {at: [0, 0], size: [100, 100], Draggable: {}}
    Pole: {at: [200, 0], size: [50, 50], Draggable: {}}
    Tree: {tag: Target, plays: {turn: Tree, by: 10, in: 0}}
)";

TEST_F(DragLevelTest, AThingStretchesWithHowFarItHasComeAndReachingTheTargetGivesItsProof) {
  Show(kStretchLevel);
  auto& script = ScriptOf<Level75CellManager>();
  script.OnDragStart(0);
  // Moved 200 of its 400, Neck has half of the 200 it can grow: 100 + 0.5 * 200 = 200.
  Named("Neck").position.x = -200;
  Step();
  EXPECT_FLOAT_EQ(Named("Neck").size.y, 200) << "halfway there, halfway grown";
  // Past its start on the far side, Neck does not shrink back but keeps the 200 it had reached.
  Named("Neck").position.x = 100;
  Step();
  EXPECT_FLOAT_EQ(Named("Neck").size.y, 200) << "the other way it keeps its size";
  script.OnDragEnd();

  // The refused index neither becomes the current one nor starts a drag, so the script stays on
  // thing 0.
  script.OnDragStart(5) /* no such thing */;
  EXPECT_EQ(script.CurrentIndex(), 0);
  EXPECT_FALSE(script.IsDragging());
  script.OnDragStart(1);
  Named("Pole").position.x = 150;
  Step() /* its place is straight above it: nothing to stretch by */;
  EXPECT_FLOAT_EQ(Named("Pole").size.x, 50);

  // Taken by reference while it is still active, since a lookup by name does not find an object
  // that has been switched off.
  SceneObject& tree = Named("Tree");
  // Reaching the target takes the pole out of the player's hands: its drag and the tree are
  // switched off while it moves by itself.
  script.NextStepWithInteraction({H("Pole"), H("Tree")});
  Step();
  EXPECT_FALSE(Named("Pole").Get<Draggable>().IsEnabled());
  EXPECT_FALSE(tree.IsActive());
  EXPECT_FALSE(Named("Judge").Get<WhoIsLyingCellManager>().AreProofsComplete()) << "one proof of two";
  // The pole first goes to its final place, at y 300, and by 0.9 seconds it has returned to its
  // start. Only then are the drag and the tree switched on again.
  RunFor(0.3);
  EXPECT_FLOAT_EQ(Named("Pole").position.y, 300);
  RunFor(0.6);
  EXPECT_TRUE(Named("Pole").Get<Draggable>().IsEnabled());
  EXPECT_TRUE(tree.IsActive());
  EXPECT_FALSE(script.IsDragging());
  EXPECT_FLOAT_EQ(Named("Pole").position.x, 200) << "back where it started";
  EXPECT_FLOAT_EQ(Named("Pole").position.y, 0);
}

TEST_F(DragLevelTest, ALevelLeftDuringItsEndingWinsNothingAfterwards) {
  struct Case {
    std::string_view level;
    std::string_view pair[2];
  };
  for (const Case& test : {Case{kDeliveryLevel, {"Gift", "Door"}}, Case{kBubbleLevel, {"Apple", "Basket"}}}) {
    SceneObject& canvas = Show(test.level);
    // Fetched through the common base, so one loop can drive scripts of different types without
    // naming them.
    auto& script = *Named("Level").FindAll<BaseCellManager>().front();
    // Three pairs are more than the two steps of the delivery level, so its ending is already
    // waiting when the canvas is destroyed half a second later.
    for (int i = 0; i < 3; ++i) script.NextStepWithInteraction({H(test.pair[0]), H(test.pair[1])});
    RunFor(0.5);
    canvas.Destroy();
    // Outlasts the roughly 6 seconds the delivery level needs for its win, so a call that survived
    // its level would show up here.
    RunFor(8);
    EXPECT_EQ(successes, 0) << test.level.substr(0, 40);
  }
  // A counted contact's win is a call on unscaled time, and it too ends with its level.
  SceneObject& canvas = Show(R"(
Level:
  anchor: fill
  Level3016CellManager: {maxCollideNumber: 1, gameWinDuration: 1}
  children:
    A: {tag: Player}
    B: {tag: Player}
)");
  ScriptOf<Level3016CellManager>().NextStepWithInteraction({H("A"), H("B")});
  // Destroyed before any time has passed, with the win a full second away. Running on for 2
  // seconds shows that it went with the level.
  canvas.Destroy();
  RunFor(2);
  EXPECT_EQ(successes, 0);
}

}  // namespace
}  // namespace quorbit
