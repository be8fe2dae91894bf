/*
 * Eases a fraction of time by a curve or by a named ease. Each family supplies only its In shape;
 * the Out shape is that one turned round, and InOut joins two halves of them. The enum's order
 * tells which variant and family an ease belongs to.
 */
#include "engine/motion/easing.h"

#include <cmath>
#include <numbers>

#include "engine/core/node_reader.h"

namespace quorbit {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // Overshoots by a tenth.
constexpr float kElasticPeriod = 0.3f;

// A fall and three rebounds, each a quarter as high as the one before.
float Bounce(float t) {
  constexpr float kTotalTime = 2.75f;  // In times of the fall.
  const float time = t * kTotalTime;
  float apex = 0;
  float halfWidth = 1;
  // Each arc is half as wide as the one before, so the next apex lies 1.5 half-widths on: 0, 1.5,
  // 2.25, 2.625.
  for (; time > apex + halfWidth && halfWidth > 0.125f; halfWidth /= 2) apex += halfWidth * 1.5f;
  return 1 - halfWidth * halfWidth + (time - apex) * (time - apex);
}

float EaseIn(Ease family, float t) {
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    default: return 1 - Bounce(1 - t);
  }
}

}  // namespace

float Easing::operator()(float t) const {
  if (curve) return curve->Evaluate(t);
  // Exact at the ends, where a family may not be: InExpo gives about 0.001 at 0.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  if (ease == Ease::Linear) return t;

  // InOutQuad is 6: the variant is 5 % 3 = 2 and the family 6 - 2 = 4, InQuad.
  const int variant = (static_cast<int>(ease) - 1) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (variant == 0) return EaseIn(family, t);
  if (variant == 1) return 1 - EaseIn(family, 1 - t);
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

Easing Codec<Easing>::Read(const Node& node, NodeReader& reader) {
  return node.IsList() ? Easing(reader.Read<Curve>(node)) : Easing(reader.Read<Ease>(node));
}

Node Codec<Easing>::Write(const Easing& value) {
  return value.curve ? Codec<Curve>::Write(*value.curve) : Node::Text(ToText(value.ease));
}

}  // namespace quorbit
