/*
 * Finds the graphics under a screen point, and the place on the screen where an object appears.
 * GraphicsAt builds a fresh DrawOrder, collects hits from back to front, follows the point through
 * images into the worlds their cameras draw, and reverses the result. ToScreen and
 * VisibleScreenRect go the other way, from object to screen, and share ProjectionOf. That one
 * calls VisibleScreenRect in turn for the image showing a camera's texture, which ends there
 * because such an image is on a canvas.
 */
#include "engine/render/hit_test.h"

#include "engine/render/canvas.h"
#include "engine/render/draw_order.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace quorbit {
namespace {

// The point has to lie in each clip of the chain, and is tested in that clip's own space, so
// turned masks work too. An empty chain lets everything through.
bool IsInside(const Clip* clip, Vec2 worldPoint) {
  for (; clip; clip = clip->outer) {
    const auto toLocal = clip->toWorld.Inverse();
    // A transform without an inverse, such as a scale of 0, leaves no area to touch.
    if (!toLocal) return false;
    const Vec2 point = toLocal->Point(worldPoint);
    if (!clip->rect.Contains(point) || (clip->shape && !clip->shape->Covers(point))) return false;
  }
  return true;
}

bool IsHit(const PlacedGraphic& placed, Vec2 worldPoint) {
  if (!placed.graphic->touchable || !placed.blocksTouches) return false;
  const auto toLocal = placed.toWorld.Inverse();
  return toLocal && placed.graphic->Covers(toLocal->Point(worldPoint)) && IsInside(placed.clip, worldPoint);
}

template <class T>
const T* FindLive(const SceneObject& object) {
  const T* found = object.Find<T>();
  return found && found->IsLive() ? found : nullptr;
}

// The nearest canvas or camera going up decides, and on an object that has both the canvas wins,
// as in DrawOrder::Visit.
bool IsOnCanvas(const SceneObject& object) {
  if (object.Find<Canvas>()) return true;
  return !object.Find<Camera>() && object.Parent() && IsOnCanvas(*object.Parent());
}

// How an object's world gets onto the screen, and the part of the screen that shows it.
struct Projection {
  Affine worldToScreen;
  Rect window;
};

std::optional<Projection> ProjectionOf(const SceneObject& object) {
  const Rect screen = The<Screen>().Bounds();
  // The world points of a canvas are screen points already, so the transform is the identity.
  if (IsOnCanvas(object)) return Projection{{}, screen};
  for (const Camera* camera : The<World>().FindAll<Camera>()) {
    // The first live camera that may see the object and has a way to the screen is used; one whose
    // texture no live canvas image shows is passed over.
    if (!camera->IsLive() || (camera->subject && !object.IsWithin(*camera->subject))) continue;
    if (!camera->target) return Projection{camera->WorldToView(), screen};
    for (const Image* image : The<World>().FindAll<Image>()) {
      if (image->texture != camera->target || !image->IsLive() || !IsOnCanvas(image->Owner())) continue;
      const Rect shown = image->ShownRect();
      // Scales the view to the image's rectangle, then moves it there: a view 400 wide in an image
      // 200 wide is halved.
      const Affine viewToScreen =
          image->Owner().ToWorld() * Affine::From(shown.min, 0, shown.Size() / camera->ViewSize());
      // The window is what remains visible of the image, so masks over the image also limit the
      // objects seen through it.
      return Projection{viewToScreen * camera->WorldToView(), VisibleScreenRect(image->Owner()).value_or(Rect{})};
    }
  }
  return std::nullopt;
}

// A world that a camera draws into the texture of an image it is a child of is a part of that image: a finger on the
// image touches what the image shows there, which lies above the image itself. A world elsewhere (the map's) takes
// its touches from its image by itself. Collects back to front, as GraphicsAt does.
void AddHitsThrough(const DrawOrder& order, const PlacedGraphic& placed, Vec2 point, std::vector<Graphic*>& hits,
                    int depth) {
  const auto* image = dynamic_cast<const Image*>(placed.graphic);
  // The limit ends the recursion when a camera sees an image of its own texture.
  if (!image || !image->texture || depth > 4) return;
  for (const View& view : order.Views()) {
    if (!view.camera || view.camera->target != image->texture) continue;
    // A camera outside the image ends the search, and the image remains the only hit.
    if (!view.camera->Owner().IsWithin(image->Owner())) return;
    const Rect shown = image->ShownRect();
    const Affine viewToWorld = placed.toWorld * Affine::From(shown.min, 0, shown.Size() / view.camera->ViewSize());
    const auto worldToView = viewToWorld.Inverse();
    const auto viewToCamera = view.camera->WorldToView().Inverse();
    if (!worldToView || !viewToCamera) return;
    // The point goes from the image's world to the camera's view, and from there to the world that
    // the camera looks at.
    const Vec2 inWorld = viewToCamera->Point(worldToView->Point(point));
    for (const PlacedGraphic& seen : view.graphics) {
      if (!IsHit(seen, inWorld)) continue;
      hits.push_back(seen.graphic);
      AddHitsThrough(order, seen, inWorld, hits, depth + 1);
    }
    return;
  }
}

}  // namespace

std::vector<Graphic*> GraphicsAt(Vec2 screenPoint) {
  std::vector<Graphic*> hits;
  if (!The<Screen>().Bounds().Contains(screenPoint)) return hits;
  const DrawOrder order;
  for (const View& view : order.Views()) {
    // Cameras that draw into a texture are reached only through the images that show it.
    if (view.camera && view.camera->target) continue;
    const Vec2 point = view.camera ? view.camera->ScreenToWorld(screenPoint) : screenPoint;
    for (const PlacedGraphic& placed : view.graphics) {
      if (!IsHit(placed, point)) continue;
      hits.push_back(placed.graphic);
      AddHitsThrough(order, placed, point, hits, 0);
    }
  }
  std::ranges::reverse(hits);
  return hits;
}

std::optional<Affine> ToScreen(const SceneObject& object) {
  const auto projection = ProjectionOf(object);
  if (!projection) return std::nullopt;
  return projection->worldToScreen * object.ToWorld();
}

std::optional<Rect> VisibleScreenRect(const SceneObject& object) {
  const auto projection = object.IsActiveInHierarchy() ? ProjectionOf(object) : std::nullopt;
  if (!projection) return std::nullopt;
  const auto boundsOf = [&](const SceneObject& part, const Insets& inset = {}) {
    // This is the upright box around the part, so for a turned object or mask it is larger than
    // the shape itself.
    return (projection->worldToScreen * part.ToWorld()).Bounds(inset.Shrink(part.LocalRect()));
  };

  Rect visible = boundsOf(object).Intersection(projection->window);
  // Starts at the object itself, because its own group and canvas can hide it. Its own masks are
  // skipped, as they cut only its children.
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    const auto* group = FindLive<CanvasGroup>(*above);
    if ((group && group->alpha <= 0) || (above->Find<Canvas>() && !FindLive<Canvas>(*above))) return std::nullopt;
    if (above != &object) {
      if (const auto* mask = FindLive<RectMask>(*above)) visible = visible.Intersection(boundsOf(*above, mask->inset));
      if (FindLive<Mask>(*above) && FindLive<Graphic>(*above)) visible = visible.Intersection(boundsOf(*above));
    }
    // Groups and masks above a camera do not reach the world below it; DrawOrder::Visit drops them
    // at the same point.
    if (above->Find<Camera>()) break;
  }
  return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

}  // namespace quorbit
