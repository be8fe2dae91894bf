/*
 * Computes edit distance twice over decoded characters, so that a letter of several bytes counts
 * as one edit. Compute fills a whole table, while GetDamerauLevenshteinDistance keeps two rows and
 * swaps them. For non-empty texts both apply the same recurrence and give the same result.
 */
#include "game/startup/utilities/levenshtein_distance.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "game/startup/utilities/code_points.h"

namespace quorbit {

int LevenshteinDistance::Compute(std::string_view sText, std::string_view tText) {
  const std::u32string s = DecodeUtf8(sText);
  const std::u32string t = DecodeUtf8(tText);
  // One of the sizes is 0 here, so the sum is the length of the other text.
  if (s.empty() || t.empty()) return static_cast<int>(s.size() + t.size());
  const std::size_t columns = t.size() + 1;
  std::vector<int> d((s.size() + 1) * columns);
  const auto at = [&](std::size_t i, std::size_t j) -> int& { return d[i * columns + j]; };
  // The borders are distances to an empty prefix: i deletions down the first column, j insertions
  // along the first row.
  for (std::size_t i = 0; i <= s.size(); ++i) at(i, 0) = static_cast<int>(i);
  for (std::size_t j = 0; j <= t.size(); ++j) at(0, j) = static_cast<int>(j);
  for (std::size_t i = 1; i <= s.size(); ++i) {
    for (std::size_t j = 1; j <= t.size(); ++j) {
      const int substitution = s[i - 1] == t[j - 1] ? 0 : 1;
      // The cheapest of a deletion, an insertion and a substitution, which is free for equal
      // characters. For "ab" and "b", the last cell takes min(1 + 1, 2 + 1, 1 + 0) = 1, the
      // deletion of "a".
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + substitution});
    }
  }
  return at(s.size(), t.size());
}

int LevenshteinDistance::GetDamerauLevenshteinDistance(std::string_view sText, std::string_view tText) {
  if (sText.empty() || tText.empty()) throw Error("String Cannot Be Null Or Empty");
  const std::u32string s = DecodeUtf8(sText);
  const std::u32string t = DecodeUtf8(tText);
  // Row j of the table, with one entry for each prefix of s.
  std::vector<int> previous(s.size() + 1);
  std::vector<int> current(s.size() + 1);
  // Row 0 holds 0, 1, 2 and so on: the cost of deleting each prefix of s.
  std::iota(previous.begin(), previous.end(), 0);
  for (std::size_t j = 1; j <= t.size(); ++j) {
    current[0] = static_cast<int>(j);
    for (std::size_t i = 1; i <= s.size(); ++i) {
      const int substitution = s[i - 1] == t[j - 1] ? 0 : 1;
      current[i] = std::min({current[i - 1] + 1, previous[i] + 1, previous[i - 1] + substitution});
    }
    // The finished row becomes the one above the next. The old one is overwritten from entry 0 on,
    // so it needs no clearing.
    std::swap(previous, current);
  }
  // After the last swap the finished row is in previous, not in current.
  return previous[s.size()];
}

}  // namespace quorbit
