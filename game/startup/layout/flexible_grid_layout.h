#pragma once

#include <optional>

#include "engine/ui/layout_group.h"

namespace quorbit::ui {

// The cell size at which `columns` and `rows` fill an area of `size`, given the grid's padding and spacing. A count
// of 0 or less leaves that side to follow the other, so the cells are square; with neither there is no answer.
std::optional<Vec2> FlexibleCellSize(int columns, int rows, Vec2 size, const Insets& padding, Vec2 spacing);

// Sizes the cells of the GridLayout on its object so that a number of columns or rows fills the object's rectangle,
// whenever it is enabled. A grid that fixes its columns or its rows overrides the matching count here.
class FlexibleGridLayout : public Component {
 public:
  static void Describe(Type<FlexibleGridLayout>& type);

  int numColumnsOverride = 0;
  int numRowsOverride = 0;

 protected:
  void OnEnable() override { setSizes(); }

 private:
  void setSizes();
};

}  // namespace quorbit::ui
