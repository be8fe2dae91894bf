#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Sizes an object's rectangle whatever its anchors: it grows or shrinks around its pivot.
struct RectTransformExtensions {
  static float GetHeight(const SceneObject& rect) { return rect.LocalRect().Size().y; }
  // Gives the rectangle this size; the pivot stays where it is.
  static void SetSizeDelta(SceneObject& rect, Vec2 size) { rect.size += size - rect.LocalRect().Size(); }
  static void SetWidth(SceneObject& rect, float width) { SetSizeDelta(rect, {width, GetHeight(rect)}); }
  static void SetHeight(SceneObject& rect, float height) { SetSizeDelta(rect, {rect.LocalRect().Size().x, height}); }
};

}  // namespace quorbit
