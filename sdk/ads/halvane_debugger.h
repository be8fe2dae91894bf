#pragma once

#include "sdk/ads/halvane_config.h"

namespace quorbit::OrteliaGames::HalvaneModule {

class Halvane;

class HalvaneDebugger : public ModuleDebugger<HalvaneDebugger, Halvane, HalvaneConfig> {
 protected:
  void InitializeOptionalParameters() override {}
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
