#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/format.h"

namespace quorbit {

// An enumeration gives its members descriptions by specialising this with a table, beside its declaration:
//
//   template <>
//   struct EnumDescriptions<Reward> {
//     static constexpr std::pair<Reward, std::string_view> kTable[] = {{Reward::Coin, "A coin"}};
//   };
template <class E>
struct EnumDescriptions {};

// The description of an enumeration's member, or else its name, or, for a value without a member, its number.
struct EnumUtil {
  template <class E>
  requires std::is_enum_v<E>
  static std::string GetEnumDescription(E value) {
    if constexpr (requires { EnumDescriptions<E>::kTable; }) {
      for (const auto& [member, description] : EnumDescriptions<E>::kTable) {
        if (member == value) return std::string(description);
      }
    }
    return ToText(value);
  }
};

struct EnumExtensions {
  // Only enumerations have descriptions, which the compiler checks.
  template <class E>
  requires std::is_enum_v<E>
  static std::string GetDescription(E enumerationValue) { return EnumUtil::GetEnumDescription(enumerationValue); }
};

}  // namespace quorbit
