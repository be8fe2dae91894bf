#include "game/bonus/gamble/gamble_manager.h"

#include "engine/core/error.h"
#include "game/bonus/cups/shuffle_screen_controller.h"

namespace quorbit {

void GambleManager::OpenGambleScreen(GambleType gambleType) {
  switch (gambleType) {
    // The cups, in a magician's dressing and in a pirate's.
    case GambleType::MagicCupShuffle: OpenScreen<MagicShuffleScreenController>(gambleType); return;
    case GambleType::PirateCupShuffle: OpenScreen<PirateShuffleScreenController>(gambleType); return;
    default: break;
  }
  throw Error("gambleType {0} is out of range", static_cast<int>(gambleType));
}

}  // namespace quorbit
