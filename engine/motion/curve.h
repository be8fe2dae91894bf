#pragma once

#include <vector>

#include "engine/core/value.h"

namespace quorbit {

// An authored curve: a cubic through its keys, level before the first and after the last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  float Evaluate(float time) const;

  // In rising time. As it stands, it eases from 0 to 1.
  std::vector<Key> keys{{0, 0}, {1, 1}};
};

// Written as a list of [time, value], [time, value, slope] or [time, value, slope in, slope out].
template <>
struct Codec<Curve> {
  static Curve Read(const Node& node, NodeReader& reader);
  static Node Write(const Curve& value);
};

}  // namespace quorbit
