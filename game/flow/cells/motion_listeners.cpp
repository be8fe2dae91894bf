/*
 * Watches the motion sensors each frame and answers a phone that is held a certain way or shaken.
 * Both listeners fetch their cell manager on start, play an object's transitions through
 * PlayEffect, and call NextStep where they are set to. Each keeps its own memory of what it has
 * reported, so that one turn or one shake is not counted on every frame it lasts.
 */
#include "game/flow/cells/motion_listeners.h"

#include <glm/geometric.hpp>

#include "engine/core/clock.h"
#include "engine/motion/transition.h"
#include "game/flow/cells/collision_listeners.h"
#include "game/startup/device/gyro_utility.h"

namespace quorbit {

bool IsHeld(DeviceOrientation orientation) {
  constexpr float kSensitivity = 0;
  switch (orientation) {
    case DeviceOrientation::Portrait: return GyroUtility::IsNotRolled(kSensitivity);
    case DeviceOrientation::PortraitUpsideDown: return GyroUtility::IsRolledUpsideDown(kSensitivity);
    case DeviceOrientation::LandscapeLeft: return GyroUtility::IsRolledLeft(kSensitivity);
    case DeviceOrientation::LandscapeRight: return GyroUtility::IsRolledRight(kSensitivity);
    case DeviceOrientation::FaceUp: return GyroUtility::IsFacedUpwards(kSensitivity);
    case DeviceOrientation::FaceDown: return GyroUtility::IsFacedDownwards(kSensitivity);
    case DeviceOrientation::Unknown: return false;
  }
  return false;
}

void OrientationListener::Describe(Type<OrientationListener>& type) {
  type.Field("cellManager", &OrientationListener::cellManager)
      .Field("effectedObjects", &OrientationListener::effectedObjects)
      .Field("isCallBaseNextStep", &OrientationListener::isCallBaseNextStep)
      .Field("repeats", &OrientationListener::repeats)
      .Field("targetOrientation", &OrientationListener::targetOrientation);
}

void OrientationListener::OnStart() {
  cellManager = CellManagerOf(*this, cellManager);
  GyroUtility::ResetRotation();
}

namespace {

void PlayEffect(const Handle<SceneObject>& effectedObjects) {
  if (!effectedObjects) return;
  if (Transition* transition = effectedObjects->Find<Transition>()) transition->PlaySet();
}

}  // namespace

void OrientationListener::OnUpdate() {
  if (!IsHeld(targetOrientation)) {
    // Only a repeating listener is armed again on leaving the orientation; otherwise the flag
    // stays up and a later return is ignored.
    if (repeats) isChangeOriantation = false;
    return;
  }
  if (isChangeOriantation) return;
  isChangeOriantation = true;
  PlayEffect(effectedObjects);
  if (isCallBaseNextStep) cellManager->NextStep();
}

void ShakeListener::Describe(Type<ShakeListener>& type) {
  type.Field("ShakeDetectionThreshold", &ShakeListener::ShakeDetectionThreshold)
      .Field("MinShakeInterval", &ShakeListener::MinShakeInterval)
      .Field("cellManager", &ShakeListener::cellManager)
      .Field("effectedObjects", &ShakeListener::effectedObjects)
      .Field("countsSteps", &ShakeListener::countsSteps)
      .Field("shakeCount", &ShakeListener::shakeCount)
      .Field("onShake", &ShakeListener::onShake);
}

void ShakeListener::OnStart() {
  cellManager = CellManagerOf(*this, cellManager);
  // Worked out once, so a threshold changed after the start has no effect.
  sqrShakeDetectionThreshold = ShakeDetectionThreshold * ShakeDetectionThreshold;
}

void ShakeListener::OnUpdate() {
  const Vec3 acceleration = The<MotionSensors>().Acceleration();
  const double now = The<Clock>().RealTime();
  // Comparing squares spares a root: 3.2 g becomes 10.24, and a sample of (0, 3, 2) gives 13 and
  // passes.
  if (glm::dot(acceleration, acceleration) < sqrShakeDetectionThreshold) return;
  // The stored time is that of the last counted shake: after one at 10.0 the next counts from 10.2
  // on. The counter starts at 0 and goes up, so it does not meet a negative limit, while a limit
  // of 0 counts none.
  if (now < timeSinceLastShake + MinShakeInterval || counter == shakeCount) return;
  timeSinceLastShake = now;
  ++counter;
  PlayEffect(effectedObjects);
  if (countsSteps && cellManager) cellManager->NextStep();
  onShake.Raise();
}

}  // namespace quorbit
