#include "game/screens/widgets/custom_flow_layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorbit {
namespace {

// Keeps a row that fits exactly from wrapping over a rounding error.
constexpr float kTolerance = 0.001f;

Axis Across(Axis axis) { return axis == kHorizontal ? kVertical : kHorizontal; }

}  // namespace

void CustomFlowLayoutGroup::Describe(Type<CustomFlowLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &CustomFlowLayoutGroup::cellSize)
      .Field("spacing", &CustomFlowLayoutGroup::spacing)
      .Field("horizontal", &CustomFlowLayoutGroup::horizontal);
}

Extent CustomFlowLayoutGroup::MeasureChildren(Axis axis) const {
  const float least = Padding(axis) + cellSize[axis];
  if (axis == kVertical) return {least, least};
  const float count = static_cast<float>(LaidOutChildren().size());
  const float squareRow = (cellSize.x + spacing.x) * std::ceil(std::sqrt(count)) + Padding(axis) - spacing.x;
  return {least, std::max(least, squareRow)};
}

int CustomFlowLayoutGroup::CellsAlong(Axis axis) const {
  const float pitch = cellSize[axis] + spacing[axis];
  if (pitch <= 0) return std::numeric_limits<int>::max();
  const float room = Owner().LocalRect().Size()[axis] - Padding(axis) + spacing[axis] + kTolerance;
  return std::max(1, static_cast<int>(std::floor(room / pitch)));
}

void CustomFlowLayoutGroup::SetCellsAlongAxis(Axis axis) {
  const std::vector<SceneObject*> children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  const int cellsX = CellsAlong(kHorizontal);
  cellsPerMainAxis = cellsX;
  actualCellCountX = std::min(cellsX, count);
  actualCellCountY = std::min(CellsAlong(kVertical), (count + cellsX - 1) / cellsX);
  const auto blockLength = [&](Axis along, int cells) {
    return cellSize[along] * static_cast<float>(cells) + spacing[along] * static_cast<float>(cells - 1);
  };
  const Vec2 start{StartOffset(kHorizontal, blockLength(kHorizontal, actualCellCountX)),
                   StartOffset(kVertical, blockLength(kVertical, actualCellCountY))};

  // Both passes run the whole flow, from nothing, and each places its own axis: the rows follow from the widths,
  // which are settled before any height.
  const Axis main = horizontal ? kHorizontal : kVertical;
  const Axis across = Across(main);
  const float room = InnerLength(main) + kTolerance;
  Vec2 run{0};
  lastMax = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 own = children[i]->LocalRect().Size();
    Place(*children[i], axis, start[axis] + run[axis], own[axis]);
    run[main] += own[main] + spacing[main];
    lastMax = std::max(lastMax, own[across]);
    // The run already holds the gap before the next child, so a row that fits exactly stays whole.
    if (i + 1 < count && run[main] + children[i + 1]->LocalRect().Size()[main] > room) {
      run[main] = 0;
      run[across] += spacing[across] + lastMax;
      lastMax = 0;
    }
  }
  totalWidth = run.x;
  totalHeight = run.y;
}

}  // namespace quorbit
