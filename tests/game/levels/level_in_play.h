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

  // Whether a failure has been shown since the last look, after the frames it takes to come up.
  bool Failed() {
    Step(2);
    const bool shown = FailureShown();
    ClearFailure();
    Step();
    return shown;
  }

  // How far an object has turned: the test scenes' transitions turn their own objects, so a turn tells which played
  // and how often.
  static float Turn(std::string_view name) { return Named(name).rotation; }

  // Puts one object on another and lets physics see it.
  void Touch(std::string_view what, std::string_view where) {
    Named(what).position = Named(where).position;
    Step(2);
  }
};

}  // namespace quorbit
