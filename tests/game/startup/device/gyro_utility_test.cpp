/*
 * Tests how a phone's pose is worked out, first through plain functions on angles, vectors and
 * quaternions, then through the static queries of GyroUtility. The fixture posts acceleration and
 * rotation events and steps the runtime so that the sensors take them in. The queries then answer
 * by the chosen detection method: the platform's orientation, the accelerometer or the gyroscope.
 * With the gyroscope, order matters: a first reading switches it on, gravity then gives it an
 * attitude, and later turns count from the last reset.
 */
#include "game/startup/device/gyro_utility.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/input/input.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using enum DeviceOrientation;

// The axis must have unit length, which is why a slanted one is normalized by the caller.
glm::quat Turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// What the gyroscope reads for a phone held upright in front of the player and turned in the screen's plane.
glm::quat UprightTurnedBy(float degrees) { return Turn(90, {1, 0, 0}) * Turn(degrees, {0, 0, 1}); }

// The band reaches 45 * (1 - sensitivity) degrees to each side of its centre. Around 90 that makes
// 45 to 135 at sensitivity 0, 67.5 to 112.5 at 0.5, and just 90 at 1.
TEST(GyroReadingsTest, ABandIncludesItsBoundsAndNarrowsToTheAngleAtFullSensitivity) {
  const struct {
    float angle;
    float sensitivity;
    bool within;
  } cases[] = {
      {90, 1, true},     {90.01f, 1, false},  {89.99f, 1, false},   {45, 0, true},        {135, 0, true},
      {44.9f, 0, false}, {67.5f, 0.5f, true}, {67.4f, 0.5f, false}, {112.5f, 0.5f, true}, {112.6f, 0.5f, false},
  };
  for (const auto& [angle, sensitivity, within] : cases) {
    EXPECT_EQ(IsWithinBand(angle, 90, sensitivity), within) << angle << " at " << sensitivity;
  }
}

// The component along the matching axis has to reach the threshold. The cases fit 0.5 +
// sensitivity / 2, giving 0.75 at 0.5 and 0.9 at 0.8, while 0 and below take a value of their own.
// That is why the same reading of -0.85 is Portrait at 0 and Unknown at 0.8.
TEST(GyroReadingsTest, TheAccelerometerIsClassifiedByAThresholdThatGrowsWithSensitivity) {
  const struct {
    Vec3 acceleration;
    float sensitivity;
    DeviceOrientation expected;
  } cases[] = {
      {{0, -1, 0}, 0.5f, Portrait},
      {{0, -0.7f, 0}, 0.5f, Unknown},  // Short of 0.75.
      {{0, 1, 0}, 0.5f, PortraitUpsideDown},
      {{-1, 0, 0}, 0.5f, LandscapeLeft},
      {{1, 0, 0}, 0.5f, LandscapeRight},
      {{0, 0, -1}, 0.5f, FaceUp},
      {{0, 0, 1}, 0.5f, FaceDown},
      {{0, -0.85f, 0.2f}, 0, Portrait},  // At 0 and below the threshold is 0.8.
      {{0, -0.85f, 0.2f}, -3, Portrait},
      {{0, -0.85f, 0.2f}, 0.8f, Unknown},  // 0.9.
      {{0, -1, 0.6f}, 0.5f, Unknown},      // Leaning too far back to count as upright.
      {{0.45f, 0.3f, -0.45f}, 0.5f, Unknown},
  };
  for (const auto& [acceleration, sensitivity, expected] : cases) {
    EXPECT_EQ(OrientationFromAcceleration(acceleration, sensitivity), expected)
        << acceleration.x << " " << acceleration.y << " " << acceleration.z << " at " << sensitivity;
  }
}

TEST(GyroReadingsTest, TheRollFollowsATurnInTheScreensPlaneFromWhereItWasReset) {
  for (const float degrees : {0.0f, 30.0f, 90.0f, 135.0f, 180.0f, 270.0f, 330.0f}) {
    EXPECT_NEAR(RollDegrees(RollFrame(UprightTurnedBy(degrees), glm::quat(1, 0, 0, 0))), degrees, 0.01) << degrees;
    // However the phone was held at the reset, the roll counts from there.
    const glm::quat start = Turn(40, glm::normalize(glm::vec3(1, 2, 3)));
    // Multiplied with a later pose, this cancels start and leaves a pure turn about z. A turn of
    // 30 degrees leaves 30 - 90 = -60, and the roll still has to come out as 30, so the quarter
    // turn is part of how a reference is formed.
    const glm::quat reference = glm::inverse(start * Turn(90, {0, 0, 1}));
    EXPECT_NEAR(RollDegrees(RollFrame(start * Turn(degrees, {0, 0, 1}), reference)), degrees, 0.01) << degrees;
  }
}

TEST(GyroReadingsTest, TheTiltTellsFaceUpFromFaceDownWhateverTheHeading) {
  const struct {
    glm::quat pose;
    float tilt;
  } poses[] = {{Turn(90, {1, 0, 0}), 0},
               {Turn(-90, {1, 0, 0}), 0},
               {glm::quat(1, 0, 0, 0), 90},
               {Turn(180, {0, 1, 0}), 270},
               {Turn(45, {1, 0, 0}), 45}};
  for (const float heading : {0.0f, 30.0f, 200.0f}) {
    for (const auto& [pose, tilt] : poses) {
      // The heading is multiplied from the left, so it turns the phone about the world's vertical
      // axis. The roll test multiplies its turn from the right, about the phone's own axis.
      EXPECT_NEAR(TiltDegrees(TiltFrame(Turn(heading, {0, 0, 1}) * pose)), tilt, 0.05) << heading << " " << tilt;
    }
  }
  // Euler angles keep what rounding leaves just below 0, and bring the rest into a full turn.
  EXPECT_NEAR(EulerDegrees(Turn(-0.003f, {0, 0, 1})).z, -0.003, 1e-4);
  EXPECT_NEAR(EulerDegrees(Turn(-1, {0, 0, 1})).z, 359, 1e-3);
  // A turn of 100 degrees about x reads as 180 - 100 = 80, and the remainder goes into the other
  // two angles.
  EXPECT_NEAR(EulerDegrees(Turn(100, {1, 0, 0})).x, 80, 1e-3);
}

// NotRolled and FaceSide give way at each bound: 45 is already RolledLeft and 315 still
// RolledRight. Where two rolled quarters meet, the lower one wins, so 135 stays RolledLeft. A
// value of -1, the reading without a gyroscope, lands on NotRolled and FaceSide.
TEST(GyroReadingsTest, QuartersOfTheRollAndTiltGoToTheEarlierAtTheirBounds) {
  const std::pair<float, DeviceRoll> rolls[] = {
      {-1, DeviceRoll::NotRolled},       {44.9f, DeviceRoll::NotRolled},         {45, DeviceRoll::RolledLeft},
      {135, DeviceRoll::RolledLeft},     {135.1f, DeviceRoll::RolledUpsideDown}, {225, DeviceRoll::RolledUpsideDown},
      {225.1f, DeviceRoll::RolledRight}, {315, DeviceRoll::RolledRight},         {315.1f, DeviceRoll::NotRolled},
  };
  for (const auto& [roll, expected] : rolls) EXPECT_EQ(RollOfAngle(roll), expected) << roll;
  const std::pair<float, DeviceDirection> tilts[] = {
      {-1, DeviceDirection::FaceSide},     {45, DeviceDirection::FaceUpwards},    {135, DeviceDirection::FaceUpwards},
      {180, DeviceDirection::FaceSide},    {225, DeviceDirection::FaceDownwards}, {315, DeviceDirection::FaceDownwards},
      {315.1f, DeviceDirection::FaceSide},
  };
  for (const auto& [tilt, expected] : tilts) EXPECT_EQ(DirectionOfTilt(tilt), expected) << tilt;
}

class GyroUtilityTest : public RuntimeTest {
 protected:
  void Hold(Vec3 acceleration) {
    The<Input>().Post(AccelerationEvent{acceleration});
    Step();
  }

  // The queries that answer yes at a middling sensitivity.
  static std::string Answers() {
    // The order of this table fixes the order of the words in the result, so the expected strings
    // must follow it, as in "upright side".
    const std::pair<const char*, bool (*)(float)> queries[] = {
        {"upright", GyroUtility::IsNotRolled},    {"left", GyroUtility::IsRolledLeft},
        {"right", GyroUtility::IsRolledRight},    {"upside-down", GyroUtility::IsRolledUpsideDown},
        {"face-up", GyroUtility::IsFacedUpwards}, {"face-down", GyroUtility::IsFacedDownwards},
        {"side", GyroUtility::IsFacedToTheSide},
    };
    std::string answers;
    for (const auto& [name, query] : queries) {
      if (query(0.5f)) answers += answers.empty() ? name : std::string(" ") + name;
    }
    return answers;
  }

  // Over a second, weightless, so that gravity corrects nothing meanwhile. Positive turns go to the left.
  void TurnInTheScreensPlane(float degrees) {
    // The rate is in radians per second and stays in force until the next event, so running it for
    // one second turns the phone by the given degrees.
    The<Input>().Post(RotationEvent{{0, 0, glm::radians(degrees)}});
    Hold({0, 0, 0});
    // Hold has already run one step, so 59 more complete the 60 steps of a second.
    Step(59);
    // Without a zero rate the phone would keep turning during later steps.
    The<Input>().Post(RotationEvent{{0, 0, 0}});
    Step();
  }

  MotionSensors& sensors = The<MotionSensors>();
};

TEST_F(GyroUtilityTest, ThePlatformAndTheAccelerometerAnswerForEachPose) {
  EXPECT_EQ(GyroUtility::DetectionMethod(), OrientationDetectionMethod::Acceleration);
  const std::pair<DeviceOrientation, const char*> poses[] = {
      {Portrait, "upright side"},   {PortraitUpsideDown, "upside-down side"},
      {LandscapeLeft, "left side"}, {LandscapeRight, "right side"},
      {FaceUp, "face-up"},          {FaceDown, "face-down"},
  };
  // Both methods have to give the same words for the same pose.
  for (const auto method : {OrientationDetectionMethod::Acceleration, OrientationDetectionMethod::DeviceOrientation}) {
    GyroUtility::SetDetectionMethod(method);
    for (const auto& [pose, expected] : poses) {
      Hold(GravityIn(pose));
      EXPECT_EQ(Answers(), expected) << static_cast<int>(method) << " " << static_cast<int>(pose);
    }
  }
  // No method has the value 7, so every query says no, and the roll and direction fall back to
  // their defaults.
  GyroUtility::SetDetectionMethod(static_cast<OrientationDetectionMethod>(7));
  EXPECT_EQ(Answers(), "");
  EXPECT_EQ(GyroUtility::CurrentDeviceRoll(), DeviceRoll::NotRolled);
  EXPECT_EQ(GyroUtility::CurrentDeviceDirection(), DeviceDirection::FaceSide);
}

TEST_F(GyroUtilityTest, TheRollByAccelerationKeepsToThePlatformsLastClearPose) {
  Hold(GravityIn(LandscapeLeft));
  Hold({-0.45f, 0, -0.45f});  // Between lying on its side and lying flat.
  // At 0.5 an axis needs 0.75, and neither 0.45 gets there. The query with a sensitivity therefore
  // says no, while the current roll keeps the side the platform last recognized.
  EXPECT_EQ(GyroUtility::GetOrientationFromAccelerometer(0.5f), Unknown);
  EXPECT_FALSE(GyroUtility::IsRolledLeft(0.5f));
  EXPECT_EQ(GyroUtility::CurrentDeviceRoll(), DeviceRoll::RolledLeft);
  EXPECT_EQ(GyroUtility::CurrentDeviceDirection(), DeviceDirection::FaceSide);
  Hold(GravityIn(FaceDown));
  EXPECT_EQ(GyroUtility::CurrentDeviceDirection(), DeviceDirection::FaceDownwards);
}

TEST_F(GyroUtilityTest, WithoutAGyroscopeItsReadingsAreMinusOneAndItCannotBeSwitched) {
  GyroUtility::SetDetectionMethod(OrientationDetectionMethod::GyroAttitude);
  EXPECT_EQ(GyroUtility::GetGyroRoll(), -1);
  EXPECT_EQ(GyroUtility::GetGyroTilt(), -1);
  // As an angle, -1 is within 22.5 degrees of 0, which fits the yes from upright and side at this
  // sensitivity.
  EXPECT_EQ(Answers(), "upright side");
  EXPECT_EQ(GyroUtility::CurrentDeviceRoll(), DeviceRoll::NotRolled);
  EXPECT_EQ(GyroUtility::CurrentDeviceDirection(), DeviceDirection::FaceSide);
  EXPECT_EQ(GyroUtility::Fetch(DeviceAxis::Z), glm::quat(1, 0, 0, 0));
  GyroUtility::ResetRotation();
  EXPECT_FALSE(GyroUtility::EnableGyro());
  EXPECT_FALSE(GyroUtility::DisableGyro());
  EXPECT_FALSE(GyroUtility::GyroEnabled() || sensors.gyroscopeEnabled);
  EXPECT_THAT(log, Contains("Gyroscope cannot be disabled, system does not support gyroscope."));
}

TEST_F(GyroUtilityTest, TheGyroscopeFollowsTurnsFromTheResetAndFindsFaceDown) {
  // The sensor has to be present before the first reading, since that reading is what switches the
  // gyroscope on.
  sensors.hasGyroscope = true;
  GyroUtility::SetDetectionMethod(OrientationDetectionMethod::GyroAttitude);
  GyroUtility::GetGyroRoll();  // The first reading switches the gyroscope on.
  EXPECT_TRUE(GyroUtility::GyroEnabled() && sensors.gyroscopeEnabled);
  Hold(GravityIn(Portrait));
  EXPECT_NEAR(GyroUtility::GetGyroRoll(), 0, 0.01);
  EXPECT_EQ(Answers(), "upright side");

  TurnInTheScreensPlane(90);
  EXPECT_NEAR(GyroUtility::GetGyroRoll(), 90, 0.5);
  // At 0.9 the band is only 4.5 degrees to each side of 90, so this also bounds the error of the
  // turn.
  EXPECT_TRUE(GyroUtility::IsRolledLeft(0.9f));
  // Sensitivity 0 gives the widest bands, 45 degrees to each side, and even then the neighbouring
  // quarters must not claim a roll of 90.
  EXPECT_FALSE(GyroUtility::IsNotRolled(0.5f) || GyroUtility::IsRolledUpsideDown(0) || GyroUtility::IsRolledRight(0));
  EXPECT_EQ(GyroUtility::CurrentDeviceRoll(), DeviceRoll::RolledLeft);

  // The pose held now becomes zero, so the turn back by 90 reads as 360 - 90 = 270 and not as 0.
  GyroUtility::ResetRotation();
  EXPECT_NEAR(GyroUtility::GetGyroRoll(), 0, 0.01);
  TurnInTheScreensPlane(-90);
  EXPECT_NEAR(GyroUtility::GetGyroRoll(), 270, 0.5);
  EXPECT_TRUE(GyroUtility::IsRolledRight(0.9f));
  EXPECT_EQ(GyroUtility::CurrentDeviceRoll(), DeviceRoll::RolledRight);

  // Switching it off forgets the attitude, which it finds again from gravity once it is back on.
  EXPECT_TRUE(GyroUtility::DisableGyro());
  EXPECT_THAT(log, Contains("Gyroscope disabled"));
  EXPECT_FALSE(GyroUtility::GyroEnabled() || sensors.gyroscopeEnabled);
  Step();
  // This reading is made for its effect of switching the gyroscope on again; it has to come before
  // the new pose, so that gravity is taken in while the sensor runs.
  GyroUtility::GetGyroTilt();
  Hold(GravityIn(FaceDown));
  EXPECT_NEAR(GyroUtility::GetGyroTilt(), 270, 0.01);
  EXPECT_TRUE(GyroUtility::IsFacedDownwards(0.9f));
  EXPECT_EQ(GyroUtility::CurrentDeviceDirection(), DeviceDirection::FaceDownwards);
}

}  // namespace
}  // namespace quorbit
