/*
 * Works out the cell size of a grid from its object's rectangle and a count of columns or rows.
 * setSizes gathers the counts, FlexibleCellSize does the arithmetic, and the result goes into the
 * GridLayout.
 */
#include "game/startup/layout/flexible_grid_layout.h"

namespace quorbit::ui {

std::optional<Vec2> FlexibleCellSize(int columns, int rows, Vec2 size, const Insets& padding, Vec2 spacing) {
  const auto share = [](float length, float inner, float gap, int count) {
    // There is one gap fewer than there are cells: a length of 320 with 20 of padding, gaps of 15
    // and 3 columns gives (320 - 20 - 30) / 3 = 90.
    return (length - inner - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
  };
  if (columns <= 0 && rows <= 0) return std::nullopt;
  Vec2 cell(0);
  if (rows > 0) cell.y = share(size.y, padding.top + padding.bottom, spacing.y, rows);
  if (columns > 0) {
    cell.x = share(size.x, padding.left + padding.right, spacing.x, columns);
    if (rows <= 0) cell.y = cell.x;
  } else {
    cell.x = cell.y;
  }
  return cell;
}

void FlexibleGridLayout::Describe(Type<FlexibleGridLayout>& type) {
  type.Field("numColumnsOverride", &FlexibleGridLayout::numColumnsOverride)
      .Field("numRowsOverride", &FlexibleGridLayout::numRowsOverride);
}

void FlexibleGridLayout::setSizes() {
  GridLayout& grid = Owner().Get<GridLayout>();
  int columns = numColumnsOverride;
  int rows = numRowsOverride;
  // The grid reads its own counts in this order.
  if (grid.columns > 0) {
    columns = grid.columns;
  } else if (grid.rows > 0) {
    rows = grid.rows;
  }
  const auto cell = FlexibleCellSize(columns, rows, Owner().LocalRect().Size(), grid.padding, grid.spacing);
  // With neither count set, the grid keeps the cell size it had.
  if (cell) grid.cellSize = *cell;
}

}  // namespace quorbit::ui
