/*
 * Lays out small scenes and compares the resulting sizes, offsets and textures with figures worked
 * out by hand. It covers the flow layout, the square grid cells, the scale of the level area and
 * the generated rounded picture. Sizes are changed on live objects and frames are stepped before
 * the result is read, since the widgets do their work as frames run.
 */
#include "engine/core/format.h"
#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "game/screens/widgets/custom_flow_layout_group.h"
#include "game/screens/widgets/game_play_resize.h"
#include "game/screens/widgets/layout_group_controls.h"
#include "game/screens/widgets/rounded_image.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

class LayoutWidgetsTest : public DriverTest {
 protected:
  // Where a child sits within its parent: from the left, and from the top.
  static Vec2 Offset(std::string_view name) {
    const SceneObject& child = Named(name);
    const Rect inner = child.WorldBounds();
    const Rect outer = child.Parent()->WorldBounds();
    // World y grows upwards, so the distance from the top is the parent's maximum less the
    // child's.
    return {inner.min.x - outer.min.x, outer.max.y - inner.max.y};
  }
};

TEST_F(LayoutWidgetsTest, AFlowRowWrapsWhenTheNextChildWouldNotFitAndTheNextRowClearsTheTallest) {
  struct Case {
    std::string_view options;
    Vec2 size;
    Vec2 a, b, c;
  };
  // In the third case padding of 20 on the left and right leaves 340 - 40 = 300, so it wraps like
  // the first, and the second row starts at 15 + 80 + 10 = 105.
  const Case cases[] = {
      // 220 run so far, and 100 more is past 300: the third starts a row 80 (the taller) + 10 down.
      {"spacing: 10", {300, 200}, {0, 0}, {110, 0}, {0, 90}},
      // Three of 100 with two gaps of 10 fill 320 exactly, and stay in one row.
      {"spacing: 10", {320, 200}, {0, 0}, {110, 0}, {220, 0}},
      // Padding narrows the row, and the rows start inside it.
      {"spacing: 10, padding: [20, 15, 20, 0]", {340, 200}, {20, 15}, {130, 15}, {20, 105}},
      // Columns: 150 run down, and 40 more is past 180: the next column begins beyond the widest (100) + 10.
      {"spacing: 10, horizontal: false", {300, 180}, {0, 0}, {0, 60}, {110, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.options);
    Show("Flow:\n  size: [" + ToText(test.size.x) + ", " + ToText(test.size.y) + "]\n  CustomFlowLayoutGroup: {" +
         std::string(test.options) +
         ", childAlignment: top-left}\n  children:\n    A: {size: [100, 50]}\n    B: {size: [100, 80]}\n"
         "    C: {size: [100, 40]}");
    EXPECT_EQ(Offset("A"), test.a);
    EXPECT_EQ(Offset("B"), test.b);
    EXPECT_EQ(Offset("C"), test.c);
    EXPECT_EQ(Named("C").LocalRect().Size(), Vec2(100, 40)) << "children keep their own sizes";
    // Clears the scene, parent included, because the next case shows objects with the same names.
    Named("Flow").Parent()->Destroy();
    Step();
  }
}

TEST_F(LayoutWidgetsTest, AFlowAsksForOneCellAtLeastAndRoughlyASquareOfCellsAcross) {
  Show(R"yaml(
Flow:
  size: [1000, 200]
  CustomFlowLayoutGroup: {cellSize: [100, 60], spacing: [10, 5], padding: [8, 4, 12, 6]}
  children: {A: {}, B: {}, C: {}, D: {}, E: {}}
)yaml");
  const Extent across = Measure(Named("Flow"), kHorizontal);
  // One cell of 100 plus the side paddings 8 and 12; a single cell has no spacing.
  EXPECT_EQ(across.min, 120);
  // Three cells at a pitch of 110 count one gap too many, hence the 10 taken off: 330 + 20 - 10 =
  // 340.
  EXPECT_EQ(across.preferred, 110 * 3 + 20 - 10) << "five children make a square of three by three";
  EXPECT_EQ(across.flexible, 0);
  const Extent down = Measure(Named("Flow"), kVertical);
  // One cell of 60 plus 4 and 6 of padding. The preferred height is the same, as the five children
  // fit in one row at this width.
  EXPECT_EQ(down.min, 70);
  EXPECT_EQ(down.preferred, 70);
  // Nine cells of 110 would fit, but five children make one row of five.
  const auto& flow = Named("Flow").Get<CustomFlowLayoutGroup>();
  EXPECT_EQ(flow.actualCellCountX, 5);
  EXPECT_EQ(flow.actualCellCountY, 1);
}

TEST_F(LayoutWidgetsTest, GridCellsStaySquareOnlyWhileTheGridIsWideEnoughForTheObjectsItCounted) {
  Show(R"yaml(
Grid:
  size: [1000, 120]
  GridLayout: {}
  LayoutGroupControls: {}
  children: {A: {}, B: {}}
)yaml");
  SceneObject& grid = Named("Grid");
  auto& cells = grid.Get<GridLayout>();
  // The cell takes the grid's height for both sides, here 120.
  EXPECT_EQ(cells.cellSize, Vec2(120));
  EXPECT_EQ(grid.Get<LayoutGroupControls>().cellCount, 3) << "the grid and its two cells";

  // Three cells of 200 need 600, which fits in 1000, so the cells follow the new height.
  grid.size = {1000, 200};
  Step(2);
  EXPECT_EQ(cells.cellSize, Vec2(200)) << "1000 is more than three cells of 200";
  // Three cells of 300 would need 900, so the last size that fitted is kept.
  grid.size = {500, 300};
  Step(2);
  EXPECT_EQ(cells.cellSize, Vec2(200)) << "500 is less than three cells of 300";
}

TEST_F(LayoutWidgetsTest, TheLevelAreaScalesByTheScreensShape) {
  struct Case {
    Vec2 pixels;
    float scale;
  };
  // The height-to-width ratios are about 2.17, 1.78 and 2.33; the taller the screen, the smaller
  // the scale.
  for (const Case& test : {Case{{1080, 2340}, 1.17f}, Case{{1080, 1920}, 1.2f}, Case{{1080, 2520}, 1.135f}}) {
    // Set before the area is spawned, so that it starts with this shape.
    The<Screen>().windowPixels = test.pixels;
    SceneObject& area = Spawn("GamePlayResize: {}");
    Step();
    EXPECT_EQ(area.scale, Vec2(test.scale)) << test.pixels.y;
    EXPECT_NEAR(area.Get<GamePlayResize>().sizeRatio, test.pixels.y / test.pixels.x, 1e-6);
  }
}

TEST_F(LayoutWidgetsTest, ARoundedImageTakesItsRectanglesSizeAndABadShapeKeepsThePictureItHad) {
  Show(R"yaml(
Good:
  size: [300.7, 120.2]
  RoundedImage: {display: GoodDisplay, getDimensionsFromRect: true, borderRadius: 30, borderThickness: 4,
                 backgroundColors: ["#6C4CE0"], borderColors: ["#FFFFFF"]}
GoodDisplay: {size: 10, Image: {}}
Bad:
  RoundedImage: {display: BadDisplay, borderRadius: 0, backgroundColors: ["#6C4CE0"], borderColors: ["#FFFFFF"]}
BadDisplay: {size: 10, Image: {}}
)yaml");
  // Compared by pointer below, so even an identical new texture would fail.
  const auto kept = std::make_shared<Texture>(2, 2);
  Named("BadDisplay").Get<Image>().texture = kept;
  Step(2);
  const Image& good = Named("GoodDisplay").Get<Image>();
  ASSERT_TRUE(good.texture);
  // The fraction is cut off, not rounded: 300.7 becomes 300.
  EXPECT_EQ(good.texture->Width(), 300);
  EXPECT_EQ(Named("GoodDisplay").LocalRect().Size(), Vec2(300, 120));
  EXPECT_EQ(Named("BadDisplay").Get<Image>().texture, kept);
  EXPECT_THAT(log, Contains(HasSubstr("no rounded picture")));

  Named("Good").Destroy();
  Step();
  // The display object itself is still found by name; only its Image is gone.
  EXPECT_FALSE(Named("GoodDisplay").Find<Image>()) << "the display goes with it";
}

}  // namespace
}  // namespace quorbit
