#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace quorbit {

// Lets one finger at a time carry an object. Disabling it cancels the drag: the object stays where it is, onEnd is
// not raised, and that finger cannot pick it up again.
class Draggable : public Control, public IDragHandler {
 public:
  static void Describe(Type<Draggable>& type);

  static bool IsAnyDragging();
  bool IsDragging() const { return finger.has_value(); }
  SceneObject& Target() const { return target ? *target : Owner(); }

  bool TakesDrag(const PointerEvent& event) const override { return MayDrag(event); }
  void OnBeginDrag(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnEndDrag(const PointerEvent& event) final;

  Handle<SceneObject> target;  // What moves, if not its own object.
  bool horizontal = true;
  bool vertical = true;
  Signal<> onBegin;
  Signal<> onEnd;

 protected:
  virtual bool MayDrag(const PointerEvent&) const { return IsInteractable(); }
  // Before onBegin, with currentPosition set.
  virtual void PickUp(const PointerEvent&) {}
  // Moves the target after currentPosition has changed.
  virtual void Follow() { MoveTo(currentPosition); }
  // Before onEnd.
  virtual void PutDown(const PointerEvent&) {}

  // Along the axes that are free, and within the target's PositionConstraint.
  void MoveTo(Vec2 position);

  void OnDisable() override { finger.reset(); }

  Vec2 currentPosition{0};  // Where the finger would have the target, if nothing held it back.

 private:
  std::optional<int> finger;
};

// Keeps an object's position within limits, after putting it on `source` if there is one.
class PositionConstraint : public Component {
 public:
  static constexpr float kUnlimited = 1e9f;

  static void Describe(Type<PositionConstraint>& type);

  virtual void Apply();

  Vec2 minPosition{-kUnlimited};
  Vec2 maxPosition{kUnlimited};
  Handle<SceneObject> source;

 protected:
  void OnLateUpdate() override { Apply(); }
};

}  // namespace quorbit
