#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace quorbit {

// An sRGB colour whose channels run from 0 to 1, not premultiplied. The default is opaque white.
struct Color {
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  std::string ToText(std::string_view style = {}) const;

  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;

  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

Color Mix(const Color& from, const Color& to, float fraction);

// Written as "#6C4CE0", or with an opacity as ["#6C4CE0", 0.5].
template <>
struct Codec<Color> {
  static Color Read(const Node& node, NodeReader& reader);
  static Node Write(const Color& value) { return Node::Text(value.ToText()); }
};

}  // namespace quorbit
