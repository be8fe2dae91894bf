#pragma once

#include <string>
#include <string_view>

#include "engine/scene/asset_catalog.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "tests/support/game_flow.h"
#include "tests/support/runtime_test.h"

namespace quorbit {

// A test of level scripts on the started game manager: its failure effect is an object named "oops" that can be
// looked for, and the wins are counted.
template <class Base = RuntimeTest>
class LevelScriptTest : public Base {
 protected:
  LevelScriptTest() {
    this->SetContent("templates/effects/oops", "{}");
    this->SetContent(std::string(AssetCatalog::kIndex),
                     "{address: effects/oops, guid: 00000000000000000000000000000007}");
    StartedGameManager().failureAssetRef.name = "effects/oops";
    GameManager::GameStateChanged().Subscribe([this](GameState state, GameState) {
      if (state == GameState::Success) ++successes;
    });
  }

  // Spawns a level and lets a frame pass, so that its script has started.
  template <class T>
  T& Level(std::string_view yaml) {
    T& script = this->Spawn(yaml).template Get<T>();
    this->Step();
    return script;
  }

  // Whether a failure effect is on show now.
  static bool FailureShown() { return The<World>().FindByName("oops") != nullptr; }

  int successes = 0;
};

}  // namespace quorbit
