#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

// What a calendar card can hold.
enum class DailyRewardItemType { VuzedPoint = 0, Key = 1, Cosmetic = 2 };

struct DailyRewardValueReward {
  static void Describe(Type<DailyRewardValueReward>& type);
  bool operator==(const DailyRewardValueReward&) const = default;

  int value = 0;
};

// The three rewards of one calendar day: the first is what the first pick gives, the second and third what a card
// opened for a video may give. A cosmetic ignores its value.
struct DailyReward {
  static void Describe(Type<DailyReward>& type);
  bool operator==(const DailyReward&) const = default;

  float dayNumb = 0;  // For the designer's eye only.
  DailyRewardItemType rewardType_1 = DailyRewardItemType::VuzedPoint;
  DailyRewardItemType rewardType_2 = DailyRewardItemType::VuzedPoint;
  DailyRewardItemType rewardType_3 = DailyRewardItemType::VuzedPoint;
  DailyRewardValueReward valueReward_1, valueReward_2, valueReward_3;
};

// The shape of the remote list: {"rewards": [day, day, ...]}.
struct DailyRewardList {
  static void Describe(Type<DailyRewardList>& type);

  std::vector<DailyReward> rewards;
};

class DailyRewardConfig : public Asset {
 public:
  static constexpr int kDayCount = 7;

  static void Describe(Type<DailyRewardConfig>& type);
  void CheckContent() const override;

  // The days as the remote setting carries them, for a designer to paste there.
  std::string GetJson() const;

  bool enabled = true;
  // The chance, out of 99, that the card opened for a video holds the day's third reward rather than its second.
  int rewardChange = 10;
  std::vector<DailyReward> rewards;  // Entry i is day index i.
  std::string rewardsJson;           // When not blank, replaces `rewards` as the manager starts.
};

// Holds the calendar's configuration for the run. It fails to start when the calendar is switched off, and a remote
// list that cannot be read leaves the packaged one.
class DailyRewardManager : public OrteliaGames::Toolery::AsyncSingleton<DailyRewardManager> {
 public:
  // The load hook: reads Config/DailyRewardConfig and starts. The configuration is registered for remote values after
  // the start, so the start reads the packaged list and a remote one arrives for the next launch's start.
  static void Inject();

  // True once started with the calendar switched on and seven days to play.
  bool IsAvailable() const;

  Handle<DailyRewardConfig> config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;
};

}  // namespace quorbit
