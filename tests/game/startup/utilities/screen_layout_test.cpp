/*
 * Checks the sorting of devices into tablets and phones, resizing under stretched anchors, and the
 * conversion of screen points into an object's local space. The first sets pixels and density on
 * the screen directly; the others measure spawned objects.
 */
#include "engine/render/screen.h"
#include "game/startup/utilities/detect_device.h"
#include "game/startup/utilities/rect_transform_extensions.h"
#include "game/startup/utilities/screen_location_utility.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using ScreenLayoutTest = RuntimeTest;

TEST_F(ScreenLayoutTest, TabletsAreLargeAndNotLong) {
  struct Case {
    Vec2 pixels;
    float dotsPerInch;
    DeviceType type;
  };
  // The diagonal in pixels is divided by the density: 2048 by 1536 gives 2560, and 2560 / 264 is
  // about 9.7 inches. A density of 0 must not end in a division that makes the screen endlessly
  // large.
  const Case cases[] = {
      {{2048, 1536}, 264, DeviceType::Tablet},  // About 9.7 inches, sides 4:3.
      {{1080, 2400}, 400, DeviceType::Phone},   // About 6.6 inches, but 2:1.
      {{2400, 1080}, 100, DeviceType::Phone},   // Long at any size.
      {{1200, 1920}, 400, DeviceType::Phone},   // About 5.7 inches.
      {{1200, 1920}, 0, DeviceType::Phone},     // A density nobody knows.
  };
  for (const auto& [pixels, dotsPerInch, type] : cases) {
    The<Screen>().windowPixels = pixels;
    The<Screen>().dotsPerInch = dotsPerInch;
    EXPECT_EQ(DetectDevice::GetDeviceType(), type) << pixels.x << "x" << pixels.y;
  }
  // The loop left the last case on the screen, so the first one is set again.
  The<Screen>().windowPixels = {2048, 1536};
  The<Screen>().dotsPerInch = 264;
  EXPECT_NEAR(DetectDevice::DeviceDiagonalSizeInInches(), 9.7f, 0.01f);
}

TEST_F(ScreenLayoutTest, RectanglesGrowAroundTheirPivot) {
  SceneObject& parent = Spawn(
      "{size: [1000, 800], children: {Bar: {anchor: [0, 0, 1, 0], size: [-200, 100], pivot: [0, 1], at: [10, 20]}}}");
  SceneObject& bar = *parent.FindChild("Bar");
  const Vec2 corner = bar.ToParent().Point(bar.LocalRect().min);
  // The bar is stretched over a parent 1000 wide, so its size is what it adds to that: -200 made
  // it 800 wide, and 500 needs -500. Storing 500 as it is would give 1500.
  RectTransformExtensions::SetWidth(bar, 500);
  RectTransformExtensions::SetHeight(bar, 300);
  EXPECT_EQ(bar.LocalRect().Size(), Vec2(500, 300));
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(bar), 300);
  EXPECT_EQ(bar.position, Vec2(10, 20));
  // The pivot is the top left, so the bottom left corner moves down only.
  EXPECT_EQ(bar.ToParent().Point(bar.LocalRect().min), corner - Vec2(0, 200));
}

TEST_F(ScreenLayoutTest, AdjustmentsUndoEveryObjectUpToTheCanvas) {
  SceneObject& root = Spawn(R"(
    children:
      UICanvas:
        at: [100, 0]
        scale: 2
        children:
          Panel: {at: [40, 20], scale: [2, 4], children: {Pad: {at: [10, 8], size: [20, 10]}}}
  )");
  SceneObject& pad = *root.FindChild("UICanvas/Panel/Pad");
  Vec2 position, scale;
  // Scales multiply up to and including the canvas: (2 x 2, 4 x 2). Each position is divided by
  // its own object's scale before it is added, so Panel gives (40 / 2, 20 / 4) and the canvas 100
  // / 2.
  ScreenLocationUtility::CalculateAdjustments(pad, position, scale);
  EXPECT_EQ(scale, Vec2(4, 8));
  EXPECT_EQ(position, Vec2(10 + 20 + 50, 8 + 5 + 0));
  // Divided by the scale, then less the position: 400 / 4 - 80 = 20 and 160 / 8 - 13 = 7.
  EXPECT_EQ(ScreenLocationUtility::GetAdjustedPosition({400, 160}, position, scale), Vec2(20, 7));
  EXPECT_EQ(ScreenLocationUtility::RescaleVector({16, 16}, scale), Vec2(2, 2));
  // Pad is 20 by 10 around (10, 8): its edges count as inside.
  EXPECT_TRUE(ScreenLocationUtility::IsInsideRect(pad, {400, 160}, position, scale));
  // The pad spans 0 to 20 across and 3 to 13 up. 404 lands on 21, just outside; below, a height of
  // 208 lands on the edge at 13 and 209 on 13.125.
  EXPECT_FALSE(ScreenLocationUtility::IsInsideRect(pad, {404, 160}, position, scale));
  EXPECT_TRUE(ScreenLocationUtility::IsInsideRect(pad, {360, 208}, position, scale));
  EXPECT_FALSE(ScreenLocationUtility::IsInsideRect(pad, {360, 209}, position, scale));

  // Outside a canvas the root counts once.
  SceneObject& loose = Spawn("{at: [3, 4], children: {Child: {at: [1, 1]}}}");
  ScreenLocationUtility::CalculateAdjustments(*loose.FindChild("Child"), position, scale);
  // 3 + 1 and 4 + 1; counting the root twice would give (7, 9).
  EXPECT_EQ(position, Vec2(4, 5));
}

}  // namespace
}  // namespace quorbit
