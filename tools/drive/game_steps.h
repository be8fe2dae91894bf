#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/bonus/bonus_level_data.h"
#include "tools/drive/driven_game.h"

// What the commands that play the game as a player share: getting past the first launch, reading a level's proof
// from its file, and getting from a win to the level-complete panel.
namespace quorbit::commands {

inline constexpr double kWinPatience = 15;
// How long a level that has been asked for may take to start.
inline constexpr double kLevelStartPatience = 10;

// Until the game that has just been started, or started again, has booted and runs its game manager.
void WaitForTheBoot(DrivenGame& game);

// Starts the game and answers what a first launch asks: consent, then notifications. Throws when the game does not
// get past its boot.
void StartAsPlayer(DrivenGame& game);

// The steps of a level's `wrong` or `solution` list, one a line; none when its file has no such list. Throws when
// the question has no level file.
std::string LevelSteps(int question, std::string_view which);

// Won, and perhaps already past the success effect to the level-complete panel.
bool Solved();

// From a win to the level-complete panel, through the ad that may come first, which is closed as a player would once
// it lets them. `name` says where a failing step was.
void PlayOutTheWin(DrivenGame& game, const std::string& name);

// Whether the scene has the level map, where a level is chosen.
bool HasMap();

// From the level-complete panel by Next to the map, whose level popup opens on its own, and by its Play into the
// next level. Whatever comes between, a player who wants to play on turns down; the name of what came is answered,
// or nothing.
std::string PlayOnThroughTheMap(DrivenGame& game, const std::string& name);

// From the map, where a returning player starts, into the current level: a tap on Tovan opens its popup.
void PlayFromTheMap(DrivenGame& game, const std::string& name);

// A bonus level opened as the panel's play button opens it: a configured one on the player's record of it, another,
// such as the map's water-sort level, on an unlocked record of its own, as the map's button opens it. Throws when it
// does not start.
struct OpenedBonusLevel {
  BonusLevelData data;
  bool configured = false;
};
OpenedBonusLevel OpenBonusLevel(DrivenGame& game, const std::string& prefab);

// How many levels the game has, once it has started.
int LevelCount();

// Where the question stands in the sequence, from level 1, or 0 when the sequence does not hold it.
int LevelOfQuestion(int question);

// Makes the player of a started game one who has won every level before `level` and comes back to it: from the map,
// into that level, which then plays as it would in the sequence, with its number and what follows its win.
void StartAtLevel(DrivenGame& game, int level);

// Plays from the boot as a player, new or returning, to the end of level `lastLevel` (0: the last there is), and tells
// `won` of each level once its win is saved, with what came between it and the next. A `firstLevel` above 1 makes a
// new player one who has won the levels before it, and who comes back to the game at that level. Throws, after
// printing where, when a level is not won.
void PlayCampaign(DrivenGame& game, int firstLevel, int lastLevel,
                  const std::function<void(int level, const std::string& between)>& won);

}  // namespace quorbit::commands
