#pragma once

namespace quorbit {

enum class DeviceType { Phone, Tablet };

// Tells phones from tablets by the size and shape of the screen.
struct DetectDevice {
  // The screen's diagonal, from its pixels and their density; 0 when the density is unknown.
  static float DeviceDiagonalSizeInInches();
  // A tablet has a diagonal above 6.5 inches and sides whose whole-number ratio is below 2, so a screen of 2:1 or
  // longer is a phone at any size.
  static DeviceType GetDeviceType();
};

}  // namespace quorbit
