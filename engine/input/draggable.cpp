/*
 * Moves an object with the finger that picked it up, and keeps positions within limits. Begin
 * stores the finger and start position, each drag event adds its movement to currentPosition, and
 * Follow passes that on to the target.
 */
#include "engine/input/draggable.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace quorbit {

void Draggable::Describe(Type<Draggable>& type) {
  type.Base<Control>()
      .Field("target", &Draggable::target)
      .Field("horizontal", &Draggable::horizontal)
      .Field("vertical", &Draggable::vertical)
      .Field("onBegin", &Draggable::onBegin)
      .Field("onEnd", &Draggable::onEnd);
}

bool Draggable::IsAnyDragging() {
  return std::ranges::any_of(The<World>().FindAll<Draggable>(), &Draggable::IsDragging);
}

void Draggable::OnBeginDrag(const PointerEvent& event) {
  if (IsDragging()) return;
  finger = event.finger;
  currentPosition = Target().position;
  PickUp(event);
  onBegin.Raise();
}

void Draggable::OnDrag(const PointerEvent& event) {
  // With no drag under way `finger` is empty and differs from every number, so this also drops
  // stray events.
  if (finger != event.finger || !MayDrag(event)) return;
  // Accumulates without limits. With a maximum of 100, moving from 0 to 150 and back to 120 leaves
  // the target at 100 throughout, so it stays under the finger.
  currentPosition += MovementOf(Target(), event.delta);
  Follow();
}

void Draggable::OnEndDrag(const PointerEvent& event) {
  if (finger != event.finger) return;
  // Cleared first, so PutDown and onEnd handlers already see IsDragging as false.
  finger.reset();
  PutDown(event);
  onEnd.Raise();
}

void Draggable::MoveTo(Vec2 position) {
  SceneObject& object = Target();
  if (horizontal) object.position.x = position.x;
  if (vertical) object.position.y = position.y;
  // At once, so that physics never sees it beyond its limits.
  if (auto* constraint = object.Find<PositionConstraint>(); constraint && constraint->IsLive()) constraint->Apply();
}

void PositionConstraint::Describe(Type<PositionConstraint>& type) {
  type.Field("minPosition", &PositionConstraint::minPosition)
      .Field("maxPosition", &PositionConstraint::maxPosition)
      .Field("source", &PositionConstraint::source);
}

void PositionConstraint::Apply() {
  if (source) Owner().SetWorldPosition(source->WorldPosition());
  Owner().position = glm::clamp(Owner().position, minPosition, maxPosition);
}

}  // namespace quorbit
