#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Brings screen positions, such as those of a swipe, into the space of an object below a canvas by undoing the
// positions and scales of the objects between them.
struct ScreenLocationUtility {
  // Walks up from `transform` to the first object whose name contains "Canvas", that object included, adding up
  // each one's local position divided by its scale and multiplying their scales. Without such an object the walk
  // ends at the root, which is counted once.
  static void CalculateAdjustments(const SceneObject& transform, Vec2& positionAdjustment, Vec2& scaleAdjustment);
  // Both parts are divided by the vertical scale.
  static Vec2 RescaleVector(Vec2 distance, Vec2 scaleAdjustment);
  static Vec2 GetAdjustedPosition(Vec2 position, Vec2 positionAdjustment, Vec2 scaleAdjustment);
  // Whether the adjusted position lies within the rectangle around the object's local position, edges included.
  static bool IsInsideRect(const SceneObject& rect, Vec2 position, Vec2 positionAdjustment, Vec2 scaleAdjustment);
};

}  // namespace quorbit
