/*
 * Shows the quest panel once to a player whose OpenedLevel equals the configured level, before the
 * next level popup. The check changes nothing when it answers false; otherwise it switches to the
 * map and starts a task. That task holds the popup gate until the panel has closed, then opens the
 * level popup if the player is still on the map.
 */
#include "game/features/quests/quest_controller.h"
#include "game/features/quests/quest_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/startup/init.h"
#include "sdk/framework/popups/basalto.h"

// Where the end of a level hands over to the daily quests.
namespace quorbit {
namespace {

constexpr double kAfterQuestIntro = 0.1;

}  // namespace

bool GameManager::TryShowQuestIntro() {
  const RemoteConfigAdmost& remote = Init::RemoteConfigAdmost();
  if (!remote.dailyQuestEnabled || !remote.dailyQuestIntroEnabled || QuestManager::QuestIntroShown() ||
      User().OpenedLevel != remote.dailyQuestIntroLevel) {
    return false;
  }
  MapLevelControls& map = *MapLevelControls::Instance();
  map.GetLevel();
  SetState(GameState::Map);
  map.SetMapLevel(User().LevelIndex);
  StartTask(C_ShowQuestIntro());
  return true;
}

Task GameManager::C_ShowQuestIntro() {
  SetIsPopupActive(true);
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kHomePage);
  QuestManager::Instance()->OpenQuestPanel();
  // Marked as shown on opening, not on closing, so leaving while the panel is up does not bring
  // the introduction back.
  QuestManager::SetQuestIntroShown(true);
  co_await Until([] { return !OrteliaGames::BasaltoCore::Basalto::Instance()->FindFirst<QuestController>(); });
  SetIsPopupActive(false);
  co_await Seconds(kAfterQuestIntro);
  // A row's go-to button may have started a level already.
  if (State() == GameState::Map && UIManager::Instance()->History.PeekUI() != UINames::GameplayUI) {
    MapLevelControls::Instance()->OpenLevelPopup(User().LevelIndex);
  }
}

}  // namespace quorbit
