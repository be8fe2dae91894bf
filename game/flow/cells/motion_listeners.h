#pragma once

#include "engine/input/motion_sensors.h"
#include "game/flow/cells/base_cell_manager.h"

namespace quorbit {

// Whether the phone is held in `orientation` now, by GyroUtility at its plainest sensitivity. Unknown never is.
bool IsHeld(DeviceOrientation orientation);

// Waits for the phone to be turned to `targetOrientation`, then plays the transitions of `effectedObjects` and, with
// `isCallBaseNextStep`, counts a step of the level script. It reports once, or with `repeats` again each time the
// phone comes back to that orientation after leaving it, as a wrong way to hold the phone wants.
class OrientationListener : public Component {
 public:
  static void Describe(Type<OrientationListener>& type);

  Handle<BaseCellManager> cellManager;
  Handle<SceneObject> effectedObjects;
  bool isCallBaseNextStep = false;
  bool repeats = false;
  DeviceOrientation targetOrientation = DeviceOrientation::Unknown;
  bool isChangeOriantation = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

// Counts a step of the level script for each shake, up to `shakeCount` of them in its life (a negative count never
// runs out: a level that a wrong move starts counting again needs that). Shakes closer together than
// `MinShakeInterval` of real time count once. Each shake that counts also plays the transitions of `effectedObjects`;
// with `countsSteps` false it only plays them, for a shake that gets an answer but solves nothing. Each also raises
// `onShake`, so that a level file can count shakes in a handler of its own:
//   ShakeListener: {countsSteps: false, onShake: root.CompleteStep}
class ShakeListener : public Component {
 public:
  static void Describe(Type<ShakeListener>& type);

  float ShakeDetectionThreshold = 3.2f;  // In g.
  float MinShakeInterval = 0.2f;
  Handle<BaseCellManager> cellManager;
  Handle<SceneObject> effectedObjects;
  bool countsSteps = true;
  int shakeCount = 1;
  Signal<> onShake;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float sqrShakeDetectionThreshold = 0;
  double timeSinceLastShake = 0;
  int counter = 0;
};

}  // namespace quorbit
