/*
 * Tests where layout groups, size fitters and the safe area put their objects. Box turns world
 * bounds into a position and size within the parent, with top measured downwards although y grows
 * upwards. The expected numbers can be worked out from the sizes in the YAML.
 */
#include "engine/render/screen.h"
#include "engine/ui/layout_group.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class LayoutTest : public DriverTest {
 protected:
  // Left, top, width and height within the parent.
  static std::vector<float> Box(std::string_view name) {
    const SceneObject& object = Named(name);
    const Rect outer = object.Parent()->WorldBounds();
    const Rect inner = object.WorldBounds();
    return {inner.min.x - outer.min.x, outer.max.y - inner.max.y, inner.Size().x, inner.Size().y};
  }

  static auto Is(std::vector<float> box) { return Pointwise(FloatNear(0.01f), box); }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
  // The group is 400 by 300. Plain row: 100 + 20 + 200 leaves 80, so it starts at 40. Controlled
  // width: A takes its preferred 60, and B, the flexible one, 40 + 300. With 170 of padding on
  // each side only 60 remain: A has its minimum of 20, and the other 40 cover half of the missing
  // 80, giving 40 and 20. Grid cells of 250 do not fit side by side, so they stack.
  const struct {
    std::string group;
    std::vector<float> a, b;
  } cases[] = {
      {"HorizontalLayout: {spacing: 20}", {40, 125, 100, 50}, {160, 100, 200, 100}},
      {"HorizontalLayout: {reverse: true, childAlignment: bottom-right}", {300, 250, 100, 50}, {100, 200, 200, 100}},
      {"HorizontalLayout: {expandWidth: true}", {25, 125, 100, 50}, {175, 100, 200, 100}},
      {"HorizontalLayout: {controlWidth: true}", {0, 125, 60, 50}, {60, 100, 340, 100}},
      {"HorizontalLayout: {controlWidth: true, padding: [170, 0]}", {170, 125, 40, 50}, {210, 100, 20, 100}},
      {"VerticalLayout: {padding: 10, childAlignment: top, controlWidth: true, expandWidth: true}",
       {10, 10, 380, 50},
       {10, 60, 380, 100}},
      {"GridLayout: {cellSize: 190, spacing: 20, childAlignment: top}", {0, 0, 190, 190}, {210, 0, 190, 190}},
      {"GridLayout: {cellSize: [250, 100], spacing: 20}", {75, 40, 250, 100}, {75, 160, 250, 100}},
  };
  for (const auto& [group, a, b] : cases) {
    SCOPED_TRACE(group);
    SceneObject& canvas = Show("Group:\n  size: [400, 300]\n  " + group + R"(
  children:
    A: {size: [100, 50], pivot: [0, 1], LayoutElement: {minSize: 20, preferredSize: 60}}
    Off: {size: 70, active: false}
    Free: {size: 70, ignoreLayout: true}
    B: {size: [200, 100], LayoutElement: {preferredSize: 40, flexibleSize: 1}})");
    EXPECT_THAT(Box("A"), Is(a));
    EXPECT_THAT(Box("B"), Is(b));
    EXPECT_EQ(Named("Free").position, Vec2(0));
    // The names repeat in each case, so the old canvas goes before the next is shown.
    canvas.Destroy();
    Step();
  }
}

TEST_F(LayoutTest, NestedFittersSettleAtOnceAndLeaveMovedChildrenAlone) {
  Show(R"(
List:
  VerticalLayout: {spacing: 10, padding: 5}
  SizeFitter: Both
  children:
    Row: {HorizontalLayout: {}, SizeFitter: Both, children: {A: {size: 100}, B: {size: [50, 120]}}}
    Last: {size: 30})");
  // The row fits to 150 by 120; padding and spacing make the list 150 + 10 wide and 5 + 120 + 10 +
  // 30 + 5 tall.
  EXPECT_EQ(Named("List").size, Vec2(160, 170));

  Named("Last").position.x += 7;
  Step();
  // Moving a child does not start a new layout: 65 + 7 stays until Force.
  EXPECT_THAT(Box("Last"), Is({72, 135, 30, 30}));
  The<Layout>().Force(Named("List"));
  EXPECT_THAT(Box("Last"), Is({65, 135, 30, 30}));

  Named("B").SetActive(false);
  The<Layout>().Force(Named("List"));
  EXPECT_EQ(Named("List").size, Vec2(110, 150));
}

TEST_F(LayoutTest, SafeAreaKeepsClearOfTheNotch) {
  The<Screen>().unsafeEdges = {.top = 120, .bottom = 40};
  Show("Safe: {SafeArea: {}}");
  EXPECT_THAT(Box("Safe"), Is({0, 120, The<Screen>().Size().x, Screen::kHeight - 160}));
}

}  // namespace
}  // namespace quorbit
