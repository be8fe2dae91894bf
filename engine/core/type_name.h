#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators, read from the compiler so that nobody has to list them twice.
namespace quorbit {

struct EnumEntry {
  std::string_view name;
  std::int64_t value = 0;
};

// The values searched for names: -1 to 62. Specialise it with a std::array for an enumeration that goes further.
template <class E>
inline constexpr auto kEnumValues = [] {
  std::array<E, 64> values{};
  for (int i = 0; i < 64; ++i) values[i] = static_cast<E>(i - 1);
  return values;
}();

namespace detail {

template <class T>
constexpr const char* TypeSignature() {
  return __PRETTY_FUNCTION__;
}

template <auto Value>
constexpr const char* ValueSignature() {
  return __PRETTY_FUNCTION__;
}

constexpr std::string_view TemplateArgument(std::string_view signature) {
  signature.remove_prefix(signature.find('=') + 2);
  signature.remove_suffix(1);
  return signature;
}

constexpr std::string_view WithoutScope(std::string_view name) {
  const auto scope = name.substr(0, name.find('<')).rfind(':');
  return scope == std::string_view::npos ? name : name.substr(scope + 1);
}

constexpr std::string_view EnumeratorName(std::string_view signature) {
  // A value without an enumerator is spelled as a cast, "(Colour)7".
  const auto spelled = TemplateArgument(signature);
  return spelled.front() == '(' ? std::string_view() : spelled.substr(spelled.rfind(':') + 1);
}

template <class E>
inline constexpr auto kEnumEntries = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array{
      EnumEntry{EnumeratorName(ValueSignature<kEnumValues<E>[I]>()), static_cast<std::int64_t>(kEnumValues<E>[I])}...};
}
(std::make_index_sequence<kEnumValues<E>.size()>());

}  // namespace detail

// "quorbit::Chest"
template <class T>
inline constexpr std::string_view kFullTypeName = detail::TemplateArgument(detail::TypeSignature<T>());

// "Chest"
template <class T>
inline constexpr std::string_view kTypeName = detail::WithoutScope(kFullTypeName<T>);

// Empty for a value that has no enumerator.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const EnumEntry& entry : detail::kEnumEntries<E>) {
    if (entry.value == static_cast<std::int64_t>(value)) return entry.name;
  }
  return {};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumEntry& entry : detail::kEnumEntries<E>) {
    if (!name.empty() && entry.name == name) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

}  // namespace quorbit
