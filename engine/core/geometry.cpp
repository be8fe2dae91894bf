/*
 * Builds, measures and inverts affine maps, and reads and writes vectors and insets as document
 * nodes. A map holds only its mapped axes and origin, so angle and bounds are worked out from
 * those.
 */
#include "engine/core/geometry.h"

#include <cmath>

#include "engine/core/node_reader.h"
#include "engine/core/node_writer.h"

namespace quorbit {

// The axes are scaled first, then turned: 90 degrees with scale (2, 3) gives about x = (0, 2) and
// y = (-3, 0).
Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

// Adding the absolute axes gives the upright box around the mapped corners: 4 by 2, turned by 90
// degrees, becomes 2 by 4.
Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y);
  return Rect::Around(Point(rect.Center()), size);
}

// Looks at the x axis alone, so a negative x scale reads as a further half turn.
float Affine::Degrees() const { return std::atan2(x.y, x.x) / kRadiansPerDegree; }

std::optional<Affine> Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  // Besides zero, this turns away subnormal, infinite and NaN determinants.
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Uses the inverted axes, so they must be in place first.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Vec2 Codec<Vec2>::Read(const Node& node, NodeReader& reader) {
  const auto numbers = node.AsList();
  if (numbers.empty() || numbers.size() > 2) node.Refuse("a number or [x, y]");
  return {reader.Read<float>(numbers.front()), reader.Read<float>(numbers.back())};
}

Node Codec<Vec2>::Write(const Vec2& value) { return ToNode(std::vector{value.x, value.y}); }

Insets Codec<Insets>::Read(const Node& node, NodeReader& reader) {
  const auto numbers = node.AsList();
  if (numbers.empty() || 4 % numbers.size() != 0) {
    node.Refuse("a number, [horizontal, vertical] or [left, top, right, bottom]");
  }
  // Short lists repeat: [8, 4] gives left 8, top 4, right 8, bottom 4.
  const auto side = [&](std::size_t index) { return reader.Read<float>(numbers[index % numbers.size()]); };
  return {side(0), side(1), side(2), side(3)};
}

Node Codec<Insets>::Write(const Insets& value) {
  return ToNode(std::vector{value.left, value.top, value.right, value.bottom});
}

}  // namespace quorbit
