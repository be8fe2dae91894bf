#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace quorbit {

// An item that finishing a bonus level grants.
struct BonusLevelReward {
  static void Describe(Type<BonusLevelReward>& type);

  std::string itemId;
  int itemQuantity = 0;
};

// One configured bonus level. Its number, counted from 1, is what tells two apart.
struct BonusLevelData {
  static void Describe(Type<BonusLevelData>& type);
  bool operator==(const BonusLevelData& other) const { return levelNo == other.levelNo; }

  int levelNo = 0;
  std::string prefabName;  // The level's address in the asset catalog.
  int unlockingRequiredKey = 0;
  std::vector<BonusLevelReward> rewards;
};

}  // namespace quorbit

template <>
struct std::hash<quorbit::BonusLevelData> {
  std::size_t operator()(const quorbit::BonusLevelData& data) const { return std::hash<int>()(data.levelNo); }
};
