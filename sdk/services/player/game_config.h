#pragma once

#include <string>
#include <vector>

#include "sdk/framework/utilities/og_utility.h"

namespace quorbit::OrteliaGames::GameUtilities {

enum class DataType { Preferences, PersistentData };

// The settings of the player store and of GameInitializeManager.
class GameConfig : public Asset {
 public:
  static void Describe(Type<GameConfig>& type);
  // Throws when there is no such asset.
  static GameConfig& Current() { return *Handle(OGUtility::LoadConfig<GameConfig>()); }

  int TargetFrameRate = 120;
  GameUtilities::DataType DataType = GameUtilities::DataType::Preferences;
  bool AutoSave = false;
  int sceneId = 1;
  bool OpenDebugMenuOnTestDevices = false;
  std::vector<std::string> TestDeviceIds;
  bool IsHalvaneInitializationEssential = true;
  bool IsInternetRequiredForFennick = false;
  std::vector<std::string> CustomProcesses;
};

}  // namespace quorbit::OrteliaGames::GameUtilities
