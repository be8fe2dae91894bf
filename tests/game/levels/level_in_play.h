#pragma once

#include "engine/scene/asset_catalog.h"
#include "game/flow/game_manager.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {

// A level in play, whose wins are counted and whose failures show the failure effect.
class LevelInPlayTest : public DriverTest {
 protected:
  LevelInPlayTest() {
    SetContent("templates/effects/oops", "{}");
    SetContent(std::string(AssetCatalog::kIndex), "{address: effects/oops, guid: 00000000000000000000000000000007}");
    StartedGameManager().failureAssetRef.name = "effects/oops";
    StartedGameManager().SetState(GameState::Playing);
    GameManager::GameStateChanged().Subscribe([this](GameState state, GameState) {
      if (state == GameState::Success) ++successes;
    });
  }

  static bool FailureShown() { return The<World>().FindByName("oops") != nullptr; }
  // The failure effect, if one is showing, goes, so that the next failure can be seen.
  static void ClearFailure() {
    if (SceneObject* oops = The<World>().FindByName("oops")) oops->Destroy();
  }

  int successes = 0;
};

}  // namespace quorbit
