#pragma once

#include "engine/ui/layout_group.h"

namespace quorbit {

// A flow layout: the children keep their own sizes and fill a row from the left (or, when not `horizontal`, a column
// from the top) until the next one would not fit, which starts the next row below the tallest of this one. The
// group asks for one cell's size at least and, across, for about the square root of its children's count in cells.
// The rows as a block sit where the group's child alignment puts a grid of `cellSize` cells.
class CustomFlowLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<CustomFlowLayoutGroup>& type);

  Extent MeasureChildren(Axis axis) const override;

  // The layout runs every frame and moves children only when its result changes, so setting these is enough.
  Vec2 cellSize{100};
  Vec2 spacing{0};
  bool horizontal = true;

  // What the last pass found: cells of `cellSize` that fit along each axis, and how far the flow ran.
  int cellsPerMainAxis = 0;
  int actualCellCountX = 0;
  int actualCellCountY = 0;
  float totalWidth = 0;
  float totalHeight = 0;
  float lastMax = 0;  // The largest size across the flow in the row being filled.

 protected:
  // Both of the layout's passes come here, widths first.
  void PlaceChildren(Axis axis) override { SetCellsAlongAxis(axis); }

 private:
  void SetCellsAlongAxis(Axis axis);
  int CellsAlong(Axis axis) const;
};

}  // namespace quorbit
