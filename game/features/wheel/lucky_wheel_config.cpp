/*
 * Describes the wheel's data types to reflection and finds the picture of a section. A section
 * stores only a thumbnail id; the pictures sit in one map on the configuration, which
 * LuckyWheelManager holds, so a lookup needs that manager to have its configuration. The sections
 * have two sources, the packaged list and a text that LuckyWheelManager parses over that list when
 * it initializes.
 */
#include "game/features/wheel/lucky_wheel_config.h"

#include "game/features/wheel/lucky_wheel_manager.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;

}  // namespace

void ValueReward::Describe(Type<ValueReward>& type) { type.Field("value", &ValueReward::value); }

void ItemReward::Describe(Type<ItemReward>& type) {
  type.Field("itemId", &ItemReward::itemId).Field("quantity", &ItemReward::quantity);
}

void LuckyWheelReward::Describe(Type<LuckyWheelReward>& type) {
  type.Field("weight", &LuckyWheelReward::weight)
      .Field("thumbnailId", &LuckyWheelReward::thumbnailId)
      .Field("rewardType", &LuckyWheelReward::rewardType)
      .Field("valueReward", &LuckyWheelReward::valueReward)
      .Field("itemReward", &LuckyWheelReward::itemReward);
}

// Looks the id up in the manager's current configuration at each call. A configuration that is not
// there and an id without an entry both give an empty picture, so a caller can draw the result
// without a test for failure.
PictureRef LuckyWheelReward::Thumbnail() const {
  const LuckyWheelConfig* config = LuckyWheelManager::Instance().config.Get();
  if (!config) return {};
  const auto found = config->thumbnails.find(thumbnailId);
  return found == config->thumbnails.end() ? PictureRef{} : found->second;
}

void LuckyWheelRewardCollection::Describe(Type<LuckyWheelRewardCollection>& type) {
  type.Field("rewards", &LuckyWheelRewardCollection::rewards);
}

void LuckyWheelConfig::Describe(Type<LuckyWheelConfig>& type) {
  // The remote name need not match the field: freeSpinInterval is tied to LuckyWheelFreeSpinTime.
  // The rewards field carries no remote name, while rewardsJson does.
  type.Field("enabled", &LuckyWheelConfig::enabled, Remote{"LuckyWheelEnabled"})
      .Field("freeSpinInterval", &LuckyWheelConfig::freeSpinInterval, Remote{"LuckyWheelFreeSpinTime"})
      .Field("tutuorialReward", &LuckyWheelConfig::tutuorialReward, Remote{"LuckyWheelTutorialReward"})
      .Field("rewards", &LuckyWheelConfig::rewards)
      .Field("rewardsJson", &LuckyWheelConfig::rewardsJson, Remote{"LuckyWheelRewards"})
      .Field("LuckyWheelPopupStartLevel", &LuckyWheelConfig::LuckyWheelPopupStartLevel,
             Remote{"LuckyWheelPopupStartLevel"})
      .Field("LuckyWheelPopupRepeat", &LuckyWheelConfig::LuckyWheelPopupRepeat, Remote{"LuckyWheelPopupRepeat"})
      .Field("LuckyWheelPopupRepeatInterval", &LuckyWheelConfig::LuckyWheelPopupRepeatInterval,
             Remote{"LuckyWheelPopupRepeatInterval"})
      .Field("thumbnails", &LuckyWheelConfig::thumbnails);
}

}  // namespace quorbit
