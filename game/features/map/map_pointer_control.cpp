/*
 * Handles taps on the map's mascot and on the arrows that lead back to him, and decides which
 * roadside figures stay covered. A tap on the mascot opens the popup of the level the road holds
 * as current, while an arrow only asks the road to move the camera. The figures ignore taps: they
 * settle their cover once at start from the opened level, and later react to the map's info card
 * event for as long as they are enabled.
 */
#include "game/features/map/map_pointer_control.h"

#include "engine/motion/transition.h"
#include "game/features/map/map_road_controls.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/map_level_controls.h"
#include "game/startup/init.h"

namespace quorbit {
namespace {

// Every so many opened levels uncover one more figure along the road.
constexpr int kLevelsPerFigure = 5;

// A config that is not there counts as hiding switched off, so the figures then show uncovered.
bool IsCharacterHidingOn() {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  return config && config->CharacterHidingEnabled;
}

}  // namespace

void MapPointerControl::Describe(Type<MapPointerControl>& type) {
  type.Base<MapButtonClickManager>()
      .Field("spCharacter", &MapPointerControl::spCharacter)
      .Field("CurrentLevelIndex", &MapPointerControl::CurrentLevelIndex);
}

void MapPointerControl::OnStart() { CurrentLevelIndex = GameManager::User().LevelIndex; }

void MapPointerControl::OnClick() {
  MapLevelControls& map = *MapLevelControls::Instance();
  if (map.IsAnyPopupOpen()) return;
  // The road's level comes first because the mascot stands there; the profile may already be ahead
  // of him until he walks on. Without a road the profile decides.
  const Handle<MapRoadControls> road = MapRoadControls::Instance();
  const int level = road ? road->currentLevelNo : GameManager::User().LevelIndex;
  map.SetMapLevel(level);
  map.OpenLevelPopup(level);
}

void MapUpDownPointerControls::Describe(Type<MapUpDownPointerControls>& type) {
  type.Base<MapButtonClickManager>()
      .Field("spCharacter", &MapUpDownPointerControls::spCharacter)
      .Field("characterPanel", &MapUpDownPointerControls::characterPanel);
}

void MapUpDownPointerControls::ShowCharacter() {
  if (characterPanel) characterPanel->SetActive(true);
}

void MapUpDownPointerControls::HideCharacter() {
  if (characterPanel) characterPanel->SetActive(false);
}

// Needs a marker that has been created and has an image; until then the arrow keeps the picture it
// has.
void MapUpDownPointerControls::SetCharacterImage() {
  const Handle<MapPointerControl> marker = MapPointerControl::Instance();
  if (spCharacter && marker && marker->spCharacter) spCharacter->art = marker->spCharacter->art;
}

void MapUpDownPointerControls::OnClick() {
  if (const Handle<MapRoadControls> road = MapRoadControls::Instance()) road->SetCameraPositionToCharacter();
}

void MapCharacterConrols::Describe(Type<MapCharacterConrols>& type) {
  type.Base<MapButtonClickManager>()
      .Field("infoCardIndex", &MapCharacterConrols::infoCardIndex)
      .Field("transition", &MapCharacterConrols::transition)
      .Field("hiddenImage", &MapCharacterConrols::hiddenImage);
}

void MapCharacterConrols::OnEnable() {
  // An object can be enabled many times, and a second subscription would run the handler twice for
  // one card.
  if (!MapLevelControls::OnInfoCardOpen().IsSubscribed(this, &MapCharacterConrols::OnInfoCardOpen)) {
    MapLevelControls::OnInfoCardOpen().Subscribe(this, &MapCharacterConrols::OnInfoCardOpen);
  }
}

void MapCharacterConrols::OnDisable() {
  MapLevelControls::OnInfoCardOpen().Unsubscribe(this, &MapCharacterConrols::OnInfoCardOpen);
}

void MapCharacterConrols::OnStart() {
  if (!hiddenImage) return;
  const int opened = GameManager::User().OpenedLevel;
  // Integer division gives the count of uncovered figures: 12 opened levels give 12 / 5 = 2, so
  // figures 0 and 1 lose their cover and figure 2 keeps it. Below 5 none is uncovered.
  if (!IsCharacterHidingOn() || (opened >= kLevelsPerFigure && infoCardIndex < opened / kLevelsPerFigure)) {
    hiddenImage->SetActive(false);
  }
}

void MapCharacterConrols::OnInfoCardOpen(int index) {
  // An active cover means the figure is still hidden; one already uncovered does not play.
  if (IsCharacterHidingOn() && hiddenImage && hiddenImage->IsActive() && index == infoCardIndex && transition) {
    transition->Play();
  }
}

}  // namespace quorbit
