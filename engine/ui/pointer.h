#pragma once

#include "engine/scene/scene_object.h"

// How a touch reaches components. It lands on the topmost touchable graphic, and goes from there up the tree to the
// first object with live components that implement the interface in question and take it.
namespace quorbit {

struct PointerEvent {
  int finger = 0;
  Vec2 position{0};  // In screen units, like the next two.
  Vec2 pressPosition{0};
  Vec2 delta{0};
  Handle<SceneObject> pressed;  // The object whose graphic the finger came down on.
};

class IPressHandler {
 public:
  virtual bool TakesPress(const PointerEvent&) const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // When the finger lifts, or as soon as another object takes it for a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the finger is still on the object and has dragged nothing.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~IPressHandler() = default;
};

class IDragHandler {
 public:
  // Asked when the finger comes down, for OnDragPossible, and again once it has moved far enough to drag.
  virtual bool TakesDrag(const PointerEvent&) const { return true; }
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  // The deltas add up to the whole way from the press.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

// A screen point, and a movement on the screen, in an object's space. Zero when the object has been scaled flat.
Vec2 PointIn(const SceneObject& object, Vec2 screenPoint);
Vec2 MovementIn(const SceneObject& object, Vec2 screenDelta);
// What to add to an object's position for it to follow a movement on the screen.
Vec2 MovementOf(const SceneObject& object, Vec2 screenDelta);

}  // namespace quorbit
