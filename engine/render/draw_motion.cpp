/*
 * Compares a graphic's place and size with the frame before, to decide whether it may snap to
 * whole pixels. Track has to run before Settle, which works from what it stored.
 */
#include "engine/render/draw_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace quorbit {
namespace {

constexpr float kRastersPerDoubling = 2;
// Turning a graphic leaves rounding errors in its size. They are smaller than this many pixels.
constexpr float kSizeNoise = 0.002f;

}  // namespace

float DrawMotion::RoundUpToBucket(float size) {
  // A size of 100 has log2 6.64, doubled 13.29, rounded up 14, halved 7, which gives 128.
  return std::exp2(std::ceil(std::log2(std::max(size, 1.0f)) * kRastersPerDoubling) / kRastersPerDoubling);
}

void DrawMotion::Track(const Affine& toPixels, const Rect& shown) {
  const std::int64_t now = The<Clock>().Frame();
  if (frame != now) {
    // After a gap, or at the first call, nothing counts as motion.
    const bool followsOn = frame == now - 1;
    const Vec2 growth = toPixels.Scale() * shown.Size() - placement.Scale() * rect.Size();
    moving = followsOn && (toPixels != placement || shown != rect);
    resizing = followsOn && glm::length(growth) > kSizeNoise;
  }
  frame = now;
  placement = toPixels;
  rect = shown;
}

Vec2 DrawMotion::Settle(Vec2 point) const {
  if (moving || placement.x.y != 0 || placement.y.x != 0) return point;
  const auto fromPixels = placement.Inverse();
  return fromPixels ? fromPixels->Point(glm::floor(placement.Point(point) + 0.5f)) : point;
}

}  // namespace quorbit
