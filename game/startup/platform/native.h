#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace quorbit {

// The few calls that go straight to the phone.
class Native : public Component {
 public:
  // Whether the application with that bundle id is on the phone. This platform has no way to look at other
  // applications, so the answer is false.
  static bool CheckAppIsInstalled(const std::string& bundle);
  // Level 1 is a light buzz, 2 a medium one, and any other level the strongest.
  static void Vibrate(int level);
  // The version of the phone's system interface.
  static int getSDKInt();

 private:
  static constexpr int kLightStrength = 50;
  static constexpr int kMediumStrength = 100;
  static constexpr int kStrongestStrength = 255;
  static constexpr int kVibrationMilliseconds = 50;
};

}  // namespace quorbit
