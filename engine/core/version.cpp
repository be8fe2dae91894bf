/*
 * Converts versions between dotted text and a list of numbers.
 */
#include "engine/core/version.h"

#include "engine/core/format.h"

namespace quorbit {

std::optional<Version> Version::Parse(std::string_view text) {
  Version version;
  for (const std::string& piece : Split(text, '.')) {
    // A piece that fails to parse becomes -1, so one test rejects it together with real negatives.
    // "1.x" stops here, and "7" fails the count below.
    version.numbers.push_back(quorbit::Parse<int>(piece).value_or(-1));
    if (version.numbers.back() < 0) return std::nullopt;
  }
  return version.numbers.size() >= 2 && version.numbers.size() <= 4 ? std::optional(version) : std::nullopt;
}

std::string Version::ToText(std::string_view) const {
  std::vector<std::string> pieces;
  for (const int number : numbers) pieces.push_back(quorbit::ToText(number));
  return Join(pieces, ".");
}

}  // namespace quorbit
