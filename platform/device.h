#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/reflection.h"

namespace quorbit {

// What the phone says about itself: The<Device>().
struct Device {
  static void Describe(Type<Device>& type);

  std::string language = "en";
  std::string region = "US";
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  std::string deviceId = "desktop-0001";
  int apiLevel = 34;
  Insets safeArea;  // What notches and system bars take, in screen units.
};

}  // namespace quorbit
