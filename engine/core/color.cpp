/*
 * Reads, writes and blends colours. Text passes through Parse and ToText with 8 bits a channel,
 * while colours in memory are floats.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node_reader.h"

namespace quorbit {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means that some character was not a hex digit. The length check above
  // keeps the number within 32 bits.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits are moved up to make room for an opaque alpha: #6C4CE0 becomes 6C4CE0FF, whose top
  // byte gives red as 108 / 255.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToText(std::string_view) const {
  // Channels outside 0 to 1 are clamped here, or they would need more than two digits. An alpha of
  // 0.5 is written as 80.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", byte(r), byte(g), byte(b), byte(a));
}

// The fraction is not clamped, so one above 1 goes beyond the second colour.
Color Mix(const Color& from, const Color& to, float fraction) {
  return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction), std::lerp(from.b, to.b, fraction),
          std::lerp(from.a, to.a, fraction)};
}

Color Codec<Color>::Read(const Node& node, NodeReader& reader) {
  // The opacity replaces the colour's own alpha and does not multiply it: ["#6C4CE080", 0.25] has
  // an alpha of 0.25.
  if (node.items.size() == 2) return Read(node.items[0], reader).WithAlpha(reader.Read<float>(node.items[1]));
  const auto color = Color::Parse(node.text);
  if (!color) node.Refuse("a colour such as $violet, \"#6C4CE0\" or [$violet, 0.5]");
  return *color;
}

}  // namespace quorbit
