/*
 * Sets the grid's cells from the height of a rectangle, once in OnStart and again when a late
 * update finds that the size has changed. Nothing is compared until OnStart has measured and set
 * started.
 */
#include "game/screens/widgets/layout_group_controls.h"

namespace quorbit {

void LayoutGroupControls::Describe(Type<LayoutGroupControls>& type) {
  type.Field("gridLayoutGroup", &LayoutGroupControls::gridLayoutGroup)
      .Field("rect", &LayoutGroupControls::rect)
      .Field("height", &LayoutGroupControls::height)
      .Field("cellCount", &LayoutGroupControls::cellCount);
}

void LayoutGroupControls::OnCreate() {
  if (!gridLayoutGroup) gridLayoutGroup = Owner().Find<GridLayout>();
  if (!rect) rect = Owner();
}

void LayoutGroupControls::OnStart() {
  if (!gridLayoutGroup || !rect) return;
  lastSize = rect->LocalRect().Size();
  gridLayoutGroup->cellSize = Vec2(lastSize.y);
  cellCount = static_cast<int>(Owner().Subtree(Search::ActiveOnly).size());
  started = true;
}

void LayoutGroupControls::OnLateUpdate() {
  if (!started || !rect || rect->LocalRect().Size() == lastSize) return;
  // Stored before the call, which takes the side from lastSize.
  lastSize = rect->LocalRect().Size();
  OnDimensionsChange();
}

void LayoutGroupControls::OnDimensionsChange() {
  if (!gridLayoutGroup) return;
  const float side = lastSize.y;
  const Insets& padding = gridLayoutGroup->padding;
  // With a side of 100, left and right padding of 10 each and 3 cells, the limit is (100 + 40) * 3
  // = 420: a width of 421 resets the cells, 420 leaves them.
  if (lastSize.x > (side + 2 * (padding.left + padding.right)) * static_cast<float>(cellCount)) {
    gridLayoutGroup->cellSize = Vec2(side);
  }
}

}  // namespace quorbit
