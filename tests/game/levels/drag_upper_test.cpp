#include "game/levels/drag_upper.h"

#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

class DragUpperTest : public DriverTest {};

// Pressed at its middle, an object 100 high is held about 52 above where it would be, and that lift is added once
// more as it follows the finger; it is put down by the lift alone.
TEST_F(DragUpperTest, ACarriedThingRidesAboveTheFingerAndIsPutDownAgain) {
  Show(
      "Prop: {size: 100, Image: {}, DragUpper: {}}\nStill: {at: [400, 0], size: 100, Image: {}, DragUpper: {vertical: "
      "false}}");
  SceneObject& prop = Named("Prop");
  Play("press Prop\nmove by 0 60");
  const float lift = prop.Get<DragUpper>().tapAreaDiffrence * 100;
  EXPECT_NEAR(lift, 52.5, 0.5);
  EXPECT_NEAR(prop.position.y, 60 + 2 * lift, 1);
  Play("release");
  EXPECT_NEAR(prop.position.y, 60 + lift, 1);

  SceneObject& still = Named("Still");
  Play("press Still\nmove by 0 60");
  EXPECT_NEAR(still.position.y, 0, 0.01) << "it keeps its height while carried";
  Play("release");
  EXPECT_LT(still.position.y, -40) << "and is still put down";
}

TEST_F(DragUpperTest, AThingThatIsNotInteractableStaysWhereItIs) {
  Show("Prop: {size: 100, Image: {}, DragUpper: {}}");
  // A level locks a prop once it has started.
  Named("Prop").Get<DragUpper>().interactable = false;
  int begun = 0;
  Named("Prop").Get<DragUpper>().onBegin.Subscribe([&] { ++begun; });
  Play("press Prop\nmove by 80 80\nrelease");
  EXPECT_EQ(Named("Prop").position, Vec2(0));
  EXPECT_EQ(begun, 0);
}

}  // namespace
}  // namespace quorbit
