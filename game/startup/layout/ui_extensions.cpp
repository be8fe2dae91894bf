/*
 * Turns the place of a child in a scroll view into a scroll position that centres it. The child's
 * corners are first brought into the view's space, the distance between the two middles is then
 * divided by the length of content that is hidden, and the result is taken off the current
 * position and clamped to 0..1. ScrollToCenter applies that position, while the other two centring
 * methods just return it.
 */
#include "game/startup/layout/ui_extensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quorbit {
namespace {

constexpr int kDepthAxis = 2;

// Falls back to the scroll view's own object when there is no content or the content has no
// parent.
const SceneObject& Viewport(const ScrollView& scrollView) {
  const SceneObject* parent = scrollView.content ? scrollView.content->Parent() : nullptr;
  return parent ? *parent : scrollView.Owner();
}

// The position after moving by `shift`, kept within the ends. A shift of no meaning, as when a view that hides
// nothing is asked to move by nothing, leaves the position where it was.
float ClampedPosition(float current, float shift) {
  // The shift is subtracted because a target above the middle gives a negative one. With content
  // 1000 high, a view of 400 and a target 150 too high, the shift is -150 / 600 = -0.25, so 0.5
  // becomes 0.75. NaN needs its own case, as std::clamp would pass it through.
  const float position = std::isnan(shift) ? current : current - shift;
  return std::clamp(position, 0.0f, 1.0f);
}

// The scroll along `axis` that would bring the middle of `target` to the middle of `view`.
float CenteringShift(const ScrollView& scrollView, const SceneObject& view, const SceneObject& target, Axis axis) {
  const float offset = view.LocalRect().Center()[axis] - UIExtensions::TransformBoundsTo(target, view).center[axis];
  return UIExtensions::NormalizeScrollDistance(scrollView, axis, offset);
}

}  // namespace

Bounds UIExtensions::TransformBoundsTo(const SceneObject& source, const SceneObject& target) {
  const std::optional<Affine> toTarget = target.ToWorld().Inverse();
  if (!toTarget) throw Error("{0} is scaled flat, so nothing can be measured in its space", target.Path());
  // Read from right to left: source to world, then world to target.
  const Affine sourceToTarget = *toTarget * source.ToWorld();
  const Rect rect = source.LocalRect();
  const std::array<Vec2, 4> corners{rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};

  // The limits start inside out, so the first corner replaces both. lowest() is needed since min()
  // is the smallest positive float.
  glm::vec3 min(std::numeric_limits<float>::max());
  glm::vec3 max(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : corners) {
    const glm::vec3 point(sourceToTarget.Point(corner), 0);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {(min + max) / 2.0f, (max - min) / 2.0f};
}

float UIExtensions::NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance) {
  if (axis < 0 || axis > kDepthAxis) throw Error("there is no axis {0}", axis);
  const SceneObject& view = scrollView.Owner();
  const Bounds content = TransformBoundsTo(*scrollView.content, view);
  // A rectangle has no third axis to index, so depth takes 0.
  const float viewLength = axis == kDepthAxis ? 0 : view.LocalRect().Size()[axis];
  return distance / (content.Size()[axis] - viewLength);
}

void UIExtensions::ScrollToCenter(ScrollView& scrollView, const SceneObject& target) {
  const float shift = CenteringShift(scrollView, scrollView.Owner(), target, kVertical);
  scrollView.SetNormalizedPosition(kVertical, ClampedPosition(scrollView.NormalizedPosition(kVertical), shift));
}

float UIExtensions::VerticalScrollToCenterPos(const ScrollView& scrollView, const SceneObject& target) {
  const float shift = CenteringShift(scrollView, Viewport(scrollView), target, kVertical);
  return ClampedPosition(scrollView.NormalizedPosition(kVertical), shift);
}

float UIExtensions::HorizontalScrollToCenterPos(const ScrollView& scrollView, const SceneObject& target) {
  const float shift = CenteringShift(scrollView, Viewport(scrollView), target, kHorizontal);
  return ClampedPosition(scrollView.NormalizedPosition(kHorizontal), shift);
}

}  // namespace quorbit
