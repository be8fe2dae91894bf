#pragma once

#include <optional>

#include "engine/motion/curve.h"

namespace quorbit {

// After Linear they come in threes, and Easing counts on that.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Turns the fraction of the time gone into the fraction of the way gone: a standard ease, or a curve.
struct Easing {
  Easing(Ease ease = Ease::Linear) : ease(ease) {}
  Easing(Curve curve) : curve(std::move(curve)) {}

  float operator()(float fraction) const;

  Ease ease = Ease::Linear;
  std::optional<Curve> curve;
};

// Written as an ease's name, or as a curve.
template <>
struct Codec<Easing> {
  static Easing Read(const Node& node, NodeReader& reader);
  static Node Write(const Easing& value);
};

}  // namespace quorbit
