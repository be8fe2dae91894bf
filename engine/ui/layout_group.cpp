/*
 * Places a group's children in a line or a grid and works out the room they need. For each axis,
 * the derived class plans slots through Place, and Arrange writes them to the children if the plan
 * differs from the last one applied on that axis. Measuring and placing build on the same helpers,
 * so what a group asks for matches what it hands out. A grid's height follows from the columns
 * that fit its width, so widths must be settled first.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace quorbit {
namespace {

// Keeps a row that fits exactly from wrapping over a rounding error.
constexpr float kTolerance = 0.001f;

// The share of the spare room that goes before the children. Anchors grow upwards, hence the flip:
// a max.y of 1 gives 0, the top.
float Alignment(const Anchors& alignment, Axis axis) {
  return axis == kHorizontal ? alignment.min.x : 1 - alignment.max.y;
}

int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<SceneObject*> LayoutGroup::LaidOutChildren() const {
  std::vector<SceneObject*> children = Owner().Children();
  std::erase_if(children, [](const SceneObject* child) {
    const auto* element = child->Find<LayoutElement>();
    return !child->IsActive() || child->IsDoomed() || (element && element->IsEnabled() && element->ignoreLayout);
  });
  return children;
}

float LayoutGroup::Padding(Axis axis) const {
  return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

// If the length exceeds the inner room, the difference is negative and a centred block sticks out
// equally at both ends.
float LayoutGroup::StartOffset(Axis axis, float length) const {
  return (axis == kHorizontal ? padding.left : padding.top) +
         (InnerLength(axis) - length) * Alignment(childAlignment, axis);
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float start, float length) {
  planned.push_back({child.Id(), axis, start, length});
}

void LayoutGroup::Arrange(Axis pass, bool forced) {
  planned.clear();
  PlaceChildren(pass);
  // Compared with the last plan, not with where the children are now. Once one slot differs, all
  // children are written again.
  if (!forced && planned == applied[pass]) return;
  for (const auto& [id, axis, start, length] : planned) {
    auto& child = static_cast<SceneObject&>(*FindObject(id));
    // With both anchors on one edge, size is the whole length and no longer depends on the
    // parent's.
    child.anchor.min[axis] = child.anchor.max[axis] = axis == kHorizontal ? 0 : 1;
    child.size[axis] = length;
    // The position is that of the pivot and grows upwards: a start of 10, a length of 40 and a
    // pivot of 0.5 give 30 horizontally and -30 vertically.
    child.position[axis] = (axis == kHorizontal ? start : -start - length) + length * child.pivot[axis];
  }
  std::swap(planned, applied[pass]);
}

void LinearLayout::Describe(Type<LinearLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LinearLayout::spacing)
      .Field("reverse", &LinearLayout::reverse)
      .Field("controlWidth", &LinearLayout::controlWidth)
      .Field("controlHeight", &LinearLayout::controlHeight)
      .Field("expandWidth", &LinearLayout::expandWidth)
      .Field("expandHeight", &LinearLayout::expandHeight);
}

Extent LinearLayout::MeasureChildren(Axis axis) const {
  const Extent total = Total(ExtentsOf(LaidOutChildren(), axis), axis);
  return {total.min + Padding(axis), total.preferred + Padding(axis), total.flexible};
}

void LinearLayout::PlaceChildren(Axis axis) {
  auto children = LaidOutChildren();
  if (reverse) std::ranges::reverse(children);
  const auto extents = ExtentsOf(children, axis);
  const float room = InnerLength(axis);

  if (axis != along) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      const Extent& extent = extents[i];
      const bool stretches = extent.flexible > 0 && Controls(*children[i], axis);
      // A child that is not controlled has equal min and preferred, so it keeps its length in any
      // room. A controlled one with 20 and 150 gets 100 in a room of 100, but 20 in a room of 10.
      const float length = std::max(extent.min, stretches ? room : std::min(room, extent.preferred));
      Place(*children[i], axis, StartOffset(axis, length), length);
    }
    return;
  }

  const Extent total = Total(extents, axis);
  const float give = total.preferred - total.min;
  // All children move the same fraction from min to preferred. With totals of 70 and 150, a room
  // of 110 grants 40 / 80 = 0.5. The 1 avoids dividing by zero.
  const float granted = give > 0 ? std::clamp((room - total.min) / give, 0.0f, 1.0f) : 1;
  const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;
  float start = StartOffset(axis, glm::mix(total.min, total.preferred, granted) + spare);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Extent& extent = extents[i];
    const float extra = spare > 0 ? spare * extent.flexible / total.flexible : 0;
    const float cell = glm::mix(extent.min, extent.preferred, granted) + extra;
    // A child that keeps its own length still takes up a whole cell and is aligned within it.
    const float length = Controls(*children[i], axis) ? cell : extent.preferred;
    Place(*children[i], axis, start + (cell - length) * Alignment(childAlignment, axis), length);
    start += cell + spacing;
  }
}

// A child's own SizeFitter wins on its axis; otherwise both would write the same length.
bool LinearLayout::Controls(const SceneObject& child, Axis axis) const {
  if (!(axis == kHorizontal ? controlWidth : controlHeight)) return false;
  const auto* fitter = child.Find<SizeFitter>();
  return !fitter || !fitter->Fits(axis);
}

std::vector<Extent> LinearLayout::ExtentsOf(const std::vector<SceneObject*>& children, Axis axis) const {
  const Rect rect = Owner().LocalRect();
  const bool expands = axis == kHorizontal ? expandWidth : expandHeight;
  std::vector<Extent> extents;
  extents.reserve(children.size());
  for (const SceneObject* child : children) {
    // Size adds to the span between the anchors: -20 across the whole of a 200 wide parent is 180.
    const float own = child->size[axis] + rect.Size()[axis] * (child->anchor.max - child->anchor.min)[axis];
    Extent& extent = extents.emplace_back(Controls(*child, axis) ? Measure(*child, axis) : Extent{own, own});
    if (expands) extent.flexible = std::max(extent.flexible, 1.0f);
  }
  return extents;
}

Extent LinearLayout::Total(const std::vector<Extent>& extents, Axis axis) const {
  const auto join = [&](float a, float b) { return axis == along ? a + b : std::max(a, b); };
  // Without the check, size() - 1 would wrap round for an empty list.
  const float gaps = axis == along && !extents.empty() ? spacing * static_cast<float>(extents.size() - 1) : 0;
  Extent total{gaps, gaps};
  for (const Extent& extent : extents) {
    total = {join(total.min, extent.min), join(total.preferred, extent.preferred),
             join(total.flexible, extent.flexible)};
  }
  return total;
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("rows", &GridLayout::rows);
}

Extent GridLayout::MeasureChildren(Axis axis) const {
  const float length = LengthFor(static_cast<int>(LaidOutChildren().size()), axis) + Padding(axis);
  // A grid that is free to wrap can shrink to one column, while it prefers the columns that fit at
  // present.
  const bool wraps = axis == kHorizontal && columns <= 0 && rows <= 0;
  return {wraps ? cellSize.x + Padding(axis) : length, length};
}

void GridLayout::PlaceChildren(Axis axis) {
  const auto children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  const int perRow = ColumnsFor(count);
  const float start = StartOffset(axis, LengthFor(count, axis));
  for (int i = 0; i < count; ++i) {
    const auto cell = static_cast<float>(axis == kHorizontal ? i % perRow : i / perRow);
    Place(*children[i], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
  }
}

int GridLayout::ColumnsFor(int count) const {
  if (columns > 0) return columns;
  if (rows > 0) return std::max(DivideRoundingUp(count, rows), 1);
  const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
  // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 of room, cells of
  // 100 and gaps of 10 give 330 / 110 = 3. At least 1, because callers divide by the result.
  return std::max(static_cast<int>((InnerLength(kHorizontal) + spacing.x + kTolerance) / pitch), 1);
}

float GridLayout::LengthFor(int count, Axis axis) const {
  const int perRow = ColumnsFor(count);
  const int cells = axis == kHorizontal ? std::min(count, perRow) : DivideRoundingUp(count, perRow);
  return cells > 0 ? static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis] : 0;
}

}  // namespace quorbit
