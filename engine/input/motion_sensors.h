#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/input/input_event.h"

namespace quorbit {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// What the accelerometer reads while the phone rests that way.
Vec3 GravityIn(DeviceOrientation orientation);

// How the phone is held and moved: The<MotionSensors>(). x runs to the right of the screen and y to its top. An
// upright phone at rest reads (0, -1, 0), and one lying face up (0, 0, -1).
class MotionSensors {
 public:
  // The acceleration that a pretended shake adds.
  static constexpr Vec3 kShake{4, 0, 0};

  Vec3 Acceleration() const { return acceleration; }  // In g.
  // The last way it clearly rested.
  DeviceOrientation Orientation() const { return orientation; }
  Vec3 RotationRate() const { return rotationRate; }  // Radians a second about each axis.
  // The turn from lying face up. It is followed only while the gyroscope is enabled.
  glm::quat Attitude() const { return attitude; }

  // Whether these are real. Without an accelerometer, keys stand in for one.
  bool hasAccelerometer = false;
  bool hasGyroscope = false;
  bool gyroscopeEnabled = false;

 private:
  friend class Input;

  void Apply(const AccelerationEvent& event);
  void Advance(float seconds);

  Vec3 acceleration = GravityIn(DeviceOrientation::Portrait);
  Vec3 rotationRate{0};
  glm::quat attitude{1, 0, 0, 0};
  bool attitudeKnown = false;
  DeviceOrientation orientation = DeviceOrientation::Portrait;
};

}  // namespace quorbit
