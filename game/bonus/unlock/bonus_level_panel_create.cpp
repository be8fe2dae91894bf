/*
 * Polls the game state from the component's start and, once no level is in play, clones the panel
 * template under one parent. Control passes one way: the waiting task starts itself again or
 * starts the building task, which reads the level count once and then runs through to its end.
 */
#include "game/bonus/unlock/bonus_level_panel_create.h"

#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/unlock/bonus_level_panel_button.h"
#include "game/flow/game_manager.h"

namespace quorbit {
namespace {

constexpr float kMenuCheckInterval = 0.3f;
constexpr float kButtonInterval = 0.1f;

}  // namespace

void BonusLevelPanelCreate::Describe(Type<BonusLevelPanelCreate>& type) {
  type.Field("scrollTransform", &BonusLevelPanelCreate::scrollTransform)
      .Field("buttonTemplate", &BonusLevelPanelCreate::buttonTemplate)
      .Field("buttonsParent", &BonusLevelPanelCreate::buttonsParent)
      .Field("scrollDefaultHeight", &BonusLevelPanelCreate::scrollDefaultHeight)
      .Field("buttonHeight", &BonusLevelPanelCreate::buttonHeight);
}

void BonusLevelPanelCreate::OnStart() { StartTask(C_WaitForMenu()); }

Task BonusLevelPanelCreate::C_WaitForMenu() {
  // The wait comes before the first check, so nothing is built in the first 0.3 seconds even when
  // no level is in play.
  co_await Seconds(kMenuCheckInterval);
  if (GameManager::Instance()->State() == GameState::Playing) {
    StartTask(C_WaitForMenu());
  } else {
    StartTask(C_CreateButtons());
  }
}

Task BonusLevelPanelCreate::C_CreateButtons() {
  if (!buttonTemplate || !buttonsParent) co_return;
  // The count is clamped to the levels and records that exist: each panel reads both at its index.
  const int count = BonusLevelManager::Instance().BonusLevelCount();
  for (int i = 0; i < count; ++i) {
    SceneObject& copy = The<World>().Clone(*buttonTemplate, buttonsParent.Get());
    copy.name = Format("Button Level {0}", i + 1);
    if (auto* panel = copy.Find<BonusLevelPanelButton>()) panel->levelNumb = i;
    // With a default height of 100 and a button height of 50, the panels sit at -50, -100 and -150
    // while the content grows to 150, 200 and 250.
    copy.position = Vec2(0, -(scrollDefaultHeight * 0.5f + buttonHeight * static_cast<float>(i)));
    copy.SetActive(true);
    if (scrollTransform) scrollTransform->size.y = scrollDefaultHeight + buttonHeight * static_cast<float>(i + 1);
    co_await Seconds(kButtonInterval);
  }
}

}  // namespace quorbit
