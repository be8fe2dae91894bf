/*
 * Checks two ways of counting the edits between texts against one table. Compute is tried in both
 * directions and accepts empty texts; the two-row form refuses them with an error.
 */
#include "game/startup/utilities/levenshtein_distance.h"

#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

TEST(LevenshteinDistanceTest, CountsEditsOfCharacters) {
  struct Case {
    std::string_view s, t;
    int distance;
  };
  // A swap of neighbours costs 2 in both forms, as "ab" and "ba" show. Letters count, not bytes:
  // the é takes two bytes in UTF-8 and each Thai letter three, yet each costs one edit.
  const Case cases[] = {
      {"", "", 0},         {"", "abc", 3},           {"abc", "", 3},          {"book", "back", 2},
      {"ab", "ba", 2},     {"kitten", "sitting", 3}, {"Riddle", "riddle", 1}, {"same", "same", 0},
      {"café", "cafe", 1}, {"ไทย", "ไท", 1},
  };
  for (const auto& [s, t, distance] : cases) {
    EXPECT_EQ(LevenshteinDistance::Compute(s, t), distance) << s << " / " << t;
    EXPECT_EQ(LevenshteinDistance::Compute(t, s), distance) << t << " / " << s;
    if (!s.empty() && !t.empty()) {
      EXPECT_EQ(LevenshteinDistance::GetDamerauLevenshteinDistance(s, t), distance) << s;
    }
  }
}

TEST(LevenshteinDistanceTest, TheTwoRowFormRefusesEmptyTexts) {
  for (const auto& [s, t] : {std::pair{"", "abc"}, std::pair{"abc", ""}}) {
    EXPECT_EQ(ErrorFrom([&] { LevenshteinDistance::GetDamerauLevenshteinDistance(s, t); }),
              "String Cannot Be Null Or Empty");
  }
}

}  // namespace
}  // namespace quorbit
