/*
 * Sizes and places objects by running the enabled controllers, either in the layout phase or when
 * Run is called. Controllers enter and leave the shared list as they are enabled and disabled.
 * Measure tells them what an object wants, and SetLength gives it a length.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <ranges>

#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/ui/layout_group.h"

namespace quorbit {
namespace {

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

Extent MeasureContents(const SceneObject& object, Axis axis) {
  if (const auto* group = object.Find<LayoutGroup>(); group && group->IsEnabled()) return group->MeasureChildren(axis);
  Extent extent;
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->IsEnabled()) continue;
    // A height can depend on the width, as with wrapped text, so the current width is passed
    // along.
    const auto width = axis == kVertical ? std::optional(object.LocalRect().Size().x) : std::nullopt;
    extent.preferred = std::max(extent.preferred, graphic->PreferredSize(width)[axis]);
  }
  return extent;
}

}  // namespace

Extent Measure(const SceneObject& object, Axis axis) {
  Extent extent = MeasureContents(object, axis);
  if (const auto* element = object.Find<LayoutElement>(); element && element->IsEnabled()) {
    // A negative value means that the element leaves this measure as it is.
    if (element->minSize[axis] >= 0) extent.min = element->minSize[axis];
    if (element->preferredSize[axis] >= 0) extent.preferred = element->preferredSize[axis];
    if (element->flexibleSize[axis] >= 0) extent.flexible = element->flexibleSize[axis];
  }
  extent.preferred = std::max(extent.preferred, extent.min);
  return extent;
}

void SetLength(SceneObject& object, Axis axis, float length) {
  const float parentLength = object.Parent() ? object.Parent()->LocalRect().Size()[axis] : 0;
  // The anchors already give the object a share of its parent, and `size` holds the rest. For a
  // length of 150 in a parent of 200 with anchors 0 and 0.5, it is 50.
  object.size[axis] = length - parentLength * (object.anchor.max - object.anchor.min)[axis];
}

void LayoutController::OnEnable() { The<Layout>().controllers.push_back(this); }

void LayoutController::OnDisable() { std::erase(The<Layout>().controllers, Handle(this)); }

Layout::Layout() {
  Runtime::Current().On(Phase::Layout).Subscribe([this] { Run(nullptr, false); });
}

void Layout::Run(const SceneObject* within, bool forced) {
  std::vector<std::pair<int, LayoutController*>> byDepth;
  for (const auto& handle : controllers) {
    LayoutController* controller = handle.Get();
    if (!controller || (within && !controller->Owner().IsWithin(*within))) continue;
    byDepth.emplace_back(DepthOf(controller->Owner()), controller);
  }
  std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });

  // Horizontal comes first because heights are measured from finished widths. On each axis, Fit
  // goes from the deepest object up, so contents have their size before their parent is measured.
  // Arrange goes down, so a parent has its length before it shares it out.
  for (const Axis axis : kAxes) {
    for (const auto& entry : byDepth | std::views::reverse) Guard("a layout", [&] { entry.second->Fit(axis); });
    for (const auto& entry : byDepth) Guard("a layout", [&] { entry.second->Arrange(axis, forced); });
  }
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout, Shorthand{})
      .Field("minSize", &LayoutElement::minSize)
      .Field("preferredSize", &LayoutElement::preferredSize)
      .Field("flexibleSize", &LayoutElement::flexibleSize);
}

void SizeFitter::Describe(Type<SizeFitter>& type) { type.Field("fit", &SizeFitter::fit, Primary{}); }

void SizeFitter::Fit(Axis axis) {
  if (Fits(axis)) SetLength(Owner(), axis, Measure(Owner(), axis).preferred);
}

// A safe area from 40 to 960 on a screen of 1000 gives anchors of 0.04 and 0.96. Anchors are
// shares of the parent, so the parent has to span the screen.
void SafeArea::Arrange(Axis axis, bool) {
  const Screen& screen = The<Screen>();
  SceneObject& object = Owner();
  object.anchor.min[axis] = screen.SafeArea().min[axis] / screen.Size()[axis];
  object.anchor.max[axis] = screen.SafeArea().max[axis] / screen.Size()[axis];
}

}  // namespace quorbit
