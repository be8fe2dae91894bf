#include "engine/render/polygon.h"

namespace quorbit {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

std::array<HalfPlane, 4> SidesOf(const Rect& rect, const Affine& placement) {
  const Vec2 min = placement.Point(rect.min);
  const Vec2 max = placement.Point(rect.max);
  // A mirror turns left into right.
  const float side = placement.x.x * placement.y.y < placement.x.y * placement.y.x ? -1 : 1;
  const Vec2 x = placement.x * side;
  const Vec2 y = placement.y * side;
  return {HalfPlane::LeftOf(min, x), HalfPlane::LeftOf(max, y), HalfPlane::LeftOf(max, -x), HalfPlane::LeftOf(min, -y)};
}

void ClipPolygon(std::vector<Vertex>& polygon, std::span<const HalfPlane> planes) {
  for (const HalfPlane& plane : planes) {
    const auto isInside = [&](const Vertex& vertex) { return plane.Depth(vertex.position) >= 0; };
    if (std::ranges::all_of(polygon, isInside)) continue;

    // The result grows behind the input, which spares a second buffer.
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
      Vertex from = polygon[i];
      Vertex to = polygon[(i + 1) % count];
      if (isInside(from)) polygon.push_back(from);
      if (isInside(from) == isInside(to)) continue;
      // Always from the inside out, so that two polygons that share the edge get the very same point.
      if (isInside(to)) std::swap(from, to);
      const float depth = plane.Depth(from.position);
      const float t = depth / (depth - plane.Depth(to.position));
      polygon.push_back(
          {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), Mix(from.color, to.color, t)});
    }
    polygon.erase(polygon.begin(), polygon.begin() + count);
  }
}

}  // namespace quorbit
