/*
 * Describes the player's record to the reflection layer field by field, so that generic code can
 * handle a profile together with its nested levels, bonus levels and daily reward.
 */
#include "game/startup/profile/user_profile.h"

namespace quorbit {

// The quoted names stand apart from the members, so renaming a member in C++ leaves the described
// name unchanged.
void Level::Describe(Type<Level>& type) { type.Field("LN", &Level::LN).Field("LQ", &Level::LQ); }

void BonusLevel::Describe(Type<BonusLevel>& type) {
  type.Field("levelInfo", &BonusLevel::levelInfo)
      .Field("Star", &BonusLevel::Star)
      .Field("IsFinished", &BonusLevel::IsFinished)
      .Field("progress", &BonusLevel::progress)
      .Field("isLocked", &BonusLevel::isLocked)
      .Field("watchCount", &BonusLevel::watchCount);
}

void DailyRewardProcess::Describe(Type<DailyRewardProcess>& type) {
  type.Field("dailyRewardProcess", &DailyRewardProcess::dailyRewardProcess)
      .Field("dailyRewardTime", &DailyRewardProcess::dailyRewardTime);
}

// A member without a line here stays unknown to whatever works from the description.
void UserProfile::Describe(Type<UserProfile>& type) {
  type.Field("UserId", &UserProfile::UserId)
      .Field("LevelIndex", &UserProfile::LevelIndex)
      .Field("OpenedLevel", &UserProfile::OpenedLevel)
      .Field("PassedLevels", &UserProfile::PassedLevels)
      .Field("SkippedLevels", &UserProfile::SkippedLevels)
      .Field("DailyLevels", &UserProfile::DailyLevels)
      .Field("BonusLevels", &UserProfile::BonusLevels)
      .Field("Version", &UserProfile::Version)
      .Field("dailyReward", &UserProfile::dailyReward);
}

}  // namespace quorbit
