#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <optional>

#include "engine/core/value.h"

// The plane of the game: y points up, and angles are degrees, counter-clockwise.
namespace quorbit {

using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Rect {
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;

  Vec2 min{0};
  Vec2 max{0};
};

// Distances in from the four sides. Written as one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
  bool operator==(const Insets&) const = default;

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A map from one space into another: the images of the two axes and of the origin.
struct Affine {
  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
  Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
  Rect Bounds(const Rect& rect) const;
  float Degrees() const;
  Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

  // Empty when the map flattens the plane.
  std::optional<Affine> Inverse() const;

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }
  bool operator==(const Affine&) const = default;

  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};
};

// Written as [x, y], or as one number for both.
template <>
struct Codec<Vec2> {
  static Vec2 Read(const Node& node, NodeReader& reader);
  static Node Write(const Vec2& value);
};

template <>
struct Codec<Insets> {
  static Insets Read(const Node& node, NodeReader& reader);
  static Node Write(const Insets& value);
};

}  // namespace quorbit
