// The end of a level's turn for the bonus levels: the tour that introduces them, and their offer every fifth level.
#include "engine/core/preferences.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/features/tutorial/tutorial_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/startup/profile/profile_manager.h"

namespace quorbit {
namespace {

constexpr int kTutorialLevel = 5;
constexpr int kLevelsPerBonusLevel = 5;
constexpr double kAfterBonusLevelPopup = 0.25;

}  // namespace

bool GameManager::TryPlayTutorial() {
  const UserProfile& user = User();
  if (user.OpenedLevel != kTutorialLevel) return false;
  TutorialManager* tutorial = TutorialManager::Existing();
  // The moment comes once: a replayed level that ends here again gives neither the tour nor another free roll.
  if (!tutorial || TutorialManager::WasShown()) return false;
  if (user.LevelIndex == kTutorialLevel && tutorial->config && tutorial->config->enabled) {
    SetState(GameState::Map);
    MapLevelControls::Instance()->CharacterAnimation(false, false);
    tutorial->PlayTutorial();
    return true;
  }
  The<Preferences>().SetInt(TutorialManager::kShownKey, 1);
  tutorial->LuckyWheelReady();
  return false;
}

bool GameManager::BonusLevelPanelOpen() {
  SetState(GameState::Map);
  const UserProfile& user = User();
  BonusLevelManager& bonus = BonusLevelManager::Instance();
  const Handle<BonusLevelConfig>& config = bonus.config;
  if (!config) return false;
  const int level = user.LevelIndex;
  const bool applies =
      config->BonusLevelPanelPopupOneTime
          ? level == config->BonusLevelPanelPopupOneTimeLevel
          : level % kLevelsPerBonusLevel == 0 && level / kLevelsPerBonusLevel <= bonus.BonusLevelCount();
  if (!applies) return false;
  StartTask(C_OpenBonusLevelPopup(level / kLevelsPerBonusLevel - 1));
  MapLevelControls& map = *MapLevelControls::Instance();
  map.GetLevel();
  map.SetMapLevel(level);
  return true;
}

Task GameManager::C_OpenBonusLevelPopup(int buttonIndex) {
  BonusLevelManager& bonus = BonusLevelManager::Instance();
  const std::vector<BonusLevelData>& levels = bonus.Levels();
  const bool enabled = bonus.config && bonus.config->IsBonusLevelEnabled;
  // Only a popup that opens releases the gate: without one the player goes straight on to the level popup.
  if (enabled && buttonIndex >= 0 && buttonIndex < std::ssize(levels)) {
    SetIsPopupActive(true);
    const BonusLevelData level = levels[buttonIndex];
    const bool unlocked = !bonus.GetUserLevelFromLevelData(level).isLocked;
    MapLevelControls::Instance()->OpenLevelPopup(level,
                                                 unlocked ? BonusLevelPopupState::PLAY : BonusLevelPopupState::UNLOCK);
    co_await Until([this] { return !IsPopupActive(); });
  }
  co_await Seconds(kAfterBonusLevelPopup);
  if (State() != GameState::Map) co_return;
  SetState(GameState::Map);
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kHomePage);
  UIManager::Instance()->History.PushUI(std::string(UINames::Map));
  MapLevelControls::Instance()->OpenLevelPopup(User().LevelIndex);
}

}  // namespace quorbit
