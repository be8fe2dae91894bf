#include "engine/input/motion_sensors.h"

namespace quorbit {
namespace {

// How near a reading must be to an orientation's gravity, in g: about 35 degrees.
constexpr float kOrientationReach = 0.6f;
// The share of the gyroscope's drift that gravity takes out in a second.
constexpr float kDriftCorrection = 1;

}  // namespace

Vec3 GravityIn(DeviceOrientation orientation) {
  constexpr Vec3 kGravity[] = {{0, 0, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
  return kGravity[static_cast<int>(orientation)];
}

void MotionSensors::Apply(const AccelerationEvent& event) {
  using enum DeviceOrientation;
  acceleration = event.acceleration;
  for (const auto candidate : {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown}) {
    if (glm::distance(acceleration, GravityIn(candidate)) < kOrientationReach) orientation = candidate;
  }
}

void MotionSensors::Advance(float seconds) {
  if (!gyroscopeEnabled) {
    attitudeKnown = false;
    return;
  }
  if (const float speed = glm::length(rotationRate); speed > 0) {
    attitude = glm::normalize(attitude * glm::angleAxis(speed * seconds, rotationRate / speed));
  }
  if (std::abs(glm::length(acceleration) - 1) > kOrientationReach) return;
  const glm::quat error(attitude * glm::normalize(acceleration), GravityIn(DeviceOrientation::FaceUp));
  const float share = std::exchange(attitudeKnown, true) ? std::min(seconds * kDriftCorrection, 1.0f) : 1;
  attitude = glm::slerp(attitude, error * attitude, share);
}

}  // namespace quorbit
