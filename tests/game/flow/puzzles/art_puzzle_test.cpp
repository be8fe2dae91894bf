/*
 * Checks the picture puzzle at two levels. The first fixture spawns a bare controller and calls
 * its drag methods directly, following the step number, which objects show and the completion
 * event. The second shows a picture on the screen and drags with a scripted finger, so colliders,
 * meeting events and the bar's layout take part as well. In both, Done turns by 10 without delay,
 * which makes its rotation a record of the completion having played.
 */
#include "game/flow/puzzles/art_puzzle.h"

#include "engine/render/image.h"
#include "tests/support/driver_test.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

// A picture of two steps: the roof first, then the door, whose material waits in a secret box.
constexpr std::string_view kPicture = R"(
ArtPuzzleController:
  progressText: Count
  questionStepSize: 2
  environmentObjects: [Roof, Door]
  materialObjects: [Bar/Tiles, Bar/Planks]
  environmentObjectsCollider: [Roof, Door]
  materialObjectsCollider: [Bar/Tiles, Bar/Planks]
  completeEvent: Done
  materialsParent: Bar
  environmentHint: PlaceMark
  materialHint: MaterialMark
  boxObjects: [~, Box]
children:
  Count: {Text: {}}
  Roof: {size: 100, Image: {}, BoxCollider: {}, ArtPuzzleVariables: {stepNumb: 0, objectNumb: 0}}
  Door: {size: 100, isStatic: true, Image: {}, BoxCollider: {}, ArtPuzzleVariables: {stepNumb: 1, objectNumb: 1, isStatic: true}}
  Bar:
    size: [500, 100]
    children:
      Tiles: {size: 80, Image: {}, BoxCollider: {}, ArtPuzzleVariables: {objectNumb: 0}}
      Planks: {size: 80, Image: {enabled: false}, BoxCollider: {}, ArtPuzzleVariables: {objectNumb: 1}}
  Box: {size: 80, ArtPuzzleVariables: {objectNumb: 1, isSecretBox: true}}
  PlaceMark: {active: false}
  MaterialMark: {active: false}
  Done: {plays: {turn: Done, by: 10, in: 0}}
)";

class ArtPuzzleTest : public RuntimeTest {
 protected:
  // The step after the spawn lets the controller set itself up; the tests read its text and the
  // visible places straight away.
  ArtPuzzleController& Picture() {
    SceneObject& picture = Spawn(kPicture);
    Step();
    return picture.Get<ArtPuzzleController>();
  }
  static bool Shown(const ArtPuzzleController& puzzle, std::string_view path) {
    return puzzle.Owner().FindChild(path)->IsActive();
  }
};

TEST_F(ArtPuzzleTest, StepsCompleteTheirPlacesAndTheLastPlaysTheCompletionOnce) {
  ArtPuzzleController& puzzle = Picture();
  EXPECT_EQ(puzzle.Owner().FindChild("Count")->Get<Text>().text, "0/2");
  EXPECT_FALSE(Shown(puzzle, "Door")) << "only the places of the first step show";
  // The layout gives the bar a width of 500, so 1050 is the controller's doing.
  EXPECT_EQ(puzzle.Owner().FindChild("Bar")->size.x, 1050);

  // Material 0 belongs to Roof, so while it is dragged Door's collider must be off.
  puzzle.DragStartObject(0);
  EXPECT_FALSE(puzzle.Owner().FindChild("Door")->Get<BoxCollider>().IsEnabled()) << "only its own place takes it";
  puzzle.DragCompleteObject();
  EXPECT_EQ(puzzle.stepNumb, 1);
  EXPECT_FALSE(Shown(puzzle, "Bar/Tiles"));
  EXPECT_TRUE(Shown(puzzle, "Door"));
  RunFor(0.3);

  // A drop beside its place only brings the material back.
  puzzle.DragStartObject(1);
  puzzle.DragEndObject();
  EXPECT_EQ(puzzle.stepNumb, 1);
  // The next drag starts before that drop's delay is over, and keeps its own number.
  RunFor(0.1);
  // The drop was 0.1 ago and its delay still runs. The 0.3 that follows carries the clock past it
  // in the middle of this drag, where a late reset would show as a lost completeObjectNumb.
  puzzle.DragStartObject(1);
  RunFor(0.3);
  EXPECT_EQ(puzzle.completeObjectNumb, 1);
  puzzle.DragCompleteObject();
  Step();
  // Both steps of questionStepSize are done, so the completion has played and turned Done from 0
  // to 10.
  EXPECT_EQ(puzzle.stepNumb, 2);
  EXPECT_FLOAT_EQ(puzzle.Owner().FindChild("Done")->rotation, 10);
  EXPECT_FALSE(Shown(puzzle, "Roof")) << "at the end only the static places stay";
  EXPECT_TRUE(Shown(puzzle, "Door"));
  // One call beyond the last step: a second completion would turn Done on to 20.
  puzzle.DragCompleteObject();
  Step();
  EXPECT_FLOAT_EQ(puzzle.Owner().FindChild("Done")->rotation, 10) << "the completion plays once";
}

// The roof is placed first to make the door the current step. Its material, Planks, starts with
// its image off and has Box as its secret box. The place is marked at once, while the opening
// takes time: after 0.6 the image is on and the box is gone.
TEST_F(ArtPuzzleTest, AHintForAMaterialInABoxOpensTheBoxFirst) {
  ArtPuzzleController& puzzle = Picture();
  puzzle.DragStartObject(0);
  puzzle.DragCompleteObject();
  RunFor(0.3);
  puzzle.ShowHint();
  EXPECT_TRUE(puzzle.isHintBuy);
  EXPECT_TRUE(Shown(puzzle, "PlaceMark"));
  RunFor(0.6);
  EXPECT_TRUE(puzzle.Owner().FindChild("Bar/Planks")->Get<Image>().IsEnabled());
  EXPECT_FALSE(Shown(puzzle, "Box"));
}

// A place low in the picture that reaches down over its material in the bar, beside a material of none.
constexpr std::string_view kLowPlace = R"(
Picture:
  anchor: fill
  ArtPuzzleController:
    environmentObjects: [Place]
    environmentObjectsCollider: [Place]
    materialObjects: [Bar/Right, Bar/Other]
    materialObjectsCollider: [Bar/Right, Bar/Other]
    materialsParent: Bar
    completeEvent: Done
  children:
    Place: {at: [110, -560], size: 220, Panel: {}, BoxCollider: {}, ArtPuzzleVariables: {isStatic: true}}
    Bar:
      use: bonus/piece-bar
      children:
        Other: {use: bonus/art-piece, ArtPuzzleVariables: {objectNumb: 1}}
        Right: {use: bonus/art-piece, ArtPuzzleVariables: {objectNumb: 0}, onMeet: {Place: DragCompleteObject}}
    Done: {plays: {turn: Done, by: 10, in: 0}}
)";

using ArtPuzzleDragTest = DriverTest;

// Right rests in the bar already touching Place, so contact alone must not complete the step; it
// has to be let go there.
TEST_F(ArtPuzzleDragTest, AMaterialThatTouchesItsPlaceInTheBarIsTakenWhenLetGoThereAndNotWhenPickedUp) {
  // Its first drag; and, once another material was carried (which turns its collider off and on again), a drop in
  // the bar first.
  for (const std::string_view before : {"", "drag Other by 0 200\nwait 0.5\ndrag Right by 0 -60\nwait 0.5"}) {
    SCOPED_TRACE(before.empty() ? "first drag" : "after another");
    SceneObject& picture = Show(kLowPlace);
    ArtPuzzleController& puzzle = picture.FindChild("Picture")->Get<ArtPuzzleController>();
    // Guards the layout: if the two colliders did not touch at rest, the checks below would pass
    // without testing the case.
    ASSERT_TRUE(puzzle.Owner().FindChild("Bar/Right")->Get<BoxCollider>().BoundsTouch(
        puzzle.Owner().FindChild("Place")->Get<BoxCollider>()));
    if (!before.empty()) Play(before);
    EXPECT_EQ(puzzle.stepNumb, 0) << "nothing is taken in the bar";
    Play("drag Right to Place\nwait 0.5");
    EXPECT_EQ(puzzle.stepNumb, 1);
    // A single completed place finishes this picture, so Done has turned after one step.
    EXPECT_FLOAT_EQ(puzzle.Owner().FindChild("Done")->rotation, 10);
    // The picture must be gone before the next round shows another with the same names.
    picture.Destroy();
    Step();
  }
}

// Other is listed first in the bar, so index 0 and a place to the left of Right are its home. The
// drag by 200 upwards meets no place that takes it.
TEST_F(ArtPuzzleDragTest, AMaterialLetGoAnywhereComesBackToItsOwnPlaceInTheBar) {
  SceneObject& picture = Show(kLowPlace);
  SceneObject& other = *picture.FindChild("Picture/Bar/Other");
  const SceneObject& right = *picture.FindChild("Picture/Bar/Right");
  ASSERT_LT(other.WorldPosition().x, right.WorldPosition().x);
  Play("drag Other by 0 200\nwait 0.6");
  EXPECT_EQ(other.SiblingIndex(), 0) << "it was carried over the others, and is back first";
  EXPECT_LT(other.WorldPosition().x, right.WorldPosition().x);
}

}  // namespace
}  // namespace quorbit
