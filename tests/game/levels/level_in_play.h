#pragma once

#include "game/flow/game_manager.h"
#include "tests/support/driver_test.h"
#include "tests/support/level_script_test.h"

namespace quorbit {

// A level in play, whose wins are counted and whose failures show the failure effect.
class LevelInPlayTest : public LevelScriptTest<DriverTest> {
 protected:
  LevelInPlayTest() { StartedGameManager().SetState(GameState::Playing); }

  // The failure effect, if one is showing, goes, so that the next failure can be seen.
  static void ClearFailure() {
    if (SceneObject* oops = The<World>().FindByName("oops")) oops->Destroy();
  }
};

}  // namespace quorbit
