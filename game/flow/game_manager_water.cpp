#include "game/analytics/game_events.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/game_manager.h"

namespace quorbit {

void GameManager::OpenWaterSortLevel() {
  BonusLevelManager& bonus = BonusLevelManager::Instance();
  const BonusLevelData level{.levelNo = kWaterSortLevelNo, .prefabName = std::string(kWaterSortLevelAsset)};
  // Every run starts from nothing: progress 0, open, no stars. The manager keeps it for as long as the level plays.
  BonusLevel& record = bonus.GetUserLevelFromLevelData(level);
  record = BonusLevel{.levelInfo = level, .isLocked = false};
  bonus.OpenLevel(level, &record);
  SendToFirebase("ev_cws_map_button_click", GetProfileSnapShot());
}

}  // namespace quorbit
