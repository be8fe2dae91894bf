/*
 * Loads the daily reward calendar, lets a remote one replace the packaged one, and tells callers
 * whether it can be used. Inject loads the config and starts the manager. OnInitialize parses the
 * remote text, if there is any, into config->rewards, the same list that IsAvailable and GetJson
 * read.
 */
#include "game/features/daily/daily_reward_config.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/remote/orbisk.h"
#include "sdk/services/remote/remote_setting.h"

namespace quorbit {

using OrteliaGames::Toolery::InitializationResult;
using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;

void DailyRewardValueReward::Describe(Type<DailyRewardValueReward>& type) {
  type.Field("value", &DailyRewardValueReward::value);
}

void DailyReward::Describe(Type<DailyReward>& type) {
  type.Field("dayNumb", &DailyReward::dayNumb)
      .Field("rewardType_1", &DailyReward::rewardType_1)
      .Field("rewardType_2", &DailyReward::rewardType_2)
      .Field("rewardType_3", &DailyReward::rewardType_3)
      .Field("valueReward_1", &DailyReward::valueReward_1)
      .Field("valueReward_2", &DailyReward::valueReward_2)
      .Field("valueReward_3", &DailyReward::valueReward_3);
}

void DailyRewardList::Describe(Type<DailyRewardList>& type) { type.Field("rewards", &DailyRewardList::rewards); }

void DailyRewardConfig::Describe(Type<DailyRewardConfig>& type) {
  // `rewards` has no remote name of its own: a remote calendar arrives as text in `rewardsJson`,
  // and OnInitialize turns it into the list.
  type.Field("enabled", &DailyRewardConfig::enabled, Remote{"dailyRewardEnabled"})
      .Field("rewardChange", &DailyRewardConfig::rewardChange, Remote{"bestDailyRewardChange"})
      .Field("rewards", &DailyRewardConfig::rewards)
      .Field("rewardsJson", &DailyRewardConfig::rewardsJson, Remote{"dailyRewards"});
}

void DailyRewardConfig::CheckContent() const {
  if (rewards.size() < kDayCount) throw Error("the calendar needs {0} days, not {1}", kDayCount, rewards.size());
}

// Wraps the list in DailyRewardList, the shape OnInitialize parses, so this output can serve as a
// remote calendar.
std::string DailyRewardConfig::GetJson() const { return ToJson(DailyRewardList{rewards}); }

void DailyRewardManager::Inject() {
  DailyRewardManager& manager = Instance();
  // Set before Initialize because OnInitialize reads it; without a config the result is
  // FailedToInitialize.
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<DailyRewardConfig>();
  manager.Initialize();
  if (manager.config) OrteliaGames::OrbiskModule::Orbisk::RegisterConfig(manager.config);
}

bool DailyRewardManager::IsAvailable() const {
  // The days are counted here again because a packaged list, used when the remote text is blank,
  // is not counted in OnInitialize.
  return IsReady() && State() == InitializationResult::Initialized && config &&
         config->rewards.size() >= DailyRewardConfig::kDayCount;
}

void DailyRewardManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  if (!config || !config->enabled) return setResult(InitializationResult::FailedToInitialize);
  if (config->rewardsJson.find_first_not_of(" \t\r\n") != std::string::npos) {
    try {
      // Parsed into a local list and moved over only after the count, so unreadable text or too
      // few days leave config->rewards untouched.
      std::vector<DailyReward> remote = FromJson<DailyRewardList>(config->rewardsJson).rewards;
      if (remote.size() < DailyRewardConfig::kDayCount) throw Error("it has only {0} days", remote.size());
      config->rewards = std::move(remote);
    } catch (const std::exception& error) {
      LogWarning("The remote calendar cannot be read, so the packaged one stays: {0}", error.what());
    }
  }
  setResult(InitializationResult::Initialized);
}

}  // namespace quorbit
