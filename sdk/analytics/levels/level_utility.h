#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/event_parameters.h"
#include "sdk/analytics/levels/level_base.h"

namespace quorbit::OrteliaGames::GameUtilities {

struct LevelTimeStat {
  // In seconds, without the pauses. 0 until it has both ends.
  double Duration() const;

  std::optional<DateTime> StartTime;
  std::optional<DateTime> EndTime;
  std::vector<std::pair<DateTime, DateTime>> PauseIntervals;
};

// Holds the one current level, counts the player's level up, tells three vendors of it, and times it.
class LevelUtility {
 public:
  static LevelUtility& Instance() { return The<LevelUtility>(); }

  // The level must last until it has been unloaded.
  static void LoadLevel(LevelBase& levelBase, LevelBase::Callback onLoaded = {},
                        const LevelBase::Callback& onLoading = {});
  static void UnloadCurrentLevel(LevelBase::Callback onUnloaded = {}, const LevelBase::Callback& onUnloading = {});
  static LevelBase* CurrentLevel() { return Instance().currentLevel; }

  static void LevelUp(bool sendEvent, bool autoSave);
  static void SendLevelStartEvents(std::uint64_t level);
  static void SendLevelCompleteEvents(std::uint64_t level);
  static void SendLevelFailEvents(std::uint64_t level);

  static void StartLevelTimer();
  static double StopLevelTimer();

  // Each goes with the next send of its kind, which clears it.
  EventParameters LevelUpExtraParameters;
  EventParameters LevelStartExtraParameters;
  EventParameters LevelCompleteExtraParameters;
  EventParameters LevelFailExtraParameters;

  GameUtilities::LevelTimeStat LevelTimeStat;

 private:
  void OnPause(bool init, bool paused);

  LevelBase* currentLevel = nullptr;
  bool timingInitialized = false;
  std::optional<DateTime> pauseStart;
};

}  // namespace quorbit::OrteliaGames::GameUtilities
