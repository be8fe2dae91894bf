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
  std::string prefabName;  // The level's address in the asset catalog; its thumbnails add "_P" and "_M".
  int unlockingRequiredKey = 0;
  std::vector<BonusLevelReward> rewards;
};

// The bonus levels in their order: position i is bonus index i, and holds level number i + 1.
struct BonusLevelCollection {
  static void Describe(Type<BonusLevelCollection>& type);

  std::vector<BonusLevelData> LevelDatas;
};

// What unlocking a bonus level by videos takes. The watches counted here last only while the game runs; the lasting
// count is the player's record.
struct BonusLevelRWData {
  static void Describe(Type<BonusLevelRWData>& type);
  BonusLevelRWData() = default;
  BonusLevelRWData(int level, int watch, int rewarded) : levelNumb(level), watchCount(watch), rewardedNumb(rewarded) {}
  bool operator==(const BonusLevelRWData& other) const { return rewardedNumb == other.rewardedNumb; }

  int levelNumb = 0;  // The bonus index.
  int watchCount = 0;
  int rewardedNumb = 0;  // Watches that unlock the level; 0 for a level that videos never unlock.
};

struct BonusLevelRWCollection {
  static void Describe(Type<BonusLevelRWCollection>& type);

  std::vector<BonusLevelRWData> bonusLevelRwData;
};

struct BonusLevelRewardedModel {
  bool operator==(const BonusLevelRewardedModel&) const = default;

  int lv = 0;
  int giftType = 0;
};

// Which bar a bonus level shows: a percentage, stars, or one slot per trivia answer.
enum class ProgressBarType { BaseProgress = 0, ProgressWithStar = 1, TriviaProgress = 2 };

// What the bonus-level popup offers: nothing yet, the ways to unlock, or play.
enum class BonusLevelPopupState { NONE = 0, UNLOCK = 1, PLAY = 2 };

}  // namespace quorbit

template <>
struct std::hash<quorbit::BonusLevelData> {
  std::size_t operator()(const quorbit::BonusLevelData& data) const { return std::hash<int>()(data.levelNo); }
};

template <>
struct std::hash<quorbit::BonusLevelRWData> {
  std::size_t operator()(const quorbit::BonusLevelRWData& data) const { return std::hash<int>()(data.rewardedNumb); }
};

template <>
struct std::hash<quorbit::BonusLevelRewardedModel> {
  std::size_t operator()(const quorbit::BonusLevelRewardedModel& model) const {
    return std::hash<int>()(model.lv) * 397 ^ std::hash<int>()(model.giftType);
  }
};
