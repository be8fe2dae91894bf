/*
 * Plays touches through a driver and checks what dragged objects meet on their way. One test
 * builds its own small layout, the other loads the Snowman scene.
 */
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "tests/support/driver_test.h"
#include "tools/drive/hand.h"

namespace quorbit {
namespace {

using DraggedContactTest = DriverTest;

TEST_F(DraggedContactTest, ADragThatCrossesAThinTargetInOneFrameMeetsIt) {
  Show(R"(
Wire: {size: [4, 600], Panel: {}}
Aside: {at: [0, 600], size: [4, 200], Panel: {}}
Ball: {use: draggable, at: [-500, 0], size: 60, Panel: {}, onMeet: {Wire: Met.SetActive(true), Aside: Stray.SetActive(true)}}
Met: {active: false, at: [0, -600], size: 100, Panel: {}}
Stray: {active: false, at: [0, -800], size: 100, Panel: {}})");
  const Vec2 reach(500, 0);
  const Vec2 middle = The<Screen>().Size() / 2.0f;
  Hand hand(driver, {middle - reach});
  hand.Land();
  // The 60 unit ball jumps 1000 units, so it overlaps the 4 unit wire at neither end; only its
  // path crosses it. Aside begins at y = 500, far above that path.
  hand.MoveTo({middle + reach}, 1);
  hand.Lift();
  Play("wait 0.1\nexpect visible Met\nexpect hidden Stray");
  EXPECT_GT(Named("Ball").position.x, 400);
}

TEST_F(DraggedContactTest, TheSnowmanShiversAtATapAndMeltsOnlyOnceTheCloudHasLeftTheSun) {
  The<Scenes>().Load("Snowman");
  Play("wait 0.1");
  const SceneObject& snowman = Named("Snowman");
  // A copy, since snowman refers to the live object that the tap moves.
  const Vec2 home = snowman.position;
  Play("tap Snowman\nwait 0.1");
  EXPECT_NE(snowman.position, home);
  Play("drag Cloud by -150 0\nwait 3");
  EXPECT_EQ(snowman.position, home);
  EXPECT_EQ(snowman.scale, Vec2(1));
  Play("drag Cloud by -450 0\nwait 3");
  EXPECT_EQ(snowman.scale.y, 0);
}

}  // namespace
}  // namespace quorbit
