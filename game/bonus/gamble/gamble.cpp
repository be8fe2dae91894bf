#include "game/bonus/gamble/gamble.h"

#include "engine/core/error.h"
#include "game/bonus/gamble/gamble_manager.h"
#include "game/bonus/plinko/plinko_screen_controller.h"
#include "game/bonus/slot/slot_screen_controller.h"
#include "game/startup/init.h"

namespace quorbit {

std::string_view NameOf(GambleType type) {
  switch (type) {
    case GambleType::Slot: return "Slot";
    case GambleType::Plinko: return "Plinko";
    case GambleType::MagicCupShuffle: return "MagicCupShuffle";
    case GambleType::PirateCupShuffle: return "PirateCupShuffle";
  }
  throw Error("gambleType {0} is out of range", static_cast<int>(type));
}

std::string GambleFeatureTag(GambleType type) { return "GambleGacha_" + std::string(NameOf(type)); }

bool GambleManager::IsGambleDue(int levelIndex) {
  const RemoteConfigAdmost& config = Init::RemoteConfigAdmost();
  if (!config.gambleEnabled || levelIndex <= config.gambleStartLevel) return false;
  const int sinceFirst = levelIndex - config.gambleStartLevel - 1;
  return config.gambleLevelFrequency == 0 ? sinceFirst == 0 : sinceFirst % config.gambleLevelFrequency == 0;
}

GambleType GambleManager::GambleTypeFor(int userLevel) const {
  const RemoteConfigAdmost& config = Init::RemoteConfigAdmost();
  const int turn =
      config.gambleLevelFrequency == 0 ? 0 : (userLevel - config.gambleStartLevel) / config.gambleLevelFrequency;
  return _gambleTypeArray[std::max(0, turn) % _gambleTypeArray.size()];
}

void GambleManager::OpenGambleScreen(GambleType gambleType) {
  switch (gambleType) {
    case GambleType::Slot: OpenScreen<SlotScreenController>(gambleType); return;
    case GambleType::Plinko: OpenScreen<PlinkoScreenController>(gambleType); return;
    default: break;
  }
  throw Error("gambleType {0} is out of range", static_cast<int>(gambleType));
}

}  // namespace quorbit
