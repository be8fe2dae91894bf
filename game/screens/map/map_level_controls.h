#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/text/text.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/bonus_level_popup_controller.h"
#include "game/screens/map/level_popup_controller.h"
#include "game/startup/app_manager.h"
#include "game/startup/profile/user_profile.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// What the map is doing; its taps are taken only while it is Idle.
enum class MapState { Idle = 0, Playing = 1, Gift = 2 };

// Shows what a map gift holds, in the gift window.
class MapGiftControls : public Component {
 public:
  static void Describe(Type<MapGiftControls>& type);

  void PlayGiftAnimation(const Gift& gift);

  Handle<Image> giftImage;
  Handle<Text> giftAmountText;
  PictureRef pointSprite, hintSprite, skipSprite;
};

// The level map page: it fills and opens the level popup, walks the mascot along the road, starts the chosen level
// and hands out the map gifts, small one-off rewards that the remote gift table ties to levels. It also holds the
// question numbers of the two kinds of level whose hint is not a text.
class MapLevelControls : public SceneSingleton<MapLevelControls> {
 public:
  static void Describe(Type<MapLevelControls>& type);

  static UserProfile& User();

  void SetMapLevel(int levelNo);
  void OpenLevelPopup(int levelNo);
  // Fills and opens the bonus-level popup, whatever holds the gate; only while the bonus levels are on.
  void OpenLevelPopup(const BonusLevelData& levelData, BonusLevelPopupState popupState);
  // Plays the level that the bonus-level popup shows, as its Play would.
  void OpenBonusLevel();
  void CloseBonusLevelPopup();
  void PlayLevel();
  // Walks the mascot on to the current level.
  void GetLevel();
  // The same, and a second later the current level is chosen again, unless a level is being played by then.
  void ReturnToMap();
  void CharacterAnimation(bool levelStartMove, bool playFirstTime);
  void CharacterAnimationFinished();
  void CloseLevelPopup();
  bool IsAnyPopupOpen() const;

  // The gift of the highest level opened, if it has one that was not collected.
  bool HaveMapGift();
  void OpenMapGift();
  void OnMapGiftContinue();
  void CheckLanguage();

  // Raised with the level whose gift was opened; each level button drops its box on it.
  static Event<int>& OnMapGiftOpen() { return The<Events>().mapGiftOpen; }
  // Map figures listen to it; nothing on the map raises it.
  static Event<int>& OnInfoCardOpen() { return The<Events>().infoCardOpen; }

  Handle<SceneObject> finalWindow;
  Handle<SceneObject> notificationPermissionPanel;
  Handle<SceneObject> mapgiftWindom;
  MapState mapState = MapState::Idle;
  Handle<LevelPopupController> levelPopupController;
  Handle<BonusLevelPopupController> bonusLevelPopupController;
  bool IsThaiFontEnabled = false;
  std::vector<int> drawOneTouchLevels;
  std::vector<int> whichOneIsDeadLevels;
  std::vector<PictureRef> drawOneTouchLevelSprites;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  struct Events {
    Event<int> mapGiftOpen;
    Event<int> infoCardOpen;
  };

  static constexpr double kStartDelay = 0.5;
  static constexpr double kReturnDelay = 1;
  static constexpr double kGiftContinueDelay = 1.5;
  static constexpr int kFirstDrawOneTouch = 401;
  static constexpr int kDrawOneTouchCount = 20;
  static constexpr int kFirstWhichOneIsDead = 500;
  static constexpr int kWhichOneIsDeadCount = 5;

  void DelayStart();
  void OnGameStateChanged(GameState state, GameState old);
  void OnLanguageChanged() { CheckLanguage(); }

  TaskHandle delayedReturn;
};

}  // namespace quorbit
