/*
 * Describes the gift-box data to the serializer and makes the weighted draws over it.
 * PickGiftBoxRewards chooses what one screen shows by building a scale, drawing one entry and
 * removing that reward, pass after pass. The functions work on copies, so the configured table
 * stays unchanged, and they take the random generator from the caller.
 */
#include "game/features/giftbox/gift_box_rewards.h"

#include <algorithm>
#include <span>

#include "engine/core/json.h"
#include "game/features/rewards/weighted_draw.h"

namespace quorbit {

void GiftBoxValueReward::Describe(Type<GiftBoxValueReward>& type) { type.Field("value", &GiftBoxValueReward::value); }

void GiftBoxItemReward::Describe(Type<GiftBoxItemReward>& type) {
  type.Field("itemId", &GiftBoxItemReward::itemId).Field("quantity", &GiftBoxItemReward::quantity);
}

void GiftBoxReward::Describe(Type<GiftBoxReward>& type) {
  type.Field("weight", &GiftBoxReward::weight)
      .Field("thumbnailId", &GiftBoxReward::thumbnailId)
      .Field("rewardType", &GiftBoxReward::rewardType)
      .Field("valueReward", &GiftBoxReward::valueReward)
      .Field("itemReward", &GiftBoxReward::itemReward);
}

// None when there is no configuration or when it has no icon under this kind, so the caller has to
// cope with a reward without a picture.
std::optional<PictureRef> GiftBoxReward::Thumbnail(const GiftBoxConfig* config) const {
  if (!config) return std::nullopt;
  const auto found = config->thumbnails.find(thumbnailId);
  if (found == config->thumbnails.end()) return std::nullopt;
  return found->second;
}

void GiftBoxRewardCollection::Describe(Type<GiftBoxRewardCollection>& type) {
  type.Field("rewards", &GiftBoxRewardCollection::rewards);
}

void GiftBoxConfig::Describe(Type<GiftBoxConfig>& type) {
  using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;
  // The reward table has no remote name of its own: remotely it comes only as text, through
  // rewardsJson. The thumbnails and the number of rewards shown have no remote name either.
  type.Field("enabled", &GiftBoxConfig::enabled, Remote{"giftBoxEnabled"})
      .Field("GiftBoxPanelType", &GiftBoxConfig::GiftBoxPanelType, Remote{"GiftBoxPanelType"})
      .Field("rewards", &GiftBoxConfig::rewards)
      .Field("rewardsJson", &GiftBoxConfig::rewardsJson, Remote{"giftBoxRewards"})
      .Field("thumbnails", &GiftBoxConfig::thumbnails)
      .Field("howManyGiftItemsOnUI", &GiftBoxConfig::howManyGiftItemsOnUI);
}

std::string GiftBoxConfig::GetJson() const { return ToJson(rewards); }

GiftBoxScale BuildGiftBoxScale(const std::vector<GiftBoxReward>& rewards) {
  GiftBoxScale scale;
  for (const GiftBoxReward& reward : rewards) {
    const float start = scale.total;
    // The running total is both this entry's end and the next one's start, so rounding cannot open
    // a gap. Weights 5, 0 and 3 give [0, 5), [5, 5) and [5, 8): the zero weight keeps its index
    // but has no width to be drawn. Weights must not be negative, or ranges would overlap.
    scale.total = start + reward.weight;
    scale.entries.push_back({.index = static_cast<int>(scale.entries.size()),
                             .startProbability = start,
                             .endProbability = scale.total,
                             .reward = reward});
  }
  return scale;
}

// The pointer leads into the scale's own entries, so it is valid only while that scale lives
// unchanged.
const GiftBoxEntry* DrawGiftBoxEntry(const GiftBoxScale& scale, Random& random) {
  return DrawFromScale(
      std::span<const GiftBoxEntry>(scale.entries), [](const GiftBoxEntry& entry) { return entry.startProbability; },
      [](const GiftBoxEntry& entry) { return entry.endProbability; }, random);
}

std::vector<GiftBoxReward> PickGiftBoxRewards(const std::vector<GiftBoxReward>& table, int count, Random& random) {
  std::vector<GiftBoxReward> remaining = table;
  std::vector<GiftBoxReward> chosen;
  std::optional<std::string> previousKind;
  // A count of zero or less gives an empty list.
  for (int pass = 0; pass < count; ++pass) {
    GiftBoxScale pool = BuildGiftBoxScale(remaining);
    // On the last pass the reward must differ in kind from the one before. Redrawing until it does would never
    // end when the other kinds left all weigh nothing; drawing among the others alone gives the same odds.
    if (pass == count - 1 && previousKind) {
      std::vector<GiftBoxReward> otherKinds;
      std::ranges::copy_if(remaining, std::back_inserter(otherKinds), [&](const GiftBoxReward& reward) {
        return reward.thumbnailId != *previousKind && reward.weight > 0;
      });
      // If spin was drawn last and spin 4 and key 1 remain, the pool becomes the key alone, on [0,
      // 1). When no other kind has weight, the full pool stays and the kind may repeat.
      if (!otherKinds.empty()) pool = BuildGiftBoxScale(otherKinds);
    }
    const GiftBoxEntry* drawn = DrawGiftBoxEntry(pool, random);
    // No weight is left to draw on: the screen shows what has been drawn so far.
    if (!drawn) break;
    const GiftBoxReward reward = drawn->reward;
    chosen.push_back(reward);
    // Removes the first reward equal in every field. A table that lists the same reward twice can
    // therefore show it twice.
    remaining.erase(std::ranges::find(remaining, reward));
    previousKind = reward.thumbnailId;
  }
  return chosen;
}

}  // namespace quorbit
