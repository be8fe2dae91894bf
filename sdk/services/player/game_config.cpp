/*
 * Binds the fields of GameConfig to asset names and, for some of them, to remote settings.
 */
#include "sdk/services/player/game_config.h"

#include "sdk/services/remote/remote_setting.h"

namespace quorbit::OrteliaGames::GameUtilities {

void GameConfig::Describe(Type<GameConfig>& type) {
  using Remote = OrbiskModule::RemoteSettingAttribute;
  // The asset name and the remote key are separate and may differ, as with sceneId and
  // gameSceneId, so renaming one leaves the other alone. TestDeviceIds is a list, hence its JSON
  // parser.
  type.Field("TargetFrameRate", &GameConfig::TargetFrameRate)
      .Field("DataType", &GameConfig::DataType)
      .Field("AutoSave", &GameConfig::AutoSave)
      .Field("sceneId", &GameConfig::sceneId, Remote{"gameSceneId"})
      .Field("OpenDebugMenuOnTestDevices", &GameConfig::OpenDebugMenuOnTestDevices,
             Remote{"openDebugMenuOnTestDevices"})
      .Field("TestDeviceIds", &GameConfig::TestDeviceIds,
             Remote{"gameTestDeviceIds", false, OrbiskModule::Parser::JSON})
      .Field("IsHalvaneInitializationEssential", &GameConfig::IsHalvaneInitializationEssential,
             Remote{"IsHalvaneInitializationEssential"})
      .Field("IsInternetRequiredForFennick", &GameConfig::IsInternetRequiredForFennick,
             Remote{"IsInternetRequiredForFennick"})
      .Field("CustomProcesses", &GameConfig::CustomProcesses);
}

}  // namespace quorbit::OrteliaGames::GameUtilities
