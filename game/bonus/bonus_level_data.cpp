/*
 * Registers the fields of the bonus-level data types by name, so that the config asset and its
 * JSON can fill them; the types nest, from collection to level to reward.
 */
#include "game/bonus/bonus_level_data.h"

namespace quorbit {

void BonusLevelReward::Describe(Type<BonusLevelReward>& type) {
  type.Field("itemId", &BonusLevelReward::itemId).Field("itemQuantity", &BonusLevelReward::itemQuantity);
}

void BonusLevelData::Describe(Type<BonusLevelData>& type) {
  type.Field("levelNo", &BonusLevelData::levelNo)
      .Field("prefabName", &BonusLevelData::prefabName)
      .Field("unlockingRequiredKey", &BonusLevelData::unlockingRequiredKey)
      .Field("rewards", &BonusLevelData::rewards);
}

// The list sits under this one name, so level JSON needs an object around the array.
void BonusLevelCollection::Describe(Type<BonusLevelCollection>& type) {
  type.Field("LevelDatas", &BonusLevelCollection::LevelDatas);
}

void BonusLevelRWData::Describe(Type<BonusLevelRWData>& type) {
  type.Field("levelNumb", &BonusLevelRWData::levelNumb)
      .Field("watchCount", &BonusLevelRWData::watchCount)
      .Field("rewardedNumb", &BonusLevelRWData::rewardedNumb);
}

void BonusLevelRWCollection::Describe(Type<BonusLevelRWCollection>& type) {
  type.Field("bonusLevelRwData", &BonusLevelRWCollection::bonusLevelRwData);
}

}  // namespace quorbit
