/*
 * Maps each game of chance to its fixed name and builds the analytics tag from it, so Slot becomes
 * GambleGacha_Slot.
 */
#include "game/bonus/gamble/gamble.h"

#include "engine/core/error.h"

namespace quorbit {

std::string_view NameOf(GambleType type) {
  switch (type) {
    case GambleType::Slot: return "Slot";
    case GambleType::Plinko: return "Plinko";
    case GambleType::MagicCupShuffle: return "MagicCupShuffle";
    case GambleType::PirateCupShuffle: return "PirateCupShuffle";
  }
  // Reached by a number cast to the enum that matches none of its four values.
  throw Error("gambleType {0} is out of range", static_cast<int>(type));
}

std::string GambleFeatureTag(GambleType type) { return "GambleGacha_" + std::string(NameOf(type)); }

}  // namespace quorbit
