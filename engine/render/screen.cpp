/*
 * Maps between window pixels, y down, and screen units, y up, matching centre to centre. The width
 * follows the window's shape within limits; beyond them the smaller scale fits everything and
 * leaves margins.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace quorbit {
namespace {

constexpr Vec2 kFlip{1, -1};

}  // namespace

Vec2 Screen::Size() const {
  return {std::clamp(kHeight * windowPixels.x / windowPixels.y, kNarrowest, kWidest), kHeight};
}

float Screen::PixelsPerUnit() const {
  const Vec2 fit = windowPixels / Size();
  return std::min(fit.x, fit.y);
}

Vec2 Screen::FromWindow(Vec2 pixel) const {
  return (pixel - windowPixels / 2.0f) * kFlip / PixelsPerUnit() + Size() / 2.0f;
}
Vec2 Screen::ToWindow(Vec2 point) const {
  return (point - Size() / 2.0f) * kFlip * PixelsPerUnit() + windowPixels / 2.0f;
}

}  // namespace quorbit
