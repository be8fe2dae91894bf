/*
 * Draws a bonus level's button on the map and opens its popup on a tap. SetLevelData links the
 * button to the player's record, and UserDataUIArrange turns that record into thumbnail, stars and
 * lock, both then and whenever the game enters the map state. SetLock also sets popupState, which
 * OnClick reads to decide whether a tap does anything and which popup it asks for.
 */
#include "game/bonus/unlock/bonus_level_button.h"

#include "engine/scene/asset_catalog.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"

namespace quorbit {
namespace {

constexpr float kStarInterval = 1;
constexpr float kDimmed = 0.5f;

bool IsBonusLevelEnabled() {
  const Handle<BonusLevelConfig>& config = BonusLevelManager::Instance().config;
  return config && config->IsBonusLevelEnabled;
}

}  // namespace

void BonusLevelButton::Describe(Type<BonusLevelButton>& type) {
  type.Base<MapButtonClickManager>()
      .Field("buttonContainer", &BonusLevelButton::buttonContainer)
      .Field("locked", &BonusLevelButton::locked)
      .Field("unlocked", &BonusLevelButton::unlocked)
      .Field("stars", &BonusLevelButton::stars)
      .Field("imagesPanelB", &BonusLevelButton::imagesPanelB)
      .Field("unlockLevelNumberDiff", &BonusLevelButton::unlockLevelNumberDiff);
}

void BonusLevelButton::OnCreate() {
  ShowContainer();
  sprites.clear();
  // Inactive children are included so that the lock graphics are dimmed too, whichever of them is
  // showing. The list is taken once; graphics added later keep their own alpha.
  for (Graphic* graphic : Owner().FindAllInChildren<Graphic>(Search::IncludeInactive)) sprites.emplace_back(graphic);
}

void BonusLevelButton::OnEnable() {
  GameManager::GameStateChanged().Subscribe(this, &BonusLevelButton::GameStateChanged);
}

void BonusLevelButton::OnDisable() { GameManager::GameStateChanged().UnsubscribeAll(this); }

// A button that the road gave no configured level (a stretch of road past the last bonus level) stays empty.
void BonusLevelButton::ShowContainer() {
  if (buttonContainer) buttonContainer->SetActive(IsBonusLevelEnabled() && levelData.levelNo != 0);
}

// The container is checked on each change of state, but the record is shown anew only on entering
// the map, which also replays the stars.
void BonusLevelButton::GameStateChanged(GameState current, GameState /*old*/) {
  ShowContainer();
  if (current == GameState::Map) UserDataUIArrange();
}

void BonusLevelButton::SetLevelData(const BonusLevelData& level) {
  levelData = level;
  // Level number 0 means no level. The record is then null and UserDataUIArrange stops at its
  // first test.
  userBonusLevelData = level.levelNo != 0 ? &BonusLevelManager::Instance().GetUserLevelFromLevelData(level) : nullptr;
  ShowContainer();
  UserDataUIArrange();
}

void BonusLevelButton::UserDataUIArrange() {
  // The star count is checked before the cast to StarLevel; a record outside 0 to 3 leaves the
  // button as it was.
  if (!userBonusLevelData || userBonusLevelData->Star < 0 || userBonusLevelData->Star > 3) return;
  DetectingPanelType();
  SetStarLevel(static_cast<StarLevel>(userBonusLevelData->Star));
  SetLock();
}

void BonusLevelButton::DetectingPanelType() {
  // The flag is set before the load ends, so repeated calls start one load only. It is not cleared
  // on failure or for another level, so the first request is the only one.
  if (std::exchange(imageLoad, true)) return;
  // The callback captures the panel's handle and not this button, so it can run after the button
  // is gone.
  const Handle<SceneObject> parent = imagesPanelB;
  The<AssetCatalog>().Instantiate(levelData.prefabName + "_M").Then([parent](const auto& loaded) {
    if (!loaded.Succeeded() || !loaded.Get()) return;
    SceneObject& thumbnail = *loaded.Get();
    if (!parent) {
      // With no panel left to hold it, the loaded object would stay in the scene without an owner.
      thumbnail.Destroy();
      return;
    }
    thumbnail.SetParent(parent.Get(), Keep::LocalPlacement);
    thumbnail.SetLocalPosition({0, 0});
    thumbnail.scale = Vec2{1};
  });
}

// Stops a running reveal first, so that two never switch the same stars. An inactive button gets
// its stars at once, without a task; level 2 turns on indexes 0 and 1.
void BonusLevelButton::SetStarLevel(StarLevel starLevel) {
  starTask.Stop();
  if (!Owner().IsActiveInHierarchy()) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
      if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < static_cast<int>(starLevel));
    }
    return;
  }
  starTask = StartTask(C_SetStarLevel(starLevel));
}

// Hides the whole row, then shows stars from the left. For MEDIUM the first appears at once and
// the second after one second.
Task BonusLevelButton::C_SetStarLevel(StarLevel starLevel) {
  for (const Handle<SceneObject>& star : stars) {
    if (star) star->SetActive(false);
  }
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (static_cast<int>(i) >= static_cast<int>(starLevel)) continue;
    if (stars[i]) stars[i]->SetActive(true);
    co_await Seconds(kStarInterval);
  }
}

void BonusLevelButton::SetOpacity(float alpha) {
  for (const Handle<Graphic>& sprite : sprites) {
    if (sprite) sprite->tint.a = alpha;
  }
}

// Needs a record, which it reads without a test; UserDataUIArrange makes sure of one before
// calling.
void BonusLevelButton::SetLock() {
  const UserProfile& user = BonusLevelManager::User();
  const auto show = [this](bool isLocked) {
    if (locked) locked->SetActive(isLocked);
    if (unlocked) unlocked->SetActive(!isLocked);
  };
  // With 5 main levels per bonus level, bonus level 3 needs 15: at 14 the button is dimmed and
  // NONE makes taps do nothing, at 15 the record's own lock decides.
  if (user.OpenedLevel < userBonusLevelData->levelInfo.levelNo * unlockLevelNumberDiff) {
    popupState = BonusLevelPopupState::NONE;
    SetOpacity(kDimmed);
    show(true);
  } else if (userBonusLevelData->isLocked) {
    // A stale copy of a record that the profile has since unlocked shows what it showed.
    if (!BonusLevelManager::Instance().GetUserLevelFromLevelData(levelData).isLocked) return;
    popupState = BonusLevelPopupState::UNLOCK;
    SetOpacity(1);
    show(true);
  } else {
    popupState = BonusLevelPopupState::PLAY;
    SetOpacity(1);
    show(false);
  }
}

void BonusLevelButton::OnClick() {
  // The tests come before the vibration and the event, so an ignored tap is neither felt nor
  // counted.
  if (!IsBonusLevelEnabled() || GameManager::Instance()->IsPopupActive()) return;
  if (popupState == BonusLevelPopupState::NONE) return;
  if (MapLevelControls::IsCreated() && MapLevelControls::Instance()->IsAnyPopupOpen()) return;
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  SendToFirebase("ev_spec_level_click",
                 EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(levelData.levelNo)},
                                 {std::string(AppConstants::FIRParamSpQcode), levelData.prefabName}});
  if (MapLevelControls::IsCreated()) MapLevelControls::Instance()->OpenLevelPopup(levelData, popupState);
}

}  // namespace quorbit
