#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/geometry.h"

namespace quorbit {

// Tells how a graphic has changed since the frame before, for those that rasterise themselves.
class DrawMotion {
 public:
  // While a graphic changes size, it makes do with a few rasters to each doubling.
  static float RoundUpToBucket(float size);

  // Call each time it is drawn.
  void Track(const Affine& toPixels, const Rect& shown);

  // At rest a graphic is sharpest on whole pixels, but in motion it would jerk from one to the next. This gives
  // the corner of a pixel for a point of one that is upright and at rest, and otherwise the point itself.
  Vec2 Settle(Vec2 point) const;

  bool resizing = false;

 private:
  std::optional<std::int64_t> frame;
  Affine placement;
  Rect rect;
  bool moving = false;
};

}  // namespace quorbit
