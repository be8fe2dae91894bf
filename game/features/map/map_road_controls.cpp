/*
 * Builds the map road, keeps a sliding window of live tiles on it, and moves the mascot along. At
 * start it reads the button counts from the tile templates, numbers the road, finds the tile of
 * the current level and stacks tiles from just below it. After that each request for a tile above
 * or below shifts the window by one and recomputes the two thresholds. Tiles that leave the window
 * are hidden and stay in a pool by tile number. Button positions, the camera and the mascot share
 * the space of the road's parent.
 */
#include "game/features/map/map_road_controls.h"

#include <algorithm>

#include "engine/motion/skeleton.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/scene/documents.h"
#include "game/features/map/camera_scroll_control.h"
#include "game/flow/game_manager.h"

namespace quorbit {
namespace {

// How many level buttons a tile template lists, read from the template itself so that no tile need be made.
int LevelButtonsOf(const TemplateRef& tile) {
  const Node* document = The<Documents>().FindTemplate(tile.name);
  const Node* control = document ? document->Find("BgNumberControl") : nullptr;
  const Node* buttons = control ? control->Find("numberButtons") : nullptr;
  // The first number of each later tile is a sum of these counts, so a template without the list
  // cannot be numbered and the road is not built.
  if (!buttons) throw Error("the map tile {0} lists no numberButtons", tile.name);
  // A value that is not a list is a single button.
  return buttons->IsList() ? static_cast<int>(buttons->AsList().size()) : 1;
}

// How many bonus-level buttons a tile template lists; a tile may have none.
int BonusButtonsOf(const TemplateRef& tile) {
  const Node* document = The<Documents>().FindTemplate(tile.name);
  const Node* control = document ? document->Find("BgNumberControl") : nullptr;
  const Node* buttons = control ? control->Find("specialLevelButtons") : nullptr;
  if (!buttons) return 0;
  return buttons->IsList() ? static_cast<int>(buttons->AsList().size()) : 1;
}

bool IsPassedLevel(int number) {
  const auto& passed = GameManager::User().PassedLevels;
  return std::ranges::any_of(passed, [number](const Level& level) { return level.LN == number; });
}

}  // namespace

void MapRoadControls::Describe(Type<MapRoadControls>& type) {
  type.Field("bgList", &MapRoadControls::bgList)
      .Field("character", &MapRoadControls::character)
      .Field("nextLevelEffect", &MapRoadControls::nextLevelEffect)
      .Field("maxElemanOnList", &MapRoadControls::maxElemanOnList)
      .Field("cameraScrollControl", &MapRoadControls::cameraScrollControl);
}

void MapRoadControls::OnStart() {
  // Without templates the numbering stays empty, and AddNewBgUp and AddNewBgDown then do nothing.
  if (bgList.empty()) return;
  // The order matters: the numbering finds the tile of the current level, that tile sets where the
  // window begins, and the tiles must stand before a button's position can be read. The idle bob
  // comes last because it starts from where SetDefaultPositions puts the mascot.
  AssignDefaultValues();
  GetCurrentLevelInfo();
  for (int i = 0; i < maxElemanOnList; ++i) AddNewBgUp();

  SetDefaultPositions();
  CheckOpenedLevels();
  UnlockLatestLevel();
  CharacterIdleMove();
}

void MapRoadControls::AssignDefaultValues() {
  std::vector<int> counts;
  std::vector<int> bonusCounts;
  for (const TemplateRef& tile : bgList) {
    counts.push_back(LevelButtonsOf(tile));
    bonusCounts.push_back(BonusButtonsOf(tile));
  }
  // Both lists run parallel to bgList, so one index means the same template in all three.
  numbering.emplace(counts, bonusCounts);
  bgImagePosition = Vec2(0);
  stepPosValue = kTileHeightDefault;
  currentLevelNo = GameManager::User().LevelIndex;
  IsEnableButton = true;
  jumpValue = kJumpValueDefault;
}

// One tile below the current one is live, when there is one.
void MapRoadControls::GetCurrentLevelInfo() {
  // A level on tile 3 gives a counter of 2 and a first position of 81.1 * 2 - 5.25 = 156.95. A
  // level on tile 0 has nothing below it, so the window begins there at -5.25. With four live
  // tiles the first case ends with tiles 2 to 5 and the counter at 6.
  const int tile = numbering->TileOf(currentLevelNo);
  numberCounter = tile > 0 ? tile - 1 : 0;
  bgImagePosition.y = stepPosValue * static_cast<float>(numberCounter) + kFirstTileHeight;
}

void MapRoadControls::OnUpdate() {
  // The pool gains an entry when a new tile is made and loses none, so a changed size means there
  // are new pictures. Showing a pooled tile again costs nothing here.
  if (warmedTiles != bgImagePool.size()) WarmPictures();
}

void MapRoadControls::WarmPictures() {
  const Camera* camera = cameraScrollControl ? cameraScrollControl->camera.Get() : nullptr;
  // Leaving before warmedTiles is set makes the next frame try again, until the camera has a
  // target and a size.
  if (!camera || !camera->target || camera->orthographicSize <= 0) return;
  // The orthographic size is half the height of the view, hence the 2: a target 1920 pixels high
  // with a size of 10 gives 96 pixels for each unit.
  const float pixelsPerUnit = static_cast<float>(camera->target->Height()) / (2 * camera->orthographicSize);
  for (const auto& [number, tile] : bgImagePool) {
    if (!tile) continue;
    for (const Image* image : tile->Owner().FindAllInChildren<Image>(Search::IncludeInactive)) {
      if (image->art) The<Pictures>().Rasterize(image->art, image->ShownRect().Size() * pixelsPerUnit);
    }
  }
  warmedTiles = bgImagePool.size();
}

BgNumberControl& MapRoadControls::GetNextObject(int tile) {
  tile = std::max(tile, 0);
  // The handle is tested as well as the key: a tile destroyed meanwhile is made again, and its
  // entry in the pool replaced.
  if (const auto pooled = bgImagePool.find(tile); pooled != bgImagePool.end() && pooled->second) {
    pooled->second->Owner().SetActive(true);
    return *pooled->second;
  }
  // Templates repeat in a cycle: with three of them, tile 7 uses template 1. The numbers come from
  // the tile, not the template, so they run on.
  SceneObject& made = The<Resources>().Spawn(bgList[tile % bgList.size()], &Owner());
  BgNumberControl& control = made.Get<BgNumberControl>();
  made.name = Format("Tile{0}", tile);
  control.SetBaseNumber(numbering->LevelBase(tile));
  control.SetBaseNumberForBonusLevel(numbering->BonusBase(tile));
  bgImagePool[tile] = control;
  return control;
}

// The counter is the number of the tile just above the window, so it is used first and raised
// afterwards.
void MapRoadControls::AddNewBgUp() {
  if (!numbering) return;
  UpdateListAndPositions(GetNextObject(numberCounter), true);
  ++numberCounter;
}

void MapRoadControls::AddNewBgDown() {
  if (!numbering) return;
  const int before = numberCounter;
  numberCounter = before - 1;
  // With tiles 2 to 5 live and the counter at 6, the new bottom tile is 6 - 4 - 1 = 1. The counter
  // drops to 5, which is the tile that leaves at the top.
  UpdateListAndPositions(GetNextObject(before - maxElemanOnList - 1), false);
}

void MapRoadControls::UpdateListAndPositions(BgNumberControl& tile, bool up) {
  SceneObject& object = tile.Owner();
  // While the window fills, tiles are placed from bgImagePosition and no thresholds are set;
  // SetDefaultPositions does that afterwards. Once it is full, a new tile is placed against its
  // neighbour instead.
  if (static_cast<int>(numberBgList.size()) < maxElemanOnList) {
    numberBgList.push_back(tile);
    object.position = bgImagePosition;
    bgImagePosition.y += stepPosValue;
    return;
  }
  if (up) {
    object.position = numberBgList.back()->Owner().position + Vec2(0, stepPosValue);
    numberBgList.push_back(tile);
    // Hidden rather than destroyed: the pool still holds the tile, and its buttons stay in
    // numberButtonList.
    numberBgList.front()->Owner().SetActive(false);
    numberBgList.erase(numberBgList.begin());
  } else {
    object.position = numberBgList.front()->Owner().position - Vec2(0, stepPosValue);
    numberBgList.insert(numberBgList.begin(), tile);
    // After the insertion the list is one too long, and this index is the former top tile.
    numberBgList[maxElemanOnList]->Owner().SetActive(false);
    numberBgList.erase(numberBgList.begin() + maxElemanOnList);
  }
  UpdateThresholds();
}

void MapRoadControls::UpdateThresholds() {
  if (numberBgList.empty()) return;
  // Both lie one tile height inside the ends of the window. For tiles 2 to 5, at 156.95 to 400.25,
  // the upper threshold is 319.15 and the lower 238.05.
  UpThreshold = numberBgList.back()->Owner().position.y - stepPosValue;
  const float bottom = numberBgList.front()->Owner().position.y;
  // The first tile sits below 0: nothing is ever added under it.
  DownThreshold = bottom < 0 ? kBottomGuard : bottom + stepPosValue;
}

// Goes through world space because buttons sit deeper, inside tiles. If the parent's transform has
// no inverse, the world position is returned as it is.
Vec2 MapRoadControls::InRoadSpace(const SceneObject& object) const {
  const SceneObject* frame = Owner().Parent();
  const auto toFrame = frame ? frame->ToWorld().Inverse() : std::optional<Affine>(Affine{});
  return toFrame ? toFrame->Point(object.WorldPosition()) : object.WorldPosition();
}

Handle<NumberButtonControls> MapRoadControls::GetNumberButton(int buttonNumber) const {
  const auto found = std::ranges::find_if(numberButtonList, [buttonNumber](const auto& button) {
    return button && button->ButtonNumber() == buttonNumber;
  });
  return found == numberButtonList.end() ? nullptr : *found;
}

Vec2 MapRoadControls::GetButtonPosition(int buttonNumber) const {
  const Handle<NumberButtonControls> button = GetNumberButton(buttonNumber);
  return button ? InRoadSpace(button->Owner()) : Vec2(0);
}

// Expects the button to have its number already, since the lock state here and later lookups go by
// it.
void MapRoadControls::CheckToAddNumberButton(NumberButtonControls& button) {
  if (IsPassedLevel(button.ButtonNumber())) {
    button.UnlockLevel();
  } else {
    button.LockLevel();
  }
  numberButtonList.push_back(button);
}

// The thresholds must wait for the full window. A current level without a button gives (0, 0),
// which puts the mascot at (0, 7).
void MapRoadControls::SetDefaultPositions() {
  UpdateThresholds();
  const Vec2 position = GetButtonPosition(currentLevelNo);
  if (cameraScrollControl) {
    cameraScrollControl->SetEnabled(true);
    cameraScrollControl->SetDefaultPosition(position);
  }
  if (character) character->Owner().position = position + Vec2(0, jumpValue);
}

// This also locks the newest opened level when it has not been passed yet, so UnlockLatestLevel
// has to follow it.
void MapRoadControls::CheckOpenedLevels() {
  for (const Handle<NumberButtonControls>& button : numberButtonList) {
    if (!button) continue;
    if (IsPassedLevel(button->ButtonNumber())) {
      button->UnlockLevel();
    } else {
      button->LockLevel();
    }
  }
}

void MapRoadControls::UnlockLatestLevel() {
  if (const Handle<NumberButtonControls> button = GetNumberButton(GameManager::User().OpenedLevel)) {
    button->UnlockLevel();
  }
}

void MapRoadControls::CharacterIdleMove() {
  if (!character) return;
  SceneObject& marker = character->Owner();
  if (auto* skeleton = marker.FindInChildren<Skeleton>()) skeleton->Play("idle");
  // The old bob is stopped before the position is read, or two endless tweens would pull at the
  // mascot together.
  bob.Kill();
  bob = MoveTo(marker, marker.position + Vec2(0, kBobHeight), kBobTime);
  bob.SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
  if (cameraScrollControl) cameraScrollControl->SetChracterThreshold(marker.position.y);
}

void MapRoadControls::SetCameraPositionToCharacter() {
  if (cameraScrollControl && character) cameraScrollControl->TweenCameraToPosition(character->Owner().position.y);
}

void MapRoadControls::PassedLevelAnim(int levelNo) {
  if (levelNo <= 0 || nextLevelEffect.name.empty()) return;
  SceneObject* frame = Owner().Parent();
  // Spawned under the road's parent because GetButtonPosition answers in that space.
  SceneObject& effect = The<Resources>().Spawn(nextLevelEffect, frame ? frame : &Owner());
  effect.position = GetButtonPosition(levelNo);
  // The map may be gone before the two seconds are over; the handle then tests false and nothing
  // is destroyed.
  const Handle<SceneObject> made = effect;
  After(kEffectTime, [made] {
    if (made) made->Destroy();
  });
}

bool MapRoadControls::MoveCharacterToNextPosition(bool levelStartMove, bool playFirstTime,
                                                  std::function<void()> onFinished) {
  CheckOpenedLevels();
  UnlockLatestLevel();
  const UserProfile& user = GameManager::User();
  // Left before the bob is stopped, so a mascot who stays keeps bobbing.
  if (currentLevelNo == user.LevelIndex || !character) return false;
  bob.Kill();
  currentLevelNo = user.LevelIndex;
  const Handle<NumberButtonControls> button = GetNumberButton(currentLevelNo);
  if (!button) return false;
  const Vec2 position = GetButtonPosition(currentLevelNo);
  if (cameraScrollControl) cameraScrollControl->SetCameraPosition(position, true);
  // Read before the walk, because arrival calls UnlockLevel, which sets it. UnlockLatestLevel has
  // already run above, so the button of the opened level counts as passed here.
  const bool wasPassed = button->IsPassed();
  if (!levelStartMove) {
    // Level buttons ignore taps for the length of the walk; both the timer and the arrival lift
    // the block.
    IsEnableButton = false;
    After(kButtonBlock, [this] { IsEnableButton = true; });
  }
  SceneObject& marker = character->Owner();
  if (auto* skeleton = marker.FindInChildren<Skeleton>()) skeleton->Play("walk");
  walk.Kill();
  walk = MoveTo(marker, position + Vec2(0, jumpValue), kWalkTime);
  // The callback runs first on arrival, before the bob, the unlocking and the effect. The profile
  // is read again afterwards because it may have changed during the walk.
  walk.OnComplete([this, button, wasPassed, playFirstTime, onFinished = std::move(onFinished)] {
    if (onFinished) onFinished();
    CharacterIdleMove();
    if (button) button->UnlockLevel();
    IsEnableButton = true;
    if (character && button) character->CurrentLevelIndex = button->ButtonNumber();
    const UserProfile& now = GameManager::User();
    if ((playFirstTime && !wasPassed) || (!playFirstTime && now.LevelIndex == now.OpenedLevel && wasPassed)) {
      PassedLevelAnim(currentLevelNo);
    }
    UnlockLatestLevel();
  });
  return true;
}

}  // namespace quorbit
