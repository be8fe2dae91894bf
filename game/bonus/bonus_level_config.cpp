/*
 * Registers the bonus-level settings with the reflection system, under the names they are loaded
 * by, and writes the level list out as JSON. Fields that carry a Remote attribute can also be set
 * by the remote key it names.
 */
#include "game/bonus/bonus_level_config.h"

#include "engine/core/json.h"
#include "sdk/services/remote/remote_setting.h"

namespace quorbit {

void BonusLevelConfig::Describe(Type<BonusLevelConfig>& type) {
  using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;
  // The level list, its JSON form and the video-unlock data carry no Remote attribute, unlike the
  // switches and numbers around them.
  type.Field("IsBonusLevelEnabled", &BonusLevelConfig::IsBonusLevelEnabled, Remote{"IsBonusLevelEnabled"})
      .Field("bonusLevelJson", &BonusLevelConfig::bonusLevelJson)
      .Field("BonusLevelMapButtonActive", &BonusLevelConfig::BonusLevelMapButtonActive,
             Remote{"BonusLevelMapButtonActive"})
      .Field("BonusLevelPanelsType", &BonusLevelConfig::BonusLevelPanelsType, Remote{"BonusLevelPanelsType"})
      .Field("BonusLevelButtonsType", &BonusLevelConfig::BonusLevelButtonsType, Remote{"BonusLevelButtonsType"})
      .Field("BonusLevelPanelPopupOneTime", &BonusLevelConfig::BonusLevelPanelPopupOneTime,
             Remote{"BonusLevelPanelPopupOneTime"})
      .Field("BonusLevelPanelPopupOneTimeLevel", &BonusLevelConfig::BonusLevelPanelPopupOneTimeLevel,
             Remote{"BonusLevelPanelPopupOneTimeLevel"})
      .Field("RewardedKeyEnabled", &BonusLevelConfig::RewardedKeyEnabled, Remote{"RewardedKeyEnabled"})
      .Field("RewardedKeyCountTime", &BonusLevelConfig::RewardedKeyCountTime, Remote{"RewardedKeyCountTime"})
      .Field("bonusLevels", &BonusLevelConfig::bonusLevels)
      .Field("bonusLevelRW", &BonusLevelConfig::bonusLevelRW);
}

// Writes the whole collection rather than the bare vector, because BonusLevelManager parses the
// text back as a BonusLevelCollection. The video-unlock data is not part of it.
std::string BonusLevelConfig::GetJson() const { return ToJson(bonusLevels); }

}  // namespace quorbit
