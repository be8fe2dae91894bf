#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace quorbit {

enum class WinPanelWheel { Rotating = 0, Stopped = 1, VuzedPointsGiven = 2 };

// The pin's angle while it swings, in degrees from straight up: from -90 to +90 and back, `speed` degrees a second,
// at `time` seconds of game time.
float WheelPinAngle(double time, float speed);

// What the zone under the pin pays. `reportedAngle` is the pin's angle in 0..360, as a negative one reads back; an
// angle of exactly 0 lies on no zone and keeps the multiplier of the stop before. The two sides of the centre differ
// at their edges: 15 pays 5 where -15 pays 2, and 50 pays 2 where -50 pays 1.
int WheelMultiplier(float reportedAngle, int previous);

// The half wheel of the level-complete panel, whose pin swings over zones that pay 1, 2 and 5 times the claim. A
// claim stops it, and the next frame computes what the claim pays; the panel restarts it once for a second claim.
class WinPanelWheelControls : public Component {
 public:
  static void Describe(Type<WinPanelWheelControls>& type);

  // Swings the pin again while fewer than the most stops have been made, and starts the wheel's looping sound
  // whenever the wheel is on screen.
  void WinPanelWheelRotating();
  // Stops the pin where it is. On the next frame the wheel computes its total and then calls `callback`, if any.
  void WinPanelWheelStopped(std::function<void()> callback = {});

  WinPanelWheel State() const { return winPanelWheel; }

  Handle<SceneObject> wheelPin;
  // The claim's label, which names the multiplier under the pin while it swings, so that what it says is what a
  // claim at that moment pays.
  Handle<Text> claimLabel;
  int totalVuzedPoint = 0;
  int wheelPinMultiplier = 1;
  int wheelPinVuzedPointCount = 25;
  int wheelRotateCount = 0;
  int maxWheelRotateCount = 2;
  float wheelPinRotateSpeed = 450;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { RotateWheel(); }

 private:
  void RotateWheel();
  void GiveVuzedPoints();
  // The multiplier of the zone under the pin where it stands now.
  int MultiplierUnderPin() const;
  void ShowClaimMultiplier(int multiplier);

  std::function<void()> afterWinPanelWheelStopAction;
  WinPanelWheel winPanelWheel = WinPanelWheel::Rotating;
};

}  // namespace quorbit
