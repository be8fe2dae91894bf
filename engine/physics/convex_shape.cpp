/*
 * Maps, measures and intersects hulls with a radius. Overlaps compares the bounds first, which is
 * cheap, and asks Box2D for the exact distance only when they meet.
 */
#include "engine/physics/convex_shape.h"

#include <box2d/b2_distance.h>

namespace quorbit {

ConvexShape ConvexShape::Mapped(const Affine& map) const {
  // The radius takes the larger scale, since a circle has to stay one: a radius of 5 under a scale
  // of 2 by 3 becomes 15.
  ConvexShape mapped{points, radius * std::max(map.Scale().x, map.Scale().y)};
  for (Vec2& point : mapped.points) point = map.Point(point);
  return mapped;
}

Rect ConvexShape::Bounds() const {
  // Throws when the shape has no points.
  Rect bounds{points.at(0), points.at(0)};
  for (const Vec2 point : points) bounds = bounds.Union({point - radius, point + radius});
  return bounds;
}

bool ConvexShape::Overlaps(const ConvexShape& other) const {
  constexpr float kTouching = 1e-3f;
  const Vec2 shared = Bounds().Intersection(other.Bounds()).Size();
  if (shared.x < -kTouching || shared.y < -kTouching) return false;

  // Measured from one of the points, so that large coordinates cost no precision.
  const auto relative = [origin = points.front()](const std::vector<Vec2>& absolute) {
    std::vector<b2Vec2> moved;
    for (const Vec2 point : absolute) moved.emplace_back(point.x - origin.x, point.y - origin.y);
    return moved;
  };
  // The proxies below keep pointers into these two vectors, so both must live until b2Distance
  // returns.
  const auto a = relative(points);
  const auto b = relative(other.points);
  b2DistanceInput input;
  input.proxyA.Set(a.data(), static_cast<int>(a.size()), radius);
  input.proxyB.Set(b.data(), static_cast<int>(b.size()), other.radius);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // The radii are taken off the distance: circles of radius 5 give 2 when their centres are 12
  // apart, and 0 when they are 8 apart.
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < kTouching;
}

}  // namespace quorbit
