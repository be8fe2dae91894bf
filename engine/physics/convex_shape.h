#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace quorbit {

// The hull of some points, swollen by a radius: one point makes a circle, two a segment.
struct ConvexShape {
  ConvexShape Mapped(const Affine& map) const;
  Rect Bounds() const;
  // Touching counts.
  bool Overlaps(const ConvexShape& other) const;
  bool operator==(const ConvexShape&) const = default;

  std::vector<Vec2> points;
  float radius = 0;
};

}  // namespace quorbit
