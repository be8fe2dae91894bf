/*
 * Answers how the device is held: its roll and its tilt. DetectionMethod picks the source, which
 * may be the platform's own orientation, the gyroscope or the accelerometer. On the gyroscope path
 * Fetch switches the sensor on if needed, the attitude is moved into a roll or tilt frame,
 * TwistAbout keeps the turning about one axis, and EulerDegrees puts it into degrees. The
 * yes-or-no questions compare that angle with a band that narrows as sensitivity grows, while the
 * Current calls use fixed ranges. ResetRotation stores a reference that only the roll uses.
 */
#include "game/startup/device/gyro_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace quorbit {
namespace {

constexpr float kWidestBand = 45;  // Degrees either side of a target, at sensitivity 0.
constexpr float kFullTurn = 360;
// Angles this close below 0 or to a full turn are taken as they come, as rounding.
constexpr float kTurnTolerance = 0.0057f;

// For a pose to count, the readings along the two other axes stay below this, in g.
constexpr float kOffAxisLimit = 0.5f;
// What the reading along the pose's own axis must pass, in g.
constexpr float kThresholdWithoutSensitivity = 0.8f;
constexpr float kLeastThreshold = 0.5f;
constexpr float kThresholdPerSensitivity = 0.5f;
constexpr float kDirectionSensitivity = 0.5f;  // Of the accelerometer in CurrentDeviceDirection.
// Outside the bands around 90, 180 and 270 for sensitivities from 0 to 1, but inside the one
// around 0. Without a gyroscope the gyroscope method therefore reports a device that is not rolled
// and faces the side.
constexpr float kNoGyroscope = -1;

// The frames of the readings, written (w, x, y, z): each conversion goes on the left of the attitude and each flip
// on its right.
constexpr glm::quat kRollConversion(0.5f, 0.5f, 0.5f, -0.5f);
constexpr glm::quat kRollFlip(0, 0, 0, 1);  // A half turn about z.
constexpr glm::quat kTiltConversion(0.5f, -0.5f, 0.5f, 0.5f);
constexpr glm::quat kTiltFlip(0, 1, 0, 0);  // A half turn about x.
constexpr glm::vec3 kRollAxis{0, 0, 1};
constexpr glm::vec3 kTiltAxis{1, 0, 0};
constexpr float kReferenceTurn = 90;  // About z, so that the roll reads 0 where ResetRotation was called.

// Brings an angle in (-180, 180] into [0, 360).
float Normalized(float degrees) {
  // -90 becomes 270, while -0.003 stays as it is.
  if (degrees < -kTurnTolerance) return degrees + kFullTurn;
  if (degrees > kFullTurn - kTurnTolerance) return degrees - kFullTurn;
  return degrees;
}

bool IsWithin(float angle, float low, float high) { return angle >= low && angle <= high; }

// Sensitivity 0 gives 45 degrees, 0.5 gives 22.5 and 1 leaves only the exact angle. Above 1 the
// width is negative and a band holds nothing.
float HalfWidth(float sensitivity) { return (1 - sensitivity) * kWidestBand; }

// Upright, too, at the bounds of the band around a full turn.
bool IsNearUpright(float angle, float sensitivity) {
  // The band wraps through 0, so it takes two tests: at sensitivity 0.5, up to 22.5 or from 337.5.
  return angle <= HalfWidth(sensitivity) || angle >= kFullTurn - HalfWidth(sensitivity);
}

DeviceRoll RollOfOrientation(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::PortraitUpsideDown: return DeviceRoll::RolledUpsideDown;
    case DeviceOrientation::LandscapeLeft: return DeviceRoll::RolledLeft;
    case DeviceOrientation::LandscapeRight: return DeviceRoll::RolledRight;
    // Flat and unknown orientations count as not rolled here, whereas IsNotRolled accepts only
    // portrait from the platform.
    default: return DeviceRoll::NotRolled;
  }
}

DeviceDirection DirectionOfOrientation(DeviceOrientation orientation) {
  if (orientation == DeviceOrientation::FaceUp) return DeviceDirection::FaceUpwards;
  if (orientation == DeviceOrientation::FaceDown) return DeviceDirection::FaceDownwards;
  return DeviceDirection::FaceSide;
}

}  // namespace

// Both bounds belong to the band. At sensitivity 0 the neighbours touch, so a roll of exactly 135
// is both left and upside down.
bool IsWithinBand(float angle, float target, float sensitivity) {
  return IsWithin(angle, target - HalfWidth(sensitivity), target + HalfWidth(sensitivity));
}

DeviceOrientation OrientationFromAcceleration(Vec3 a, float sensitivity) {
  using enum DeviceOrientation;
  // A sensitivity of 0.5 asks for more than 0.75 g and 0.2 for more than 0.6 g. Zero is not the
  // loosest setting, as it asks for 0.8 g.
  const float threshold =
      sensitivity <= 0 ? kThresholdWithoutSensitivity : kLeastThreshold + sensitivity * kThresholdPerSensitivity;
  const auto isFlat = [](float value) { return std::abs(value) < kOffAxisLimit; };
  // At most one of the three tests can set a pose, since each needs its own axis past at least 0.5
  // g and the other two below that. At sensitivity 0.5, (0.1, -0.95, 0.1) is portrait; a diagonal
  // hold such as (-0.7, -0.7, 0) stays unknown.
  DeviceOrientation result = Unknown;
  if (isFlat(a.x) && isFlat(a.y)) result = a.z < -threshold ? FaceUp : a.z > threshold ? FaceDown : Unknown;
  if (isFlat(a.x) && isFlat(a.z)) {
    if (a.y < -threshold) {
      result = Portrait;
    } else if (a.y > threshold) {
      result = PortraitUpsideDown;
    }
  }
  if (isFlat(a.y) && isFlat(a.z)) {
    if (a.x < -threshold) {
      result = LandscapeLeft;
    } else if (a.x > threshold) {
      result = LandscapeRight;
    }
  }
  return result;
}

glm::vec3 EulerDegrees(const glm::quat& q) {
  // Rounding can push the sine just past 1, where asin would give NaN, hence the clamp. An arcsine
  // stays within 90 degrees of 0, so after normalising x lies in 0 to 90 or 270 to 360; y and z
  // cover the whole circle.
  const float x = std::asin(std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f));
  const float y = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
  const float z = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  return {Normalized(degrees.x), Normalized(degrees.y), Normalized(degrees.z)};
}

glm::quat TwistAbout(const glm::quat& rotation, glm::vec3 axis) {
  // The swing is the shortest turn that carries the axis to where the rotation puts it. Undoing it
  // leaves the part of the rotation that spins about the axis itself.
  const glm::quat swing(axis, rotation * axis);
  return glm::inverse(swing) * rotation;
}

glm::quat RollFrame(const glm::quat& attitude, const glm::quat& reference) {
  return kRollConversion * reference * attitude * kRollFlip;
}

glm::quat TiltFrame(const glm::quat& attitude) { return kTiltConversion * attitude * kTiltFlip; }

float RollDegrees(const glm::quat& rollFrame) { return EulerDegrees(TwistAbout(rollFrame, kRollAxis)).z; }

float TiltDegrees(const glm::quat& tiltFrame) { return EulerDegrees(TwistAbout(tiltFrame, kTiltAxis)).x; }

// Bounds are shared and the first match wins: 135 is left, 225 upside down and 315 right. Whatever
// is left over, -1 included, is not rolled.
DeviceRoll RollOfAngle(float roll) {
  if (IsWithin(roll, 45, 135)) return DeviceRoll::RolledLeft;
  if (IsWithin(roll, 135, 225)) return DeviceRoll::RolledUpsideDown;
  if (IsWithin(roll, 225, 315)) return DeviceRoll::RolledRight;
  return DeviceRoll::NotRolled;
}

DeviceDirection DirectionOfTilt(float tilt) {
  if (IsWithin(tilt, 45, 135)) return DeviceDirection::FaceUpwards;
  if (IsWithin(tilt, 225, 315)) return DeviceDirection::FaceDownwards;
  return DeviceDirection::FaceSide;
}

namespace {

// One query: the platform's answer, the gyroscope's and the accelerometer's.
template <class ByPlatform, class ByGyroscope, class ByAccelerometer>
bool Ask(OrientationDetectionMethod method, ByPlatform byPlatform, ByGyroscope byGyroscope,
         ByAccelerometer byAccelerometer) {
  // Only the chosen source is called, which matters because asking the gyroscope can switch it on.
  switch (method) {
    case OrientationDetectionMethod::DeviceOrientation: return byPlatform();
    case OrientationDetectionMethod::GyroAttitude: return byGyroscope();
    case OrientationDetectionMethod::Acceleration: return byAccelerometer();
  }
  // Reached only by a value that is none of the named methods.
  return false;
}

}  // namespace

bool GyroUtility::IsNotRolled(float sensitivity) {
  using enum DeviceOrientation;
  return Ask(
      DetectionMethod(), [] { return PlatformOrientation() == Portrait; },
      [&] { return IsNearUpright(GetGyroRoll(), sensitivity); },
      [&] { return GetOrientationFromAccelerometer(sensitivity) == Portrait; });
}

bool GyroUtility::IsRolledLeft(float sensitivity) {
  using enum DeviceOrientation;
  return Ask(
      DetectionMethod(), [] { return PlatformOrientation() == LandscapeLeft; },
      [&] { return IsWithinBand(GetGyroRoll(), 90, sensitivity); },
      [&] { return GetOrientationFromAccelerometer(sensitivity) == LandscapeLeft; });
}

bool GyroUtility::IsRolledUpsideDown(float sensitivity) {
  using enum DeviceOrientation;
  return Ask(
      DetectionMethod(), [] { return PlatformOrientation() == PortraitUpsideDown; },
      [&] { return IsWithinBand(GetGyroRoll(), 180, sensitivity); },
      [&] { return GetOrientationFromAccelerometer(sensitivity) == PortraitUpsideDown; });
}

bool GyroUtility::IsRolledRight(float sensitivity) {
  using enum DeviceOrientation;
  return Ask(
      DetectionMethod(), [] { return PlatformOrientation() == LandscapeRight; },
      [&] { return IsWithinBand(GetGyroRoll(), 270, sensitivity); },
      [&] { return GetOrientationFromAccelerometer(sensitivity) == LandscapeRight; });
}

bool GyroUtility::IsFacedUpwards(float sensitivity) {
  using enum DeviceOrientation;
  return Ask(
      DetectionMethod(), [] { return PlatformOrientation() == FaceUp; },
      [&] { return IsWithinBand(GetGyroTilt(), 90, sensitivity); },
      [&] { return GetOrientationFromAccelerometer(sensitivity) == FaceUp; });
}

bool GyroUtility::IsFacedDownwards(float sensitivity) {
  using enum DeviceOrientation;
  return Ask(
      DetectionMethod(), [] { return PlatformOrientation() == FaceDown; },
      [&] { return IsWithinBand(GetGyroTilt(), 270, sensitivity); },
      [&] { return GetOrientationFromAccelerometer(sensitivity) == FaceDown; });
}

bool GyroUtility::IsFacedToTheSide(float sensitivity) {
  using enum DeviceOrientation;
  // An unknown orientation counts as facing the side, as it does in DirectionOfOrientation.
  const auto isSide = [](DeviceOrientation orientation) { return orientation != FaceUp && orientation != FaceDown; };
  return Ask(
      DetectionMethod(), [&] { return isSide(PlatformOrientation()); },
      [&] {
        const float tilt = GetGyroTilt();
        return IsWithinBand(tilt, 180, sensitivity) || IsNearUpright(tilt, sensitivity);
      },
      [&] { return isSide(GetOrientationFromAccelerometer(sensitivity)); });
}

DeviceDirection GyroUtility::CurrentDeviceDirection() {
  switch (DetectionMethod()) {
    case OrientationDetectionMethod::DeviceOrientation: return DirectionOfOrientation(PlatformOrientation());
    case OrientationDetectionMethod::Acceleration:
      return DirectionOfOrientation(GetOrientationFromAccelerometer(kDirectionSensitivity));
    case OrientationDetectionMethod::GyroAttitude: return DirectionOfTilt(GetGyroTilt());
  }
  return DeviceDirection::FaceSide;
}

DeviceRoll GyroUtility::CurrentDeviceRoll() {
  switch (DetectionMethod()) {
    case OrientationDetectionMethod::DeviceOrientation:
    case OrientationDetectionMethod::Acceleration: return RollOfOrientation(PlatformOrientation());
    case OrientationDetectionMethod::GyroAttitude: return RollOfAngle(GetGyroRoll());
  }
  return DeviceRoll::NotRolled;
}

float GyroUtility::GetGyroRoll() {
  // Checked before Fetch, whose fallback is the identity rotation and could not be told from a
  // real reading.
  if (!HasGyroscope()) return kNoGyroscope;
  return RollDegrees(Fetch(DeviceAxis::Z));
}

float GyroUtility::GetGyroTilt() {
  if (!HasGyroscope()) return kNoGyroscope;
  return TiltDegrees(Fetch(DeviceAxis::X));
}

DeviceOrientation GyroUtility::GetOrientationFromAccelerometer(float sensitivity) {
  return OrientationFromAcceleration(The<MotionSensors>().Acceleration(), sensitivity);
}

glm::quat GyroUtility::Fetch(DeviceAxis axis) {
  // Reading switches the sensor on by itself, so callers need not call EnableGyro first.
  if (!GyroEnabled()) EnableGyro();
  return HasGyroscope() ? ReadGyroscopeRotation(axis) : glm::quat(1, 0, 0, 0);
}

glm::quat GyroUtility::ReadGyroscopeRotation(DeviceAxis axis) {
  const glm::quat attitude = The<MotionSensors>().Attitude();
  switch (axis) {
    case DeviceAxis::X: return TiltFrame(attitude);
    case DeviceAxis::Z: return RollFrame(attitude, The<State>().referenceRotation);
    case DeviceAxis::Y: break;
  }
  // There is no frame for the Y axis; it reads as no rotation at all.
  return {1, 0, 0, 0};
}

bool GyroUtility::EnableGyro() {
  if (!HasGyroscope()) return false;
  // The sensor's switch and the flag in State change together, here and in DisableGyro.
  The<MotionSensors>().gyroscopeEnabled = true;
  The<State>().gyroEnabled = true;
  return true;
}

bool GyroUtility::DisableGyro() {
  if (!HasGyroscope()) {
    LogWarning("Gyroscope cannot be disabled, system does not support gyroscope.");
    return false;
  }
  The<MotionSensors>().gyroscopeEnabled = false;
  The<State>().gyroEnabled = false;
  LogInfo("Gyroscope disabled");
  return true;
}

void GyroUtility::ResetRotation() {
  if (!HasGyroscope()) return;
  MotionSensors& sensors = The<MotionSensors>();
  // Switched on first, because the attitude is read just below.
  sensors.gyroscopeEnabled = true;
  const glm::quat turn = glm::angleAxis(glm::radians(kReferenceTurn), kRollAxis);
  // RollFrame multiplies this inverse onto later attitudes, so the present pose cancels out. What
  // remains at that pose is a quarter turn about x, whose twist about z is 0.
  The<State>().referenceRotation = glm::inverse(sensors.Attitude() * turn);
}

}  // namespace quorbit
