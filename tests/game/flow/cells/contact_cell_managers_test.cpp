/*
 * Checks levels in which one object is brought onto another. The tests hand the pairs to the
 * script themselves instead of dragging, then let time pass and read components, rotations and the
 * success count. A counted contact uses up one of the pair by removing its components, and the
 * last one plays an ending before the win. Because of that, two kinds of level must keep their
 * count through a wrong move, where the base level starts again.
 */
#include "game/flow/cells/contact_cell_managers.h"

#include "engine/input/draggable.h"
#include "engine/physics/colliders.h"
#include "game/flow/game_manager.h"
#include "tests/support/game_flow.h"
#include "tests/support/level_script_test.h"

namespace quorbit {
namespace {

// Levels of contacts, with a failure effect that can be seen.
class ContactCellManagersTest : public LevelScriptTest<> {
 protected:
  static Handle<SceneObject> Named(SceneObject& level, std::string_view path) { return level.FindChild(path); }
  // A transition with "by" adds to the rotation, so this also tells how often it has played: four
  // turns of 1 read as 4.
  static float Turn(SceneObject& level, std::string_view path) { return Named(level, path)->rotation; }

  // A contact, a wrong move, and the second contact: the level of two steps is won all the same.
  void FailBetweenContacts(BaseCellManager& script) {
    // The script must sit on kBoard with two steps, and its ending must be over within the two
    // seconds run at the close.
    SceneObject& level = script.Owner();
    script.NextStepWithInteraction({Named(level, "Crayon"), Named(level, "Box")});
    script.Failure();
    Step(2);
    EXPECT_TRUE(FailureShown());
    EXPECT_EQ(script.StepSize(), 1);
    RunFor(3);
    script.NextStepWithInteraction({Named(level, "Crayon"), Named(level, "Bin")});
    RunFor(2);
    EXPECT_EQ(successes, 1);
  }
};

// A dragged object, and two places it can be dropped on; each of them turns when its transitions play.
constexpr std::string_view kBoard = R"(
children:
  Crayon: {Draggable: {}, BoxCollider: {}, plays: {turn: Crayon, by: 10, in: 0}}
  Box: {BoxCollider: {}, plays: {turn: Box, by: 20, in: 0}, children: {Lid: {plays: {turn: Lid, by: 30, in: 0}}}}
  Bin: {BoxCollider: {}}
  Party: {plays: {turn: Party, by: 40, in: 0}}
)";

TEST_F(ContactCellManagersTest, EachContactConsumesTheDraggedObjectAndTheLastWinsAfterTheEnding) {
  // kBoard begins with a line break, so the script's line can simply be put in front of it.
  auto& script = Level<CollisionInputCellManager>(
      std::string("CollisionInputCellManager: {questionStepSize: 2, effectedObject: Party, finalTransitionTime: 0.5}") +
      std::string(kBoard));
  SceneObject& level = script.Owner();
  script.NextStepWithInteraction({Named(level, "Crayon"), Named(level, "Box")});
  Step();
  EXPECT_FALSE(Named(level, "Crayon")->Find<Draggable>());
  EXPECT_FALSE(Named(level, "Crayon")->Find<BoxCollider>());
  EXPECT_FLOAT_EQ(Turn(level, "Crayon"), 10);
  EXPECT_EQ(script.StepSize(), 1);

  script.NextStepWithInteraction({});  // Not a pair, and still a step.
  // At 1.1 seconds the ending has turned Party, but the final time of 0.5 still holds the win
  // back; by 1.6 it has come.
  RunFor(1.1);
  EXPECT_FLOAT_EQ(Turn(level, "Party"), 40);
  EXPECT_EQ(successes, 0);
  RunFor(0.5);
  EXPECT_EQ(successes, 1);

  script.NextStepWithInteraction({Named(level, "Crayon"), Named(level, "Bin")});
  RunFor(2);
  EXPECT_EQ(successes, 1) << "a contact after the win starts the ending again, and wins nothing more";
}

TEST_F(ContactCellManagersTest, ADropConsumesThePlaceAndPlaysItsSetOrOnlyItsOwnTransition) {
  for (const bool single : {false, true}) {
    auto& script = Level<DragTargetCollisionCellManager>(
        Format("DragTargetCollisionCellManager: {{questionStepSize: 2, isSingleTransition: {0}}}", single) +
        std::string(kBoard));
    SceneObject& level = script.Owner();
    script.NextStepWithInteraction({Named(level, "Crayon"), Named(level, "Box")});
    Step();
    // Here it is the place that is used up, and Crayon can be dragged on to another.
    EXPECT_FALSE(Named(level, "Box")->Find<BoxCollider>());
    EXPECT_TRUE(Named(level, "Crayon")->Find<Draggable>());
    EXPECT_FLOAT_EQ(Turn(level, "Box"), 20);
    // The set includes the transition of the object inside the place, so Lid turns by 30; a single
    // transition leaves it at 0.
    EXPECT_FLOAT_EQ(Turn(level, "Box/Lid"), single ? 0 : 30) << single;
    level.Destroy();
  }
}

// What was counted was consumed and cannot be counted again, so a wrong move between two contacts keeps the count.
TEST_F(ContactCellManagersTest, AFailureBetweenContactsKeepsWhatWasConsumedCounted) {
  auto& script = Level<CollisionInputCellManager>(
      "CollisionInputCellManager: {questionStepSize: 2, effectedObject: Party, finalTransitionTime: 0.5}" +
      std::string(kBoard));
  FailBetweenContacts(script);
}

// Box is used up by the first drop. Were the count put back to 0, Bin alone would be left for two
// steps and the level could not be won.
TEST_F(ContactCellManagersTest, AFailureBetweenDropsKeepsThePlacesConsumedCounted) {
  auto& script = Level<DragTargetCollisionCellManager>(
      "DragTargetCollisionCellManager: {questionStepSize: 2, effectedObject: Party, finalTranstionStartTime: 0, "
      "finalTranstionEndTime: 0.5}" +
      std::string(kBoard));
  FailBetweenContacts(script);
}

TEST_F(ContactCellManagersTest, AnIllusionWantsItsDragsBeforeItsNumber) {
  auto& script = Level<IllusionCellManager>(R"(
IllusionCellManager: {questionStepSize: 1, answer: 4, preSteps: [false], showYourProofTransitions: Proof,
                      wrongAnswerTransitions: Doubt, finalTranstionStartTime: 0, finalTranstionEndTime: 0}
children:
  Crayon: {Draggable: {}, BoxCollider: {}}
  Box: {}
  Proof: {plays: {turn: Proof, by: 5, in: 0}}
  Doubt: {plays: {turn: Doubt, by: 1, in: 0}}
)");
  SceneObject& level = script.Owner();
  // The last number is beyond 64 bits. The four wrong entries turn Doubt by 1 each, which gives
  // the 4 below.
  for (const char* wrong : {"3", "", "four", "99999999999999999999"}) {
    script.NextStepWithValues({wrong});
    Step(2);
    EXPECT_TRUE(FailureShown()) << '"' << wrong << "\" is a wrong answer";
    RunFor(3);
  }
  EXPECT_FLOAT_EQ(Turn(level, "Doubt"), 4) << "each wrong number has its own answer";
  script.NextStepWithValues({"4"});
  Step();
  EXPECT_FLOAT_EQ(Turn(level, "Doubt"), 4);
  EXPECT_FLOAT_EQ(Turn(level, "Proof"), 5) << "the right number before the drag asks for the proof";
  EXPECT_EQ(successes, 0);

  // One drag is the whole of questionStepSize, so it wins although 4 was typed too early and is
  // not typed again.
  script.NextStepWithInteraction({Named(level, "Crayon"), Named(level, "Box")});
  Step(2);
  EXPECT_EQ(successes, 1) << "the counted drags win without the number";
}

TEST_F(ContactCellManagersTest, APieceSettlesInTheSlotWithItsPictureAndTurnsBackFromAnother) {
  auto& script = Level<PuzzleCellManager>(R"(
PuzzleCellManager: {questionStepSize: 1, finalTranstionStartTime: 0, finalTranstionEndTime: 0}
children:
  Piece: {art: sun, rotation: 90, Draggable: {}, BoxCollider: {}, plays: {scale: Piece, by: 0, in: 0}}
  Moon: {art: crescent-moon, at: [300, 0], rotation: 10, BoxCollider: {}}
  Sun: {art: sun, at: [-300, 0], BoxCollider: {}}
)");
  SceneObject& level = script.Owner();
  Handle<SceneObject> piece = Named(level, "Piece");
  // The piece shows sun and this slot crescent-moon, so they do not match. Dragging is off while
  // the piece settles, the failure falls between 1.9 and 2.1 seconds, and the piece is back at 90
  // degrees by 3.7.
  script.NextStepWithInteraction({piece, Named(level, "Moon")});
  RunFor(1.2);
  EXPECT_FALSE(piece->Find<Draggable>()->IsEnabled());
  EXPECT_NEAR(piece->rotation, 10, 0.01) << "it takes the slot's turn first";
  RunFor(0.7);
  EXPECT_FALSE(FailureShown());
  RunFor(0.2);
  EXPECT_TRUE(piece->Find<Draggable>()->IsEnabled());
  EXPECT_TRUE(FailureShown()) << "the failure shows once the piece can be dragged again";
  RunFor(1.6);
  EXPECT_NEAR(piece->rotation, 90, 0.01) << "and it turns back after the pause";
  EXPECT_EQ(script.StepSize(), 0);

  script.NextStepWithInteraction({piece, Named(level, "Sun")});
  RunFor(2.1);
  // In the right slot Draggable is removed, where the wrong one just switched it off for a while.
  EXPECT_FALSE(piece->Find<Draggable>());
  EXPECT_FALSE(Named(level, "Sun")->Find<BoxCollider>());
  EXPECT_NEAR(piece->WorldBounds().Center().x, Named(level, "Sun")->WorldBounds().Center().x, 0.5f);
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace quorbit
