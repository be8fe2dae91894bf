/*
 * Works out an accelerometer reading in g from the held keys, by turning roll and pitch towards
 * the angles they ask for.
 */
#include "engine/input/pretend_phone.h"

#include <cmath>

#include "engine/input/motion_sensors.h"

namespace quorbit {
namespace {

constexpr float kDegreesPerSecond = 240;

}  // namespace

Vec3 PretendPhone::Advance(const Keys& keys, float seconds) {
  // The most it may turn in this step: 12 degrees in 0.05 seconds.
  const float reach = kDegreesPerSecond * seconds;
  const float wantedRoll = keys.upsideDown ? 180.0f : 90.0f * static_cast<float>(keys.left - keys.right);
  const float wantedPitch = 90.0f * static_cast<float>(keys.faceUp - keys.faceDown);
  roll += glm::clamp(wantedRoll - roll, -reach, reach);
  pitch += glm::clamp(wantedPitch - pitch, -reach, reach);
  // Flips on each call, so a held shake key pushes to and fro.
  shakeSign = -shakeSign;

  const Vec2 angles = Vec2(roll, pitch) * kRadiansPerDegree;
  const float upright = std::cos(angles.y);
  // Upright gives (0, -1, 0), and a roll of 90 degrees (-1, 0, 0).
  const Vec3 gravity = -Vec3(std::sin(angles.x) * upright, std::cos(angles.x) * upright, std::sin(angles.y));
  return keys.shake ? gravity + MotionSensors::kShake * shakeSign : gravity;
}

}  // namespace quorbit
