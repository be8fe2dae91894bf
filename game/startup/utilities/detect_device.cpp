/*
 * Turns the window's pixels and density into inches, then picks the device type from that diagonal
 * and the ratio of the sides.
 */
#include "game/startup/utilities/detect_device.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace quorbit {
namespace {

constexpr float kSmallestTabletDiagonal = 6.5f;
constexpr int kLongestTabletRatio = 2;

}  // namespace

float DetectDevice::DeviceDiagonalSizeInInches() {
  const Screen& screen = The<Screen>();
  // Written as a negation so that a density that is not a number also gives 0, which GetDeviceType
  // then reads as a phone.
  if (!(screen.dotsPerInch > 0)) return 0;
  const Vec2 inches = screen.windowPixels / screen.dotsPerInch;
  return std::hypot(inches.x, inches.y);
}

DeviceType DetectDevice::GetDeviceType() {
  const Vec2 pixels = The<Screen>().windowPixels;
  const float shorter = std::min(pixels.x, pixels.y);
  // The cast drops the fraction: 2048 by 1536 gives 1, 2400 by 1080 gives 2. A window without a
  // shorter side takes the limit itself, which avoids a division by zero and yields a phone.
  const int ratio = shorter > 0 ? static_cast<int>(std::max(pixels.x, pixels.y) / shorter) : kLongestTabletRatio;
  return DeviceDiagonalSizeInInches() > kSmallestTabletDiagonal && ratio < kLongestTabletRatio ? DeviceType::Tablet
                                                                                               : DeviceType::Phone;
}

}  // namespace quorbit
