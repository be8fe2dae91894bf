#pragma once

#include <optional>
#include <vector>

#include "engine/render/graphic.h"

// What is where on the screen. None of this needs GL, or a frame to have been drawn.
namespace quorbit {

// The touchable graphics under a screen point, topmost first. Masks and groups that let touches through are heeded.
// Opacity is not: a graphic that cannot be seen may still be touched.
std::vector<Graphic*> GraphicsAt(Vec2 screenPoint);

// From an object's space to screen points: straight for one on a canvas, and otherwise through the camera that sees it
// and the image that shows that camera's texture. Empty when nothing shows the object.
std::optional<Affine> ToScreen(const SceneObject& object);

// The bounds of what masks and the screen's edges leave of an object's rectangle. Empty when that is nothing, and when
// the object is inactive or its groups have faded it out. What is drawn over it is not considered.
std::optional<Rect> VisibleScreenRect(const SceneObject& object);

}  // namespace quorbit
