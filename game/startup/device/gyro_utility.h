#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/runtime.h"
#include "engine/input/motion_sensors.h"

// How the phone is held, for the levels that ask the player to turn or tilt it.
namespace quorbit {

enum class OrientationDetectionMethod { DeviceOrientation, GyroAttitude, Acceleration };
enum class DeviceAxis { X, Y, Z };
enum class DeviceDirection { FaceUpwards, FaceSide, FaceDownwards };
enum class DeviceRoll { RolledLeft, NotRolled, RolledRight, RolledUpsideDown };

// The sums behind GyroUtility, which need no sensor. Angles are degrees.

// Whether `angle` lies within (1 - sensitivity) x 45 of `target`, bounds included: sensitivity 1 asks for the angle
// itself, 0 takes anything within a quarter turn around it.
bool IsWithinBand(float angle, float target, float sensitivity);

// Classifies a reading of the accelerometer, in g, with a threshold of 0.5 + sensitivity / 2 (0.8 for a sensitivity
// of 0 or less). A reading that fits no pose clearly is Unknown; where two fit, the side poses win over the flat ones.
DeviceOrientation OrientationFromAcceleration(Vec3 acceleration, float sensitivity);

// The turns about z, then x, then y that make up `rotation`, each in [0, 360); the one about x is taken within a
// quarter turn either way first, so a half turn about x reads as 0 about x.
glm::vec3 EulerDegrees(const glm::quat& rotation);

// What is left of `rotation` once the swing that carries the unit `axis` elsewhere is taken off: its turn about it.
glm::quat TwistAbout(const glm::quat& rotation, glm::vec3 axis);

// The gyroscope's attitude (device to world, as MotionSensors gives it) in the frames that the readings measure in.
// The roll is also measured from `reference`, which GyroUtility::ResetRotation sets.
glm::quat RollFrame(const glm::quat& attitude, const glm::quat& reference);
glm::quat TiltFrame(const glm::quat& attitude);

// The turn in the screen's plane, growing as the phone turns to the left: 90 on its left side, 180 upside down.
float RollDegrees(const glm::quat& rollFrame);
// 90 lying face up, 270 face down, about 0 held upright or upside down. It is the turn about the phone's own x
// axis, so a phone on its long side reads the way it faces, like a compass.
float TiltDegrees(const glm::quat& tiltFrame);

// The quarter of the roll or tilt that the angle falls in. A bound between two quarters counts for the earlier of
// left, upside down and right.
DeviceRoll RollOfAngle(float roll);
DeviceDirection DirectionOfTilt(float tilt);

// Tells how the phone is held: rolled in the screen's plane (upright, left, right, upside down) and faced (up, down
// or to the side). Every query answers by the method in DetectionMethod: the platform's orientation, the gyroscope's
// attitude or the accelerometer. The desktop has no gyroscope: its keys tilt the accelerometer. Its state belongs to
// the runtime. Main thread only.
class GyroUtility {
 public:
  static OrientationDetectionMethod DetectionMethod() { return The<State>().detectionMethod; }
  static void SetDetectionMethod(OrientationDetectionMethod method) { The<State>().detectionMethod = method; }
  // Whether the gyroscope was switched on through this utility.
  static bool GyroEnabled() { return The<State>().gyroEnabled; }

  static bool HasGyroscope() { return The<MotionSensors>().hasGyroscope; }

  // The sensitivity normally lies between 0 and 1. A method outside the three answers false.
  static bool IsNotRolled(float sensitivity);
  static bool IsRolledLeft(float sensitivity);
  static bool IsRolledRight(float sensitivity);
  static bool IsRolledUpsideDown(float sensitivity);
  static bool IsFacedUpwards(float sensitivity);
  static bool IsFacedDownwards(float sensitivity);
  static bool IsFacedToTheSide(float sensitivity);

  static DeviceDirection CurrentDeviceDirection();
  // By the platform's orientation for both DeviceOrientation and Acceleration.
  static DeviceRoll CurrentDeviceRoll();

  // See RollDegrees and TiltDegrees; -1 without a gyroscope.
  static float GetGyroRoll();
  static float GetGyroTilt();

  static DeviceOrientation GetOrientationFromAccelerometer(float sensitivity);

  // Switches the gyroscope on if this utility has not, and reads it: the identity without one.
  static glm::quat Fetch(DeviceAxis axis);
  // The attitude in the frame that the reading about `axis` measures in (see RollFrame and TiltFrame); the identity
  // for Y, which nothing measures.
  static glm::quat ReadGyroscopeRotation(DeviceAxis axis);

  // Each answers whether there is a gyroscope.
  static bool EnableGyro();
  static bool DisableGyro();
  // Makes the roll read 0 as the phone is held now. Needs a gyroscope.
  static void ResetRotation();

 private:
  struct State {
    bool gyroEnabled = false;
    OrientationDetectionMethod detectionMethod = OrientationDetectionMethod::Acceleration;
    glm::quat referenceRotation{1, 0, 0, 0};
  };

  static DeviceOrientation PlatformOrientation() { return The<MotionSensors>().Orientation(); }
};

}  // namespace quorbit
