#pragma once

#include <array>
#include <vector>

#include "engine/render/painter.h"

// Cutting convex polygons, which is how fills and rectangular masks are made without a draw call of their own.
namespace quorbit {

// The points on the side of a line that its normal points to.
struct HalfPlane {
  // What lies to the left, looking along `direction`.
  static HalfPlane LeftOf(Vec2 point, Vec2 direction) { return {point, {-direction.y, direction.x}}; }

  // Negative outside.
  float Depth(Vec2 point) const { return glm::dot(point - origin, normal); }

  Vec2 origin{0};
  Vec2 normal{0};
};

// Counter-clockwise from the bottom left.
std::array<Vec2, 4> CornersOf(const Rect& rect);

// The half planes whose common part is `rect` as `placement` maps it.
std::array<HalfPlane, 4> SidesOf(const Rect& rect, const Affine& placement = {});

// Leaves the part of a convex polygon that is inside all the half planes.
void ClipPolygon(std::vector<Vertex>& polygon, std::span<const HalfPlane> planes);

// Appends the triangles of the convex polygon that `count` vertices from `first` on make.
template <class Index>
void AppendFan(std::vector<Index>& indices, std::size_t first, std::size_t count) {
  for (std::size_t i = 2; i < count; ++i) {
    indices.insert(indices.end(), {Index(first), Index(first + i - 1), Index(first + i)});
  }
}

}  // namespace quorbit
