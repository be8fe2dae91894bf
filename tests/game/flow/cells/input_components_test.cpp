/*
 * Drives small scenes written as text and checks what the input cells make of them: a counted or
 * typed answer handed to the level script, drags held to a circle, a line or one axis, a pinch,
 * and a heading laid over a button. Show builds the scene, Play acts out the finger moves, and
 * Named fetches an object to inspect. Submitted answers collect in the AnswerCellManager on the
 * object named Level, where Answers reads them.
 */
#include "engine/scene/world.h"
#include "game/flow/cells/answer_inputs.h"
#include "game/flow/cells/drag_constraints.h"
#include "game/flow/cells/gesture_hooks.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

// Writes down the answers that reach it.
class AnswerCellManager : public BaseCellManager {
 public:
  static void Describe(Type<AnswerCellManager>& type) { type.Base<BaseCellManager>(); }
  void NextStepWithValues(std::vector<std::string> values) override { answers.push_back(values); }
  std::vector<std::vector<std::string>> answers;
};

class InputComponentsTest : public DriverTest {
 protected:
  // The type is registered before any Show, so that scene text can name AnswerCellManager as a
  // component.
  InputComponentsTest() { The<TypeRegistry>().Add<AnswerCellManager>(); }
  std::vector<std::vector<std::string>>& Answers() { return Named("Level").Get<AnswerCellManager>().answers; }
};

TEST_F(InputComponentsTest, TheNumberNeverGoesBelowNothingAndIsSubmittedAsOneText) {
  Show(R"(
Level:
  AnswerCellManager: {}
  children:
    Shown: {size: [300, 100], text: "9"}
    Entry:
      SingleInput: {defaultText: Shown, increase: Plus, decrease: Minus, enableSideButtons: false}
      children:
        Plus: {}
        Minus: {}
)");
  SingleInput& input = Named("Entry").Get<SingleInput>();
  // The entry starts its own count at 0 and writes it over the 9 that the scene gave.
  EXPECT_EQ(Named("Shown").Get<Text>().text, "0");
  EXPECT_FALSE(The<World>().FindByName("Plus"));
  // At 0 the decrease changes nothing, so two increases give 2. Had the count gone to -1, the
  // first answer would be 1.
  input.DecreaseNumber();
  input.IncreaseNumber();
  input.IncreaseNumber();
  input.Submit();
  input.ResetNumber();
  input.Submit();
  EXPECT_THAT(Answers(), ElementsAre(ElementsAre("2"), ElementsAre("0")));
}

TEST_F(InputComponentsTest, ATypedAnswerIsSubmittedAndTheFieldEmptied) {
  Show(R"(
Level:
  AnswerCellManager: {}
  children:
    Field: {use: text-field, size: [600, 140]}
    Answer: {TextInput: {defaultText: Field}}
)");
  Play("tap Field\ntype Seven");
  Named("Answer").Get<TextInput>().Submit();
  EXPECT_THAT(Answers(), ElementsAre(ElementsAre("Seven")));
  EXPECT_EQ(Named("Field").Get<TextField>().GetText(), "");
}

TEST_F(InputComponentsTest, ConstrainedDragsKeepTheirPathAndADroppedPieceGoesHomeUnlessHeld) {
  // The point is 50 from the centre, so it is scaled by 10/50 to (6, 8). The centre itself has no
  // direction to scale and stays zero.
  EXPECT_EQ(OnCircle({30, 40}, 10), Vec2(6, 8));
  EXPECT_EQ(OnCircle({0, 0}, 10), Vec2(0));
  // Each finger is projected onto the diagonal and held to its ends: (50, 80) falls at (50 + 80) /
  // 2 = 65 on both axes, while the other two fall before the start and past the end.
  const std::pair<Vec2, Vec2> segment[] = {{{-50, 0}, {0, 0}}, {{50, 80}, {65, 65}}, {{500, 0}, {100, 100}}};
  for (const auto& [finger, expected] : segment) EXPECT_EQ(OnSegment(finger, {0, 0}, {100, 100}), expected);

  Show(R"(
Knob: {size: 100, Panel: {}, CircularDrag: {radius: 200}}
Slide: {at: [0, -600], size: 100, Panel: {}, DiagonalDrag: {minLocation: [0, -600], maxLocation: [300, -300]}}
Piece: {at: [0, 600], size: 100, use: draggable, Panel: {}, DragBackDefaultPosition: {moveTime: 0.5}, onEnd: MoveBackDefault}
Lift: {at: [-300, 0], size: 100, Panel: {}, LiftedDrag: {vertical: false, upward: [2, 0]}}
)");
  // Lift starts at x -300 and may not move vertically. Its 50 sideways counts as it is, and its
  // 100 upward is turned into 2 * 100 sideways, which gives -300 + 50 + 200 = -50.
  Play("drag Knob by 0 -50\ndrag Slide by 900 900\ndrag Piece by 300 0\ndrag Lift by 50 100");
  EXPECT_NEAR(Named("Knob").position.y, -200, 0.01);
  EXPECT_NEAR(Named("Slide").position.x, 300, 0.01);
  EXPECT_NEAR(Named("Lift").position.x, -50, 0.01);
  EXPECT_NEAR(Named("Lift").position.y, 0, 0.01);
  // Pulled down, it stays where a sideways pull alone would have it.
  Play("drag Lift by 0 -200");
  EXPECT_NEAR(Named("Lift").position.x, -50, 0.01);
  // Longer than the piece's moveTime of 0.5, so the way home is finished.
  RunFor(0.6);
  EXPECT_NEAR(Named("Piece").position.x, 0, 0.01);
  // With the move disabled the same drag leaves the piece at 300, though the wait of 1 would be
  // enough for it to return.
  Named("Piece").Get<DragBackDefaultPosition>().DisableMove();
  Play("drag Piece by 300 0\nwait 1");
  EXPECT_NEAR(Named("Piece").position.x, 300, 0.01);
}

TEST_F(InputComponentsTest, APinchPlaysItsTransitionsOnlyOnce) {
  Show(R"(
Lens:
  size: 600
  Panel: {}
  Gestures: {onPinch: OnPinchAction}
  OnPinch: {}
  transitions:
    Grow: {turn: Lens, by: 10, in: 0}
)");
  // A second play would turn the lens to 20.
  Play("pinch Lens 2\nwait 0.5\npinch Lens 2\nwait 0.5");
  EXPECT_FLOAT_EQ(Named("Lens").rotation, 10);
  EXPECT_TRUE(Named("Lens").Get<OnPinch>().isPinched);
}

TEST_F(InputComponentsTest, TheLevelTextGoesOverTheLevelNumberButtonOnlyWhereThereIsOne) {
  Show("Title: {at: [100, 100], size: [200, 80], text: Level, LevelNumberPosition: {levelT: self}}");
  EXPECT_EQ(Named("Title").position, Vec2(100));
  Show(R"(
Number: {tag: LevelNumberButton, at: [-300, 900], size: [500, 140]}
Heading: {size: [200, 80], text: Level, LevelNumberPosition: {levelT: self}}
)");
  SceneObject& heading = Named("Heading");
  // The heading takes its width from the button and keeps its own height of 80.
  EXPECT_FLOAT_EQ(heading.LocalRect().Size().x, 500);
  EXPECT_FLOAT_EQ(heading.LocalRect().Size().y, 80);
  EXPECT_EQ(heading.WorldPosition(), Named("Number").WorldPosition());
}

}  // namespace
}  // namespace quorbit
