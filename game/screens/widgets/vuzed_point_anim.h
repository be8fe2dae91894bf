#pragma once

#include "engine/motion/curve.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// Flies a collected item, such as a brain point, to where it is counted, along a curve that swings out to the left
// on the way, and then removes it. The flight takes about 1.08 s of game time and moves with the physics steps.
class VuzedPointAnim : public SceneSingleton<VuzedPointAnim> {
 public:
  static constexpr float kSpeed = 2.707242f;  // Seconds for one unit of the curves' time.
  static constexpr float kArrival = 0.4f;     // The curves' time at the target.

  // The way from `from` to `to`, for each axis: level at both ends, with a swing between chosen by the runtime's
  // random generator.
  static Curve CurveX(float from, float to);
  static Curve CurveY(float from, float to);

  // Start it on an object that outlives the flight, such as this one. A target that goes meanwhile changes nothing:
  // the way is set when the flight starts.
  Task CollectItemAnim(Handle<SceneObject> item, Handle<SceneObject> target);
};

}  // namespace quorbit
