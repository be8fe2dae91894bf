#pragma once

#include <string_view>

namespace quorbit {

// Edit distances between texts: the fewest insertions, deletions and substitutions of characters that turn one into
// the other. Characters are compared exactly, case included; a swap of two neighbours counts as two edits.
struct LevenshteinDistance {
  // An empty text is as far from the other as the other is long.
  static int Compute(std::string_view s, std::string_view t);
  // The same distance in two rows of memory. Throws an Error "String Cannot Be Null Or Empty" when either is empty.
  static int GetDamerauLevenshteinDistance(std::string_view s, std::string_view t);
};

}  // namespace quorbit
