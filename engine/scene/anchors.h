#pragma once

#include "engine/core/geometry.h"

namespace quorbit {

// The part of its parent's rectangle that an object holds on to, as fractions from the bottom left. Along an axis
// where the two corners differ, the object stretches with its parent.
struct Anchors {
  bool operator==(const Anchors&) const = default;

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

// Written as [x, y], as [left, bottom, right, top], or in words joined by dashes: center, left, right, top, bottom,
// wide, tall and fill, as in top-left or bottom-wide.
template <>
struct Codec<Anchors> {
  static Anchors Read(const Node& node, NodeReader& reader);
  static Node Write(const Anchors& value);
};

}  // namespace quorbit
