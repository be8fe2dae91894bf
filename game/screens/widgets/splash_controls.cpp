/*
 * Chooses a picture once, at the start, by the detected device type: a tablet gets splashIpad and
 * every other type splashIphone.
 */
#include "game/screens/widgets/splash_controls.h"

#include "game/startup/utilities/detect_device.h"

namespace quorbit {

void SplashControls::Describe(Type<SplashControls>& type) {
  type.Field("splash", &SplashControls::splash)
      .Field("splashIpad", &SplashControls::splashIpad)
      .Field("splashIphone", &SplashControls::splashIphone);
}

void SplashControls::OnStart() {
  if (!splash) return;
  splash->art = DetectDevice::GetDeviceType() == DeviceType::Tablet ? splashIpad : splashIphone;
}

}  // namespace quorbit
