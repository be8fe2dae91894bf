#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// Two to four numbers joined by dots. A missing number counts lower than any, so 1.2.0 is newer than 1.2.
struct Version {
  static std::optional<Version> Parse(std::string_view text);

  std::string ToText(std::string_view style = {}) const;
  auto operator<=>(const Version&) const = default;

  std::vector<int> numbers;
};

}  // namespace quorbit
