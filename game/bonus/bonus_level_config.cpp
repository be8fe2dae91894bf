#include "game/bonus/bonus_level_config.h"

#include "sdk/services/remote/remote_setting.h"

namespace quorbit {

void BonusLevelConfig::Describe(Type<BonusLevelConfig>& type) {
  using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;
  type.Field("RewardedKeyEnabled", &BonusLevelConfig::RewardedKeyEnabled, Remote{"RewardedKeyEnabled"})
      .Field("RewardedKeyCountTime", &BonusLevelConfig::RewardedKeyCountTime, Remote{"RewardedKeyCountTime"});
}

}  // namespace quorbit
