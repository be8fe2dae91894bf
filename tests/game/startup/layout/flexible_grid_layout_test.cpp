/*
 * Checks the cell size that makes a grid fill its rectangle, first as plain arithmetic and then
 * through the component, which writes it into the GridLayout beside it. A count of zero or less is
 * unset; with one count set the cells are square, and with both set the width follows the columns
 * and the height the rows.
 */
#include "game/startup/layout/flexible_grid_layout.h"

#include "tests/support/runtime_test.h"

namespace quorbit::ui {
namespace {

TEST(FlexibleGridLayoutTest, CellsShareTheRoomLeftByPaddingAndSpacing) {
  const struct {
    int columns, rows;
    std::optional<Vec2> cell;
  } cases[] = {
      {3, 0, Vec2(90, 90)},  // 330 less 30 of padding and 2 x 15 of spacing, in three.
      {0, 2, Vec2(80, 80)},  // 200 less 20 and 20, in two.
      {3, 2, Vec2(90, 80)}, {1, -1, Vec2(300, 300)}, {0, 0, std::nullopt}, {-2, 0, std::nullopt},
  };
  for (const auto& [columns, rows, cell] : cases) {
    EXPECT_EQ(FlexibleCellSize(columns, rows, {330, 200}, {15, 10, 15, 10}, {15, 20}), cell) << columns << rows;
  }
}

using FlexibleGridLayoutComponentTest = RuntimeTest;

// An override fills in only a count that the grid leaves at 0. Two columns give (330 - 30 - 15) /
// 2 = 142.5, and 77 marks a size left untouched.
TEST_F(FlexibleGridLayoutComponentTest, TheGridsOwnCountWinsAndNoCountLeavesTheCellsAlone) {
  const struct {
    const char* counts;
    const char* overrides;
    Vec2 cell;
  } grids[] = {
      {"columns: 0, rows: 0", "numColumnsOverride: 3", {90, 90}},
      {"columns: 2, rows: 0", "numColumnsOverride: 3", {142.5f, 142.5f}},
      {"columns: 0, rows: 4", "numColumnsOverride: 3", {90, 80}},
      {"columns: 0, rows: 0", "numRowsOverride: 0", {77, 77}},
  };
  for (const auto& [counts, overrides, cell] : grids) {
    SceneObject& object = Spawn(std::string("{size: [330, 400], GridLayout: {cellSize: 77, padding: [15, 40], ") +
                                "spacing: [15, 0], " + counts + "}, FlexibleGridLayout: {" + overrides + "}}");
    EXPECT_EQ(object.Get<GridLayout>().cellSize, cell) << counts << " " << overrides;
  }
}

}  // namespace
}  // namespace quorbit::ui
