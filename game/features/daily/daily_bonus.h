#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "engine/motion/particles.h"
#include "engine/ui/button.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// The timer of the older seven-day bonus: it reads the last claim from the preferences and says which day, if any,
// may be claimed now. A day is due from 24 hours after the last claim until 48; a longer pause, or the end of the
// week, makes day 1 due again.
class DailyRewards : public SceneSingleton<DailyRewards> {
 public:
  static constexpr std::string_view kLastRewardTime = "LastRewardTime";
  static constexpr std::string_view kLastDailyReward = "LastDailyReward";

  static void Describe(Type<DailyRewards>& type);

  void InitializeTimer();
  void RefreshTime();
  void CheckRewards();
  // Stores the due day and the time, then checks again, which leaves nothing due.
  void ClaimPrize();
  void Reset();

  std::optional<DateTime> lastRewardTime;
  DateTime now;
  int availableReward = 0;  // 0, or the day 1 to 7 that may be claimed.
  int lastReward = 0;
};

// The bonus panel: seven day cards that grow in one by one, the due day highlighted, and a claim button. It is
// shown over the map with the game state DailyReward, and gives itself back after a claim or the exit button.
class DailyBonusControls : public Component {
 public:
  static void Describe(Type<DailyBonusControls>& type);

  // What the day of that index gives: brain points, hints and skips, or the lucky wheel's bonus flag.
  static void GrantDay(int dayIndex);

  void OnButtonClaim();
  void OnButtonExit();

  std::vector<Handle<SceneObject>> dailyBonuses;
  std::vector<Handle<Particles>> vfx;
  Handle<Button> claimButton;
  int rewardDay = 0;

 protected:
  void OnStart() override;

 private:
  Task BuildCards();
  Task Claimed();
  void Leave();

  static constexpr double kCardPause = 0.3;
  static constexpr float kCardGrowTime = 1;
  static constexpr float kClaimTime = 1;
  static constexpr float kClaimScale = 1.5f;
  static constexpr double kLeaveAfterClaim = 3;
  static constexpr float kReleaseDelay = 1;
};

}  // namespace quorbit
