/*
 * Decides from the remote settings whether a level ends on a game, which game that is, and which
 * screen class shows it. IsGambleDue and GambleTypeFor read the same start level and frequency, so
 * the turn moves on by one from each due level to the next.
 */
#include "game/bonus/gamble/gamble_manager.h"

#include "engine/core/error.h"
#include "game/bonus/cups/shuffle_screen_controller.h"
#include "game/bonus/plinko/plinko_screen_controller.h"
#include "game/bonus/slot/slot_screen_controller.h"
#include "game/startup/init.h"

namespace quorbit {

bool GambleManager::IsGambleDue(int levelIndex) {
  const RemoteConfigAdmost& config = Init::RemoteConfigAdmost();
  if (!config.gambleEnabled || levelIndex <= config.gambleStartLevel) return false;
  // With a start of 10 and a frequency of 5, levels 11, 16 and 21 give 0, 5 and 10 and are due.
  const int sinceFirst = levelIndex - config.gambleStartLevel - 1;
  return config.gambleLevelFrequency == 0 ? sinceFirst == 0 : sinceFirst % config.gambleLevelFrequency == 0;
}

GambleType GambleManager::GambleTypeFor(int userLevel) const {
  const RemoteConfigAdmost& config = Init::RemoteConfigAdmost();
  const int turn =
      config.gambleLevelFrequency == 0 ? 0 : (userLevel - config.gambleStartLevel) / config.gambleLevelFrequency;
  // With the same settings level 16 has turn 1, plinko, and level 31 turn 4, the slot machine
  // again. A negative turn is raised to 0 before the unsigned remainder could wrap it to another
  // game.
  return _gambleTypeArray[std::max(0, turn) % _gambleTypeArray.size()];
}

void GambleManager::OpenGambleScreen(int userLevel) { OpenGambleScreen(GambleTypeFor(userLevel)); }

void GambleManager::OpenGambleScreen(GambleType gambleType) {
  switch (gambleType) {
    case GambleType::Slot: OpenScreen<SlotScreenController>(gambleType); return;
    case GambleType::Plinko: OpenScreen<PlinkoScreenController>(gambleType); return;
    // The cups, in a magician's dressing and in a pirate's.
    case GambleType::MagicCupShuffle: OpenScreen<MagicShuffleScreenController>(gambleType); return;
    case GambleType::PirateCupShuffle: OpenScreen<PirateShuffleScreenController>(gambleType); return;
  }
  throw Error("gambleType {0} is out of range", static_cast<int>(gambleType));
}

}  // namespace quorbit
