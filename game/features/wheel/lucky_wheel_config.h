#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/pictures.h"
#include "engine/scene/resources.h"

namespace quorbit {

enum class RewardType { Value = 0, Item = 1 };

// A number shown on a section. It grants nothing by itself: such a section acts through its thumbnail id.
struct ValueReward {
  static void Describe(Type<ValueReward>& type);
  float value = 0;
};

// So many of one inventory item.
struct ItemReward {
  static void Describe(Type<ItemReward>& type);
  std::string itemId;
  int quantity = 0;
};

// One section of the wheel. Its thumbnail id names its picture, and also the special sections: the gift box and the
// random cosmetic.
struct LuckyWheelReward {
  static constexpr std::string_view kGiftBox = "it-giftbox";
  static constexpr std::string_view kCosmetic = "it-cosmetic";

  static void Describe(Type<LuckyWheelReward>& type);

  // The picture of the thumbnail id, or none when the configuration lacks it.
  PictureRef Thumbnail() const;

  float weight = 0;
  std::string thumbnailId;
  RewardType rewardType = RewardType::Value;
  ValueReward valueReward;
  ItemReward itemReward;
};

struct LuckyWheelRewardCollection {
  static void Describe(Type<LuckyWheelRewardCollection>& type);
  std::vector<LuckyWheelReward> rewards;  // In wheel order.
};

// The wheel's sections with their pictures, the time between free spins, and when the wheel comes between levels.
class LuckyWheelConfig : public Asset {
 public:
  static void Describe(Type<LuckyWheelConfig>& type);

  bool enabled = true;
  float freeSpinInterval = 7200;  // Seconds.
  // The section that an aimed tutorial spin lands on.
  std::string tutuorialReward = "it-key";
  LuckyWheelRewardCollection rewards;
  // When not blank, replaces the sections as the wheel starts.
  std::string rewardsJson;
  int LuckyWheelPopupStartLevel = 7;
  int LuckyWheelPopupRepeat = 10;
  int LuckyWheelPopupRepeatInterval = 50;
  std::map<std::string, PictureRef> thumbnails;
};

}  // namespace quorbit
