/*
 * Reads two configuration values at start, whether the map button is active and which panel layout
 * is chosen, and switches on the matching objects and tab icon. It only ever switches objects on,
 * so an object that is not chosen keeps the state the scene gave it. Without a configuration
 * nothing changes.
 */
#include "game/bonus/unlock/bonus_level_panel_type.h"

#include "game/analytics/game_events.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/game_manager.h"

namespace quorbit {
namespace {

constexpr std::string_view kEntryClick = "ev_spec_level_menu_map_click";
// These index menubuttonSprites, so the list filled in the scene must keep this order.
constexpr std::size_t kWheelSprite = 0;
constexpr std::size_t kPanelASprite = 1;
constexpr std::size_t kPanelBSprite = 2;

void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void BonusLevelPanelType::Describe(Type<BonusLevelPanelType>& type) {
  type.Field("luckyWheel", &BonusLevelPanelType::luckyWheel)
      .Field("specialLevelPanelA", &BonusLevelPanelType::specialLevelPanelA)
      .Field("specialLevelPanelB", &BonusLevelPanelType::specialLevelPanelB)
      .Field("luckyWheelMapButton", &BonusLevelPanelType::luckyWheelMapButton)
      .Field("luckyWheelMap", &BonusLevelPanelType::luckyWheelMap)
      .Field("specialLevelMapPanelA", &BonusLevelPanelType::specialLevelMapPanelA)
      .Field("specialLevelMapPanelB", &BonusLevelPanelType::specialLevelMapPanelB)
      .Field("menuButtonImage", &BonusLevelPanelType::menuButtonImage)
      .Field("menubuttonSprites", &BonusLevelPanelType::menubuttonSprites)
      .Handler("SendClickSpecialLevelPanelEvent", &BonusLevelPanelType::SendClickSpecialLevelPanelEvent);
}

void BonusLevelPanelType::OnStart() {
  const BonusLevelConfig* config = BonusLevelManager::Instance().config.Get();
  if (!config) return;
  // A missing image or a list too short for the index leaves the icon as it was.
  const auto setIcon = [this](std::size_t index) {
    if (menuButtonImage && index < menubuttonSprites.size()) menuButtonImage->art = menubuttonSprites[index];
  };
  const int panelsType = config->BonusLevelPanelsType;
  if (config->BonusLevelMapButtonActive) {
    Show(luckyWheel, true);
    setIcon(kWheelSprite);
    // A layout other than 0 or 1 shows no panel in either branch. Here the wheel's icon is set
    // regardless, while in the other branch the icon then stays unchanged.
    if (panelsType == 0) Show(specialLevelMapPanelA, true);
    if (panelsType == 1) Show(specialLevelMapPanelB, true);
  } else {
    Show(luckyWheelMap, true);
    Show(luckyWheelMapButton, true);
    if (panelsType == 0) {
      Show(specialLevelPanelA, true);
      setIcon(kPanelASprite);
    }
    if (panelsType == 1) {
      Show(specialLevelPanelB, true);
      setIcon(kPanelBSprite);
    }
  }
}

void BonusLevelPanelType::SendClickSpecialLevelPanelEvent() {
  // The profile snapshot is taken at the tap, so the event carries the state of that moment.
  SendToFirebase(kEntryClick, GameManager::Instance()->GetProfileSnapShot());
}

}  // namespace quorbit
