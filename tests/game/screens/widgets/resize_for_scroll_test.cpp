/*
 * Shows a scroll view with six pages, one of them inactive, and checks that the active ones are
 * sized and placed in a row.
 */
#include "game/screens/widgets/resize_for_scroll.h"

#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

class ResizeForScrollTest : public DriverTest {};

TEST_F(ResizeForScrollTest, ActivePagesTakeTheCanvasSizeSideBySideAndInactiveOnesCloseUp) {
  Show(R"yaml(
View:
  size: [1080, 1920]
  ScrollView: {content: Pages, horizontal: true}
  ResizeForScroll: {scrollView: self, baseCanvas: self}
  children:
    Pages:
      children:
        A: {}
        B: {}
        Gone: {active: false}
        C: {}
        D: {}
        E: {}
)yaml");
  const SceneObject& pages = Named("Pages");
  // Five active pages of 1080 make 5400. Centres start at half a page, 540, and step by 1080; the
  // inactive page between B and C leaves no gap.
  EXPECT_EQ(pages.LocalRect().Size(), Vec2(5400, 1920));
  std::vector<Vec2> centres;
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    const SceneObject& page = Named(name);
    EXPECT_EQ(page.LocalRect().Size(), Vec2(1080, 1920));
    centres.push_back(page.position);
  }
  EXPECT_EQ(centres, (std::vector<Vec2>{{540, -960}, {1620, -960}, {2700, -960}, {3780, -960}, {4860, -960}}));
}

}  // namespace
}  // namespace quorbit
