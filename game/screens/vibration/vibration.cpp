#include "game/screens/vibration/vibration.h"

#include "game/startup/init.h"
#include "game/startup/platform/native.h"
#include "game/startup/settings.h"

namespace quorbit {

void Vibration::Vibrate(VibrationTypes type) {
  if (!Settings::Vibrate()) return;
  // Asking for the boot object before it exists would make one, and start a second boot.
  if (!Init::IsCreated()) return;
  const Handle<AppConfig> config = Init::Instance()->Config;
  if (!config || !config->hapticFeedback) return;
  if (Native::getSDKInt() < kFirstApiLevelWithStrength) return;
  Native::Vibrate(static_cast<int>(type));
}

}  // namespace quorbit
