#pragma once

#include "engine/scene/scene_object.h"

// How a touch reaches components. It lands on the topmost touchable graphic, and goes from there up the tree to the
// first object with a live component that implements the interface in question.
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
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the finger is still on the object and no other object has taken it for a drag.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~IPressHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

}  // namespace quorbit
