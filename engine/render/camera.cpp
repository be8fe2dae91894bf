/*
 * Maps between the world and a camera's view; WorldToView holds the one mapping, and ScreenToWorld
 * inverts it.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace quorbit {

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographicSize", &Camera::orthographicSize, Primary{})
      .Field("background", &Camera::background)
      .Field("depth", &Camera::depth)
      .Field("subject", &Camera::subject);
}

Vec2 Camera::ViewSize() const { return target ? Vec2(target->Width(), target->Height()) : The<Screen>().Size(); }

Affine Camera::WorldToView() const {
  const Affine eye = Owner().ToWorld();
  const Vec2 half = ViewSize() / 2.0f;
  // A view 600 high with a size of 5 gives 300 / 5 = 60 per world unit. A size of 0 or less gives
  // 0, which cannot be inverted, so ScreenToWorld answers the object's position.
  const float zoom = orthographicSize > 0 ? half.y / orthographicSize : 0;
  // Read from the right: the eye moves to the origin, then the world is turned back, scaled and
  // centred in the view.
  return Affine::From(half, -eye.Degrees(), Vec2(zoom)) * Affine{.origin = -eye.origin};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  const auto toWorld = WorldToView().Inverse();
  return toWorld ? toWorld->Point(point) : Owner().WorldPosition();
}

}  // namespace quorbit
