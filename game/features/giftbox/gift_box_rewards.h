#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/pictures.h"
#include "engine/scene/resources.h"
#include "sdk/services/remote/remote_setting.h"

namespace quorbit {

// What a gift box holds, and the draws that choose it. The types are the configuration's and the JSON's: their
// field names are the JSON keys, and the reward kind travels as an integer.

enum class GiftBoxRewardType { Value = 0, Item = 1 };

struct GiftBoxValueReward {
  static void Describe(Type<GiftBoxValueReward>& type);
  bool operator==(const GiftBoxValueReward&) const = default;
  float value = 0;  // Truncated toward zero when it is granted.
};

struct GiftBoxItemReward {
  static void Describe(Type<GiftBoxItemReward>& type);
  bool operator==(const GiftBoxItemReward&) const = default;
  std::string itemId;  // Named in the grant's log line only.
  int quantity = 0;    // Not read: an item reward grants one.
};

class GiftBoxConfig;

struct GiftBoxReward {
  static void Describe(Type<GiftBoxReward>& type);
  bool operator==(const GiftBoxReward&) const = default;

  // The icon of the reward's kind in the configuration's thumbnails, or none.
  std::optional<PictureRef> Thumbnail(const GiftBoxConfig* config) const;

  float weight = 0;
  // The reward's kind and the key of its icon: "it-brainpoint" or "it-key" for values, "it-cosmetic" or "it-spin"
  // for items.
  std::string thumbnailId;
  GiftBoxRewardType rewardType = GiftBoxRewardType::Value;
  GiftBoxValueReward valueReward;
  GiftBoxItemReward itemReward;
};

struct GiftBoxRewardCollection {
  static void Describe(Type<GiftBoxRewardCollection>& type);
  std::vector<GiftBoxReward> rewards;
};

// A reward on a cumulative scale, where it takes [start, end) as wide as its weight.
struct GiftBoxEntry {
  int index = 0;  // Its place in the list the scale was built from.
  float startProbability = 0;
  float endProbability = 0;
  GiftBoxReward reward;
};

struct GiftBoxScale {
  float total = 0;
  std::vector<GiftBoxEntry> entries;
};

class GiftBoxConfig : public Asset {
 public:
  static void Describe(Type<GiftBoxConfig>& type);

  // The JSON of the current table, as the remote setting takes it.
  std::string GetJson() const;

  bool enabled = true;
  int GiftBoxPanelType = 0;  // Which look of the screen: 1 moves the boxes by its own animation, 3 shows them at once.
  GiftBoxRewardCollection rewards;
  std::string rewardsJson;  // When not blank, it replaces the table as the game starts.
  std::map<std::string, PictureRef> thumbnails;
  int howManyGiftItemsOnUI = 3;
};

// The scale over the rewards in list order. The ranges tile [0, total) without gaps.
GiftBoxScale BuildGiftBoxScale(const std::vector<GiftBoxReward>& rewards);

// One weighted draw over the scale: the entry whose range holds a number drawn from 0 to the total. It lands only on
// entries of positive weight, and gives none only when there is none.
const GiftBoxEntry* DrawGiftBoxEntry(const GiftBoxScale& scale, Random& random);

// The rewards one screen shows, drawn from the table without repeats, in the order drawn. The last of them is of
// another kind than the one before it whenever a reward of another kind can still be drawn. When the rewards of
// positive weight run out first, fewer are shown.
std::vector<GiftBoxReward> PickGiftBoxRewards(const std::vector<GiftBoxReward>& table, int count, Random& random);

}  // namespace quorbit
