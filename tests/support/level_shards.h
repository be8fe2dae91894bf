#pragma once

#include <string>
#include <vector>

namespace quorbit {

// The tests that play every level of the game cut the sequence into this many runs of neighbours, which ctest plays
// side by side, so that none of them grows long as the sequence does.
inline constexpr int kLevelShards = 12;

// Level numbers from 1, both ends included; empty when first > last.
struct LevelRange {
  int first = 1;
  int last = 0;

  bool Empty() const { return first > last; }
};

// The questions of content/config/LevelOrder.yaml, in play order.
std::vector<int> ShippedLevelOrder();

// The bonus levels are played in this many runs.
inline constexpr int kBonusLevelShards = 3;

// The asset names of the bonus levels of content/config/BonusLevelConfig.yaml, in the order of their slots.
std::vector<std::string> ShippedBonusLevels();

// The levels of one of kLevelShards runs: the first runs take one level more where the count does not divide.
LevelRange ShardOfLevels(int shard, int levelCount);

}  // namespace quorbit
