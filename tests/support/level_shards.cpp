/*
 * Reads the shipped level order and bonus level names from YAML files whose paths come from build
 * macros, and cuts a count of levels into runs of neighbours.
 */
#include "tests/support/level_shards.h"

#include "engine/core/files.h"
#include "engine/core/yaml.h"

namespace quorbit {

std::vector<int> ShippedLevelOrder() {
  const Node order = ParseYaml(ReadFile(QUORBIT_LEVEL_ORDER), QUORBIT_LEVEL_ORDER);
  std::vector<int> questions;
  for (const Node& question : order.Find("questions")->AsList()) questions.push_back(std::stoi(question.AsScalar()));
  return questions;
}

std::vector<std::string> ShippedBonusLevels() {
  const Node config = ParseYaml(ReadFile(QUORBIT_BONUS_LEVELS), QUORBIT_BONUS_LEVELS);
  std::vector<std::string> levels;
  for (const Node& level : config.Find("bonusLevels")->Find("LevelDatas")->AsList())
    levels.push_back(level.Find("prefabName")->AsScalar());
  return levels;
}

LevelRange ShardOfLevels(int shard, int levelCount) {
  const int size = levelCount / kLevelShards;
  const int larger = levelCount % kLevelShards;
  // Each larger run before this one pushes its start along by one: 100 levels in 12 runs give 1 to
  // 9 for shard 0 and 37 to 44 for shard 4.
  const int first = 1 + shard * size + std::min(shard, larger);
  return {.first = first, .last = first + size + (shard < larger ? 1 : 0) - 1};
}

}  // namespace quorbit
