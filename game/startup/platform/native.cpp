/*
 * Handles a few requests to the phone, turning vibration levels into strengths.
 */
#include "game/startup/platform/native.h"

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/vibrator.h"

namespace quorbit {

bool Native::CheckAppIsInstalled(const std::string& /*bundle*/) {
  LogInfo(" ********LaunchOtherApp ");
  return false;
}

void Native::Vibrate(int level) {
  const int strength = level == 1 ? kLightStrength : level == 2 ? kMediumStrength : kStrongestStrength;
  // Without a vibrator nothing happens. Levels 0 and 3 alike give strength 255 for 50
  // milliseconds.
  if (IVibrator* vibrator = Runtime::Current().Find<IVibrator>()) vibrator->Vibrate(strength, kVibrationMilliseconds);
}

int Native::getSDKInt() { return The<Device>().apiLevel; }

}  // namespace quorbit
