/*
 * Works out where a held element may go, by moving the wished position onto a circle or a segment,
 * and tweens a dropped element back to its first place. The two projections depend on their
 * arguments alone, and the draggable types call them as they follow. The way back relies on the
 * position stored at start.
 */
#include "game/flow/cells/drag_constraints.h"

#include <glm/geometric.hpp>

#include "engine/motion/tweens.h"

namespace quorbit {

namespace {
constexpr float kShortest = 0.00001f;
}

Vec2 OnCircle(Vec2 position, float radius) {
  const float length = glm::length(position);
  // Keeps the direction and replaces the length: (3, 4) has length 5, so a radius of 10 gives (6,
  // 8). Too near the anchor there is no direction, and the anchor itself is returned to avoid
  // dividing by zero.
  return length < kShortest ? Vec2(0) : position / length * radius;
}

Vec2 OnSegment(Vec2 position, Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  const Vec2 direction = length < kShortest ? Vec2(0) : (to - from) / length;
  // The distance from `from` along the segment: between (0, 0) and (10, 0), the position (4, 3)
  // gives 4 and ends at (4, 0). A zero direction gives 0, and so `from`.
  const float along = glm::dot(position - from, direction);
  if (along <= 0) return from;
  if (along >= length) return to;
  return from + direction * along;
}

void DragBackDefaultPosition::Describe(Type<DragBackDefaultPosition>& type) {
  type.Field("rectTransform", &DragBackDefaultPosition::rectTransform)
      .Field("moveTime", &DragBackDefaultPosition::moveTime)
      .Handler("MoveBackDefault", &DragBackDefaultPosition::MoveBackDefault)
      .Handler("DisableMove", &DragBackDefaultPosition::DisableMove)
      .Handler("EnableMove", &DragBackDefaultPosition::EnableMove);
}

void DragBackDefaultPosition::OnStart() {
  if (!rectTransform) rectTransform = Owner();
  defaultPos = rectTransform->position;
  moveDefault = true;
}

void DragBackDefaultPosition::MoveBackDefault() {
  if (!moveDefault) return;
  // An earlier return is stopped first, or two tweens would write the same position.
  moving.Kill();
  // The tween belongs to this component, so it ends with the level, and it lets go of an element that went first.
  const Handle<SceneObject> element = rectTransform;
  const Vec2 goal = defaultPos;
  moving = TweenProperty(
      *this, [element] { return element ? element->position : Vec2(0); },
      [element](Vec2 position) {
        if (element) element->position = position;
      },
      [goal](Vec2) { return goal; }, moveTime);
}

void CircularDrag::Describe(Type<CircularDrag>& type) { type.Base<Draggable>().Field("radius", &CircularDrag::radius); }

void DiagonalDrag::Describe(Type<DiagonalDrag>& type) {
  type.Base<Draggable>()
      .Field("minLocation", &DiagonalDrag::minLocation)
      .Field("maxLocation", &DiagonalDrag::maxLocation);
}

void LiftedDrag::Describe(Type<LiftedDrag>& type) { type.Base<Draggable>().Field("upward", &LiftedDrag::upward); }

}  // namespace quorbit
