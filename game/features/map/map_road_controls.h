#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"
#include "game/features/map/bg_number_control.h"
#include "game/features/map/map_pointer_control.h"
#include "game/features/map/road_numbering.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

class CameraScrollControl;

// The level map's road: tiles stacked bottom to top, whose level numbers run on from tile to tile while the tile
// templates repeat, so the road goes on as far as the levels do. Only a few tiles are live at once; the camera asks
// for one more above or below as it nears the edge of the live stretch, and tiles once made are kept and shown again.
// The mascot stands over the button of the current level and walks on after a level is played.
class MapRoadControls : public SceneSingleton<MapRoadControls> {
 public:
  static constexpr float kFirstTileHeight = -5.25f;
  static constexpr float kTileHeightDefault = 81.1f;
  static constexpr float kJumpValueDefault = 7;

  static void Describe(Type<MapRoadControls>& type);

  // Walks the mascot to the player's current level; onFinished is called when he arrives. Answers whether he walks:
  // he does not when he stands there already or the level has no button, and then nothing is called back.
  bool MoveCharacterToNextPosition(bool levelStartMove, bool playFirstTime, std::function<void()> onFinished);
  // In the road's parent's space: where the camera and the mascot are. (0, 0) for a level without a button.
  Vec2 GetButtonPosition(int buttonNumber) const;
  Handle<NumberButtonControls> GetNumberButton(int buttonNumber) const;
  // Unlocked exactly when the level is among the passed ones; every button made is kept here.
  void CheckToAddNumberButton(NumberButtonControls& button);
  void SetCameraPositionToCharacter();
  void PassedLevelAnim(int levelNo);

  void AddNewBgUp();
  void AddNewBgDown();
  bool IsRoadKnown() const { return numbering.has_value(); }
  const std::vector<Handle<BgNumberControl>>& LiveTiles() const { return numberBgList; }
  int NumberCounter() const { return numberCounter; }

  std::vector<TemplateRef> bgList;
  Handle<MapPointerControl> character;
  TemplateRef nextLevelEffect;
  int maxElemanOnList = 4;
  Handle<CameraScrollControl> cameraScrollControl;

  float UpThreshold = 0;
  float DownThreshold = 0;
  bool IsEnableButton = true;
  int currentLevelNo = 1;
  float stepPosValue = kTileHeightDefault;  // The height of one tile.
  float jumpValue = kJumpValueDefault;      // How far above its button the mascot stands.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static constexpr float kBottomGuard = -100;
  static constexpr float kWalkTime = 1;
  static constexpr float kBobHeight = 1;
  static constexpr float kBobTime = 1;
  static constexpr double kButtonBlock = 1;
  static constexpr double kEffectTime = 2;

  BgNumberControl& GetNextObject(int tile);
  void UpdateListAndPositions(BgNumberControl& tile, bool up);
  void UpdateThresholds();
  void SetDefaultPositions();
  void CheckOpenedLevels();
  void UnlockLatestLevel();
  void CharacterIdleMove();
  Vec2 InRoadSpace(const SceneObject& object) const;

  std::optional<RoadNumbering> numbering;
  int numberCounter = 0;

  void AssignDefaultValues();
  // Has the pictures of the live tiles drawn, at the size the map's camera shows them, before they come into view: a
  // tile's road is a large picture, and drawing it as it scrolls in would stall that frame.
  void WarmPictures();
  std::size_t warmedTiles = 0;
  // Which tile holds the current level, and so where the live stretch begins.
  void GetCurrentLevelInfo();
  Vec2 bgImagePosition{0};
  std::vector<Handle<BgNumberControl>> numberBgList;
  std::map<int, Handle<BgNumberControl>> bgImagePool;
  std::vector<Handle<NumberButtonControls>> numberButtonList;
  Tween bob;
  Tween walk;
};

}  // namespace quorbit
