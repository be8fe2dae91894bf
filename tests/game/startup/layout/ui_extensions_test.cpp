/*
 * Checks bounds measured from one object's space into another's, and the scroll positions worked
 * out from them. A test builds its scene from text with Show and then looks objects up by name, so
 * Show has to come first. The scrolling tests ask for a normalized position, let the view scroll,
 * and measure where the child really landed. Vertical positions run from 1 at the top end to 0 at
 * the bottom.
 */
#include "game/startup/layout/ui_extensions.h"

#include <cmath>

#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

class UIExtensionsTest : public DriverTest {
 protected:
  // Measured in the view's own space, so a child centred in the view reads 0 wherever the rows
  // stand.
  static float CenterInView(std::string_view name) {
    return UIExtensions::TransformBoundsTo(Named(name), Named("View")).center.y;
  }
};

// A view of 1000 on 4000 of rows, which hides 3000; it shows the top end to begin with.
constexpr std::string_view kList = R"(
View:
  size: [600, 1000]
  RectMask: {}
  ScrollView: Rows
  children:
    Rows:
      anchor: top
      pivot: [0.5, 1]
      size: [600, 4000]
      children:
        Top: {anchor: top, at: [0, -100], size: [600, 200]}
        Middle: {anchor: top, at: [0, -2000], size: [600, 200]}
        Bottom: {anchor: top, at: [0, -3900], size: [600, 200]})";

TEST_F(UIExtensionsTest, ABoxIsMeasuredAcrossTurnsScalesAndPivots) {
  Show(R"(
Frame: {at: [100, 0], scale: 2, size: [200, 100], pivot: [0, 0]}
Diamond: {size: 100, rotation: 45})");
  // In its own space neither place nor scale counts. The pivot at the lower left corner puts the
  // box from (0, 0) to (200, 100), hence the centre (100, 50) and the same half sizes.
  const Bounds own = UIExtensions::TransformBoundsTo(Named("Frame"), Named("Frame"));
  EXPECT_EQ(own.center, glm::vec3(100, 50, 0));
  EXPECT_EQ(own.extents, glm::vec3(100, 50, 0));

  // The centre goes from 0 to (0 - 100) / 2 = -50. Turned by 45 degrees, the half side of 50
  // reaches 70.7, and the frame's scale of 2 halves that to 35.4.
  const Bounds diamond = UIExtensions::TransformBoundsTo(Named("Diamond"), Named("Frame"));
  EXPECT_NEAR(diamond.center.x, -50, 0.01);
  EXPECT_NEAR(diamond.center.y, 0, 0.01);
  EXPECT_NEAR(diamond.extents.x, 50 * std::sqrt(2.0f) / 2, 0.01);
  EXPECT_NEAR(diamond.extents.y, 50 * std::sqrt(2.0f) / 2, 0.01);
  EXPECT_EQ(diamond.extents.z, 0);

  // A scale of 0 has no inverse, so nothing can be carried into this space, and an error must come
  // instead of infinite bounds.
  Named("Frame").scale = Vec2(0, 1);
  EXPECT_THAT(ErrorFrom([&] { UIExtensions::TransformBoundsTo(Named("Diamond"), Named("Frame")); }),
              HasSubstr("scaled flat"));
}

TEST_F(UIExtensionsTest, ADistanceIsASharePerAxisOfWhatTheViewHides) {
  Show(kList);
  const ScrollView& view = Named("View").Get<ScrollView>();
  // 300 of the 3000 hidden units is 0.1.
  EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(view, 1, 300), 0.1f);
  // Nothing is hidden across, nor in depth.
  EXPECT_TRUE(std::isinf(UIExtensions::NormalizeScrollDistance(view, 0, 300)));
  EXPECT_TRUE(std::isinf(UIExtensions::NormalizeScrollDistance(view, 2, -1)));
  EXPECT_EQ(ErrorFrom([&] { UIExtensions::NormalizeScrollDistance(view, 3, 1); }), "there is no axis 3");
}

TEST_F(UIExtensionsTest, CentringAChildScrollsAsFarAsTheEndsAllow) {
  Show(kList);
  ScrollView& view = Named("View").Get<ScrollView>();
  // Middle lies 2000 below the top, so centring it puts the view's top edge at 2000 - 500 = 1500,
  // half of the hidden 3000.
  EXPECT_FLOAT_EQ(UIExtensions::VerticalScrollToCenterPos(view, Named("Middle")), 0.5f);
  EXPECT_FLOAT_EQ(view.NormalizedPosition(kVertical), 1);  // Asking moved nothing.

  UIExtensions::ScrollToCenter(view, Named("Middle"));
  EXPECT_NEAR(CenterInView("Middle"), 0, 0.01);
  EXPECT_FLOAT_EQ(view.NormalizedPosition(kVertical), 0.5f);

  // Top would need an offset of 100 - 500 = -400 and Bottom one of 3400, so both stop at an end.
  // Middle comes again after Bottom to show that the answer does not depend on where the list
  // stands.
  const std::pair<const char*, float> ends[] = {{"Top", 1}, {"Bottom", 0}, {"Middle", 0.5f}};
  for (const auto& [row, position] : ends) {
    EXPECT_FLOAT_EQ(UIExtensions::VerticalScrollToCenterPos(view, Named(row)), position) << row;
    UIExtensions::ScrollToCenter(view, Named(row));
    EXPECT_FLOAT_EQ(view.NormalizedPosition(kVertical), position) << row;
  }
}

TEST_F(UIExtensionsTest, CentringAcrossFindsThePositionOfAWideStrip) {
  Show(R"(
View:
  size: [600, 300]
  ScrollView: {content: Strip, horizontal: true, vertical: false}
  children:
    Strip:
      anchor: left
      pivot: [0, 0.5]
      size: [3000, 300]
      children:
        Item: {anchor: left, at: [1500, 0], size: 200})");
  ScrollView& view = Named("View").Get<ScrollView>();
  // The strip hides 3000 - 600 = 2400, and the view's left edge belongs at 1500 - 300 = 1200,
  // which is half.
  const float position = UIExtensions::HorizontalScrollToCenterPos(view, Named("Item"));
  EXPECT_FLOAT_EQ(position, 0.5f);
  view.SetNormalizedPosition(kHorizontal, position);
  EXPECT_NEAR(UIExtensions::TransformBoundsTo(Named("Item"), Named("View")).center.x, 0, 0.01);
}

TEST_F(UIExtensionsTest, ContentThatHidesNothingIsLeftWithinItsEnds) {
  Show(R"(
View:
  size: [600, 1000]
  ScrollView: Rows
  children:
    Rows:
      size: [600, 1000]
      children:
        Centred: {size: 200}
        Low: {at: [0, -300], size: 200})");
  ScrollView& view = Named("View").Get<ScrollView>();
  for (const char* row : {"Centred", "Low"}) {
    const float position = UIExtensions::VerticalScrollToCenterPos(view, Named(row));
    // With nothing hidden a share would divide by 0. A NaN fails both comparisons, so it is
    // refused here as well.
    EXPECT_TRUE(position >= 0 && position <= 1) << row;
    UIExtensions::ScrollToCenter(view, Named(row));
    EXPECT_EQ(Named("Rows").position, Vec2(0)) << row;
  }
}

}  // namespace
}  // namespace quorbit
