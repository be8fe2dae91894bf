#pragma once

#include <algorithm>

#include "engine/input/draggable.h"
#include "engine/motion/tween.h"

namespace quorbit {

// Where a drag that would put an element at `position` leaves one held on a circle of `radius` around its anchor, or
// on the segment from `from` to `to`. A way too short to have a direction counts as none.
Vec2 OnCircle(Vec2 position, float radius);
Vec2 OnSegment(Vec2 position, Vec2 from, Vec2 to);

// Sends a dropped element back to where it started, unless its moving has been switched off.
class DragBackDefaultPosition : public Component {
 public:
  static void Describe(Type<DragBackDefaultPosition>& type);

  void MoveBackDefault();
  void DisableMove() { moveDefault = false; }
  void EnableMove() { moveDefault = true; }

 protected:
  void OnStart() override;

 private:
  Handle<SceneObject> rectTransform;
  float moveTime = 0.5f;
  bool moveDefault = true;
  Vec2 defaultPos{0};
  Tween moving;
};

// A draggable that runs on a circle around its anchor, in the direction that the finger has dragged it.
class CircularDrag : public Draggable {
 public:
  static void Describe(Type<CircularDrag>& type);

 protected:
  void Follow() override { MoveTo(OnCircle(currentPosition, radius)); }

 private:
  float radius = 0;
};

// A draggable that runs along a segment, as near the finger as the segment allows.
class DiagonalDrag : public Draggable {
 public:
  static void Describe(Type<DiagonalDrag>& type);

 protected:
  void Follow() override { MoveTo(OnSegment(currentPosition, minLocation, maxLocation)); }

 private:
  Vec2 minLocation{0};
  Vec2 maxLocation{0};
};

// A draggable led along its free axes, for which a pull upward also counts as a pull by `upward` per unit of height:
// a thing that reaches up may be lifted as well as led where it reaches.
class LiftedDrag : public Draggable {
 public:
  static void Describe(Type<LiftedDrag>& type);

 protected:
  void PickUp(const PointerEvent&) override { pickedAt = currentPosition; }
  void Follow() override { MoveTo(currentPosition + upward * std::max(0.0f, currentPosition.y - pickedAt.y)); }

 private:
  Vec2 upward{0};
  Vec2 pickedAt{0};
};

}  // namespace quorbit
