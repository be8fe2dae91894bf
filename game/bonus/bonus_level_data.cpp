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

}  // namespace quorbit
