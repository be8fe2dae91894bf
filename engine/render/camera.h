#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// Shows the graphics that are on no canvas: on the screen, behind the canvases, or in a texture. It looks at its
// object's pivot and turns with it. An object with a camera is a world of its own: a canvas above it does not show it.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);
  Camera() : Component(DrawRole::Camera) {}

  // The view, from its bottom left: in the target's pixels, or in screen points when there is no target.
  Vec2 ViewSize() const;
  Affine WorldToView() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToView().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const;

  float orthographicSize = 5;  // Half the height of what it sees, in world units.
  Color background{0, 0, 0, 0};
  int depth = 0;                // Cameras draw in rising depth.
  Handle<SceneObject> subject;  // When set, it sees this tree alone.

  // Give the same texture to an Image to show it. What the camera draws stays with the renderer: the texture's own
  // pixels do not change.
  std::shared_ptr<const Texture> target;
};

}  // namespace quorbit
