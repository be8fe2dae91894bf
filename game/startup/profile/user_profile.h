#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/bonus/bonus_level_data.h"

namespace quorbit {

// A level of the sequence, with the riddle that it showed.
struct Level {
  static void Describe(Type<Level>& type);
  bool operator==(const Level&) const = default;

  int LN = 0;  // Its place in the sequence, from 1.
  int LQ = 0;  // The question it showed.
};

// The player's record of one bonus level. Its configured level's number tells two apart.
struct BonusLevel {
  static void Describe(Type<BonusLevel>& type);
  bool operator==(const BonusLevel& other) const { return levelInfo == other.levelInfo; }

  BonusLevelData levelInfo;
  int Star = 0;
  bool IsFinished = false;
  double progress = 0;
  bool isLocked = true;
  int watchCount = 0;
};

struct DailyRewardProcess {
  static void Describe(Type<DailyRewardProcess>& type);

  int dailyRewardProcess = 0;
  std::optional<std::string> dailyRewardTime;
};

// The player's progress. Whoever changes it assigns it back through ProfileManager::SetUser to store it.
struct UserProfile {
  static void Describe(Type<UserProfile>& type);

  std::string UserId = "TestUser";
  int LevelIndex = 1;   // The level that the map and the game work on.
  int OpenedLevel = 1;  // The highest level that may be played.
  std::vector<Level> PassedLevels;
  std::vector<Level> SkippedLevels;
  std::vector<int> DailyLevels;
  std::vector<BonusLevel> BonusLevels;
  int Version = 0;  // How often it has been assigned; 0 for one that never was.
  DailyRewardProcess dailyReward;
};

}  // namespace quorbit

template <>
struct std::hash<quorbit::Level> {
  std::size_t operator()(const quorbit::Level& level) const {
    return std::hash<int>()(level.LN) * 397 ^ std::hash<int>()(level.LQ);
  }
};

template <>
struct std::hash<quorbit::BonusLevel> {
  std::size_t operator()(const quorbit::BonusLevel& level) const { return std::hash<int>()(level.levelInfo.levelNo); }
};
