#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "game/bonus/bonus_level_data.h"
#include "game/features/map/map_button_click_manager.h"
#include "game/flow/game_manager.h"
#include "game/startup/profile/user_profile.h"

namespace quorbit {

// A bonus level's button on the map road: its thumbnail, its lock and its stars. It is dimmed until the player has
// opened enough levels, locked until unlocked, and a tap opens the bonus-level popup to unlock or play it.
class BonusLevelButton : public MapButtonClickManager {
 public:
  enum class StarLevel { NONE = 0, LOW = 1, MEDIUM = 2, HIGH = 3 };

  static void Describe(Type<BonusLevelButton>& type);

  const BonusLevelData& LevelData() const { return levelData; }
  // The road gives the button its level; it then shows the player's record of it.
  void SetLevelData(const BonusLevelData& level);

  void UserDataUIArrange();
  void SetLock();
  // Shows the stars one a second.
  void SetStarLevel(StarLevel starLevel);
  void DetectingPanelType();
  void GameStateChanged(GameState current, GameState old);
  void OnClick() override;

  BonusLevelPopupState PopupState() const { return popupState; }

  Handle<SceneObject> buttonContainer, locked, unlocked;
  std::vector<Handle<SceneObject>> stars;
  Handle<SceneObject> imagesPanelB;
  bool imageLoad = false;
  int unlockLevelNumberDiff = 5;  // Main levels per bonus level.
  std::vector<Handle<Graphic>> sprites;
  BonusLevelPopupState popupState = BonusLevelPopupState::NONE;
  BonusLevel* userBonusLevelData = nullptr;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task C_SetStarLevel(StarLevel starLevel);
  void SetOpacity(float alpha);
  void ShowContainer();

  BonusLevelData levelData;
  TaskHandle starTask;
};

}  // namespace quorbit
