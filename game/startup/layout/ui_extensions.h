#pragma once

#include <glm/vec3.hpp>

#include "engine/ui/scroll_view.h"

namespace quorbit {

// An axis-aligned box, by its centre and its half sizes. The scene is flat, so its depth is 0.
struct Bounds {
  glm::vec3 Size() const { return extents * 2.0f; }
  glm::vec3 Min() const { return center - extents; }
  glm::vec3 Max() const { return center + extents; }

  glm::vec3 center{0};
  glm::vec3 extents{0};
};

// Measures objects' rectangles in one another's space, and finds the scroll position that brings a child of a scroll
// view to the middle of it. Scroll positions run from 0 at the bottom or left end to 1 at the top or right end.
class UIExtensions {
 public:
  // The box around the corners of `source`'s rectangle, as seen in `target`'s own space. Throws when `target` is
  // scaled flat.
  static Bounds TransformBoundsTo(const SceneObject& source, const SceneObject& target);

  // `distance` as a share of how much of the content the scroll view's own rectangle hides along `axis` (0 x, 1 y,
  // 2 z, which hides nothing). Content no longer than the view gives an infinite share, or one of the other sign.
  // Throws for another axis.
  static float NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance);

  // Scrolls so that the middle of `target` comes to the middle of the scroll view's own rectangle, as far as the
  // content's ends allow.
  static void ScrollToCenter(ScrollView& scrollView, const SceneObject& target);

  // The positions, within 0..1, that would bring `target` to the middle of the viewport, the object within which the
  // content slides. They change nothing.
  static float VerticalScrollToCenterPos(const ScrollView& scrollView, const SceneObject& target);
  static float HorizontalScrollToCenterPos(const ScrollView& scrollView, const SceneObject& target);
};

}  // namespace quorbit
