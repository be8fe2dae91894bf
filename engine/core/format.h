#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/text_utilities.h"
#include "engine/core/type_name.h"

// The one place where values become text and text becomes numbers. Nothing here looks at the locale.
namespace quorbit {
namespace detail {

std::string IntegerToText(bool negative, std::uint64_t magnitude, std::string_view style);
std::string RealToText(float value, std::string_view style);
std::string RealToText(double value, std::string_view style);

struct FormatArgument {
  const void* value;
  std::string (*toText)(const void* value, std::string_view style);
};
std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

}  // namespace detail

// Without a style: "True" and "False", an enumerator's name, the shortest digits that read back as the same float,
// and nothing for an empty optional. Styles for numbers: "000" and "0.##" (required and optional digits), "D3",
// "F2", "n0" (grouped) and "X2". A class takes part through a member `ToText(style)`.
template <class T>
std::string ToText(const T& value, std::string_view style = {}) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_enum_v<T>) {
    const std::string_view name = EnumName(value);
    return name.empty() ? ToText(static_cast<std::int64_t>(value)) : std::string(name);
  } else if constexpr (std::integral<T>) {
    const bool negative = std::cmp_less(value, 0);
    const auto bits = static_cast<std::uint64_t>(value);
    return detail::IntegerToText(negative, negative ? 0 - bits : bits, style);
  } else if constexpr (std::floating_point<T>) {
    return detail::RealToText(value, style);
  } else if constexpr (requires { value.ToText(style); }) {
    return value.ToText(style);
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToText(*value, style) : std::string();
  } else {
    return std::string(value);
  }
}

// Format("Level {0:000} of {1}", 7, 356). "{{" and "}}" stand for braces. Patterns may come from translators, so a
// placeholder that has no argument stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<detail::FormatArgument, sizeof...(Args)> arguments{detail::FormatArgument{
      &args,
      [](const void* value, std::string_view style) { return ToText(*static_cast<const Args*>(value), style); }}...};
  return detail::FormatArguments(pattern, arguments);
}

// Reads a number, or "true" and "false" in any case. Empty unless all of the trimmed text is a value that fits.
template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  if constexpr (std::same_as<T, bool>) {
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
  } else {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }
}

}  // namespace quorbit
