/*
 * Implements the delayed callback, the decimal cut and the two rotations, which both build their
 * quaternions through one helper.
 */
#include "game/startup/utilities/helpers.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace quorbit {
namespace {

// An axis of no length turns nothing.
glm::quat AboutAxis(float degrees, glm::vec3 axis) {
  // Normalizing a zero vector would divide by zero and spread NaN into the point, so the identity
  // quaternion, with w first, is returned.
  if (glm::length(axis) == 0) return glm::quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

}  // namespace

Task Helpers::DelayedRoutine(double delay, std::function<void()> callback) {
  co_await Seconds(delay);
  callback();
}

float Helpers::Truncate(float value, int digits) {
  // The scaling is done in double, so it adds less rounding error than float would before the cut.
  const double scale = std::pow(10.0, digits);
  return static_cast<float>(std::trunc(value * scale) / scale);
}

glm::vec3 Helpers::RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 angles) {
  // Quaternion products apply from right to left, so the factor for z acts first. Changing their
  // order gives a different rotation.
  const glm::quat rotation =
      AboutAxis(angles.y, {0, 1, 0}) * AboutAxis(angles.x, {1, 0, 0}) * AboutAxis(angles.z, {0, 0, 1});
  // The rotation turns about the origin, hence the shift by the pivot before and after it.
  return pivot + rotation * (point - pivot);
}

glm::vec3 Helpers::rotatePointAroundAxis(glm::vec3 point, float angle, glm::vec3 axis) {
  return AboutAxis(angle, axis) * point;
}

}  // namespace quorbit
