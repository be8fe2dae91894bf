#pragma once

#include <array>

#include "engine/core/log.h"
#include "game/bonus/gamble/gamble.h"
#include "game/bonus/gamble/gamble_screen_controller.h"
#include "game/startup/scene_singletons.h"
#include "sdk/framework/popups/basalto.h"

namespace quorbit {

// Chooses the game of chance that a level ends on and shows its screen. The games take turns: with the packaged
// settings levels 14, 20, 26, 32 and 38 end on the slot machine, plinko, the magic cups, the pirate cups and the slot
// machine again.
class GambleManager : public SceneSingleton<GambleManager> {
 public:
  static void Describe(Type<GambleManager>&) {}

  // Whether the end of the level with that index offers a game: the remote switch, the first level and the interval
  // (an interval of 0 offers one only just past the first level).
  static bool IsGambleDue(int levelIndex);
  // The game for a level; a level before the first gets the first game.
  GambleType GambleTypeFor(int userLevel) const;
  // Shows the screen of the game whose turn the level is.
  void OpenGambleScreen(int userLevel);
  // Shows the screen of a game. Throws for a value that names no game.
  void OpenGambleScreen(GambleType gambleType);

  // Every game, in the order of their turns.
  const std::array<GambleType, 4> _gambleTypeArray{GambleType::Slot, GambleType::Plinko, GambleType::MagicCupShuffle,
                                                   GambleType::PirateCupShuffle};

 protected:
  // Shows the screen `TScreen` for a game, mounting one when none is, and tells analytics. When the screen cannot be
  // had, the level's end goes on to the map as it would after the game.
  template <class TScreen>
  Handle<TScreen> OpenScreen(GambleType type) {
    const Handle<TScreen> screen = OrteliaGames::BasaltoCore::Basalto::Instance()->MountSingle<TScreen>();
    if (!screen) {
      LogError("The screen of the game {0} could not be shown", NameOf(type));
      GameManager::Instance()->DefaultLevelEndRoutine();
      return {};
    }
    screen->featureTag = GambleFeatureTag(type);
    screen->Open();
    AnalyticsManager::Instance()->OnFeatureDisplay(screen->featureTag);
    return screen;
  }
};

}  // namespace quorbit
