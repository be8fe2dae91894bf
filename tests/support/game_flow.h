#pragma once

#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"

namespace quorbit {

// The game manager as the game scene has it after the boot: a finished Init with the packaged configuration, whose
// own start is kept from running the boot again. Without one, the manager removes itself at its start.
inline GameManager& StartedGameManager() {
  if (!Init::IsCreated()) {
    Init& init = The<World>().Create("Init").Add<Init>();
    init.SetEnabled(false);
    init.Config = The<Resources>().LoadConfig<AppConfig>();
    init.initializationDone = true;
  }
  return *GameManager::Instance();
}

}  // namespace quorbit
