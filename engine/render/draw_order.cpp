/*
 * Flattens the live scene into lists of graphics, sorted back to front, all within the
 * constructor. Visit walks from parent to child, hands each child a copy of the inherited state,
 * and appends to the canvas list or the world list. The constructor then sorts both lists, copies
 * to each camera's view the world graphics it may see, and puts the canvases in a last view. Clips
 * sit in a deque because growing it at the end leaves pointers to its earlier elements valid.
 */
#include "engine/render/draw_order.h"

#include "engine/render/canvas.h"
#include "engine/render/mask.h"
#include "engine/scene/world.h"

namespace quorbit {
namespace {

// An object's live components that bear on drawing.
struct Roles {
  explicit Roles(const SceneObject& object) {
    for (const auto& component : object.Components()) {
      Component* each = component.get();
      switch (each->Role()) {
        case DrawRole::None: break;
        case DrawRole::Camera: camera = static_cast<Camera*>(each); break;
        case DrawRole::Canvas: canvas = static_cast<Canvas*>(each); break;
        default:
          if (each->IsLive()) TakeLive(each);
          break;
      }
    }
  }

  void TakeLive(Component* component) {
    switch (component->Role()) {
      case DrawRole::Graphic:
        // The first live graphic takes the role, and it is the one that a mask uses as its shape.
        if (!graphic) graphic = static_cast<Graphic*>(component);
        if (!sprite) sprite = dynamic_cast<Sprite*>(component);
        break;
      case DrawRole::Group: Take(component, group); break;
      case DrawRole::RectMask: Take(component, rectMask); break;
      case DrawRole::Mask: Take(component, mask); break;
      case DrawRole::SortingGroup: Take(component, sortingGroup); break;
      default: break;
    }
  }

  template <class T>
  static void Take(Component* component, T*& role) {
    if (!role) role = static_cast<T*>(component);
  }

  // These two count even when disabled: what is below them is then not shown.
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;

  Graphic* graphic = nullptr;
  Sprite* sprite = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* rectMask = nullptr;
  Mask* mask = nullptr;
  SortingGroup* sortingGroup = nullptr;
};

template <class Key>
void SortBy(std::span<PlacedGraphic> graphics, Key PlacedGraphic::*key) {
  // Stability matters: graphics with equal keys keep the order of the tree, parents before
  // children.
  if (!std::ranges::is_sorted(graphics, {}, key)) std::ranges::stable_sort(graphics, {}, key);
}

}  // namespace

DrawOrder::DrawOrder() {
  for (const SceneObject* root : The<World>().Roots()) Visit(*root, {}, false);
  SortBy(worldGraphics, &PlacedGraphic::place);
  SortBy(canvasGraphics, &PlacedGraphic::canvasOrder);

  std::ranges::stable_sort(views, {}, [](const View& view) { return view.camera->depth; });
  for (View& view : views) {
    const SceneObject* subject = view.camera->subject.Get();
    for (const PlacedGraphic& placed : worldGraphics) {
      // A camera without a subject sees the whole world list.
      if (!subject || placed.graphic->Owner().IsWithin(*subject)) view.graphics.push_back(placed);
    }
  }
  views.push_back({nullptr, std::move(canvasGraphics)});
}

// `state` comes in as the parent's.
void DrawOrder::Visit(const SceneObject& object, PlacedGraphic state, bool onCanvas) {
  if (!object.IsActiveInHierarchy()) return;
  const Roles roles(object);
  if (roles.canvas && !roles.canvas->IsLive()) return;
  // Both lines need the parent's area, so the area is replaced last.
  state.toWorld = state.toWorld * object.ToParentIn(state.area);
  state.area = object.LocalRectIn(state.area);

  if (roles.camera) {
    if (roles.camera->IsLive()) views.push_back({roles.camera});
    // What lies below a camera leaves the canvas, even if the camera is not live. It drops the
    // inherited clip, opacity and order, and keeps only its transform and area.
    if (std::exchange(onCanvas, false)) state = {.toWorld = state.toWorld, .area = state.area};
  }
  if (roles.canvas) {
    onCanvas = true;
    state.canvasOrder = roles.canvas->sortOrder;
  }
  if (roles.group) {
    state.alpha *= std::clamp(roles.group->alpha, 0.0f, 1.0f);
    state.blocksTouches = state.blocksTouches && roles.group->blocksTouches;
  }
  const bool isGroup = roles.sortingGroup || roles.canvas;
  // Taken before the place is reset, since a canvas without a sorting group passes on the place it
  // inherited.
  const Sorted groupPlace = roles.sortingGroup ? Sorted(*roles.sortingGroup) : state.place;
  if (isGroup) state.place = {};
  if (roles.sprite) state.place = *roles.sprite;

  std::vector<PlacedGraphic>& graphics = onCanvas ? canvasGraphics : worldGraphics;
  const std::size_t first = graphics.size();
  for (const auto& component : object.Components()) {
    if (!roles.graphic || component->Role() != DrawRole::Graphic || !component->IsLive()) continue;
    auto* graphic = static_cast<Graphic*>(component.get());
    PlacedGraphic& placed = graphics.emplace_back(state);
    placed.graphic = graphic;
    // Only the mask's own shape is hidden; further graphics on the same object stay shown.
    placed.shown = !roles.mask || roles.mask->showGraphic || graphic != roles.graphic;
  }

  if (roles.rectMask) {
    // Added after the object's own graphics are placed, so a mask cuts the children and not its
    // own object. With both kinds present, the shape's clip has the rectangle's as its outer one.
    state.clip = &clips.emplace_back(Clip{state.clip, state.toWorld, roles.rectMask->inset.Shrink(state.area)});
  }
  if (roles.mask && roles.graphic) {
    state.clip = &clips.emplace_back(Clip{state.clip, state.toWorld, state.area, roles.graphic});
  }
  for (const SceneObject* child : object.Children()) Visit(*child, state, onCanvas);

  if (!isGroup) return;
  // The span is made only now, because the visits to the children may have moved the vector's
  // storage.
  const auto members = std::span(graphics).subspan(first);
  SortBy(members, &PlacedGraphic::place);
  // Once sorted among themselves, the members share one place, so later stable sorts move them as
  // a block.
  for (PlacedGraphic& member : members) member.place = groupPlace;
}

}  // namespace quorbit
