/*
 * Checks the weighted draw by statistics: weights become adjoining ranges on one scale, thousands
 * of draws are tallied by entry, and the counts are compared with the weights.
 */
#include "game/features/rewards/weighted_draw.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace quorbit {
namespace {

struct Range {
  float start;
  float end;
};

std::vector<Range> Scale(std::initializer_list<float> weights) {
  std::vector<Range> scale;
  float start = 0;
  // Braced initializers run left to right, so the old start is read before the weight is added.
  // Weights 1, 0, 3 give 0 to 1, 1 to 1 and 1 to 4.
  for (const float weight : weights) scale.push_back({start, start += weight});
  return scale;
}

// How often each entry is drawn in many draws, by its index; -1 counts the draws that gave none.
std::map<int, int> Tally(const std::vector<Range>& scale) {
  // The fixed seed repeats the same draws on each run.
  Random random(7);
  std::map<int, int> tally;
  for (int i = 0; i < 4000; ++i) {
    const Range* drawn = DrawFromScale(
        std::span<const Range>(scale), [](const Range& r) { return r.start; }, [](const Range& r) { return r.end; },
        random);
    // The subtraction needs a pointer into `scale` itself, not to a copy.
    ++tally[drawn ? static_cast<int>(drawn - scale.data()) : -1];
  }
  return tally;
}

TEST(WeightedDraw, LandsOnlyOnEntriesOfWeightAndInProportion) {
  const std::map<int, int> tally = Tally(Scale({1, 0, 3, 0}));
  EXPECT_EQ(tally.count(-1), 0u);
  EXPECT_EQ(tally.count(1), 0u);
  EXPECT_EQ(tally.count(3), 0u);
  EXPECT_NEAR(tally.at(0) / 4000.0, 0.25, 0.03);
  EXPECT_NEAR(tally.at(2) / 4000.0, 0.75, 0.03);
}

TEST(WeightedDraw, GivesNoneOnlyWhenNothingHasWeight) {
  EXPECT_EQ(Tally(Scale({})), (std::map<int, int>{{-1, 4000}}));
  EXPECT_EQ(Tally(Scale({0, 0})), (std::map<int, int>{{-1, 4000}}));
  EXPECT_EQ(Tally(Scale({0, 5, 0})), (std::map<int, int>{{1, 4000}}));
}

}  // namespace
}  // namespace quorbit
