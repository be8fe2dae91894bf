/*
 * Runs a numbered level button: its lock, its gift box and its taps. The tile gives it a number,
 * the road locks or unlocks it, and at start it may place a gift box, which goes when the map
 * announces that the gift of its level was opened. A tap compares the number with the profile's
 * opened level and either opens the level popup or plays the locked response.
 */
#include "game/features/map/number_button_controls.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "game/features/map/map_road_controls.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/crash_reports.h"
#include "game/startup/init.h"

namespace quorbit {
namespace {

// Where the gift box sits on its button, and how big.
constexpr Vec2 kGiftBoxOffset{0.2f, 1.2f};
constexpr float kGiftBoxScale = 0.5f;

}  // namespace

void NumberButtonControls::Describe(Type<NumberButtonControls>& type) {
  type.Base<MapButtonClickManager>()
      .Field("unlockedLevelTransitions", &NumberButtonControls::unlockedLevelTransitions)
      .Field("lockedLevelTransitions", &NumberButtonControls::lockedLevelTransitions)
      .Field("lockedLevel", &NumberButtonControls::lockedLevel)
      .Field("giftTemplate", &NumberButtonControls::giftTemplate)
      .Field("numberText", &NumberButtonControls::numberText);
}

std::string NumberButtonControls::MapGiftKey(int level) {
  // The key is stored on the device, so another format would make gifts already collected look
  // uncollected.
  return Format("{0}{1:0000}", AppConstants::PlayerPrefKeyMapGiftsLevel, level);
}

void NumberButtonControls::SetButtonNumber(int number) {
  // Stored before the text is looked at, so the road finds the button by number even without a
  // text.
  buttonNumber = number;
  if (!numberText) return;
  numberText->SetText(std::to_string(number));
  numberText->Owner().name = std::to_string(number);
}

// The flag follows the lock, not the list of passed levels: the newest opened level is unlocked
// too, and so answers IsPassed with true.
void NumberButtonControls::UnlockLevel() {
  if (lockedLevel) lockedLevel->SetActive(false);
  isPassed = true;
}

void NumberButtonControls::LockLevel() {
  if (lockedLevel) lockedLevel->SetActive(true);
  isPassed = false;
}

void NumberButtonControls::OnEnable() {
  // Keeps a button that is enabled again from being subscribed twice.
  if (!MapLevelControls::OnMapGiftOpen().IsSubscribed(this, &NumberButtonControls::OnMapGiftOpen)) {
    MapLevelControls::OnMapGiftOpen().Subscribe(this, &NumberButtonControls::OnMapGiftOpen);
  }
}

void NumberButtonControls::OnDisable() {
  MapLevelControls::OnMapGiftOpen().Unsubscribe(this, &NumberButtonControls::OnMapGiftOpen);
}

void NumberButtonControls::OnStart() { PlaceGiftBox(); }

void NumberButtonControls::PlaceGiftBox() {
  try {
    const Handle<AppConfig>& config = Init::Instance()->Config;
    // Gifts lie ahead of the player: with level 12 opened, button 12 gets no box and button 13
    // may. haveGift then stays false, since the gift rows are not looked at.
    if (!config || !config->MapGiftsEnabled || GameManager::User().OpenedLevel >= buttonNumber) return;
    const MapGifts& gifts = AppManager::Instance()->GetMapGifts();
    const auto& rows = gifts.Rows.value_or(std::vector<GiftRow>{});
    // Set before the stored mark is read, so HaveGift stays true for a gift already collected,
    // while GiftBox is empty.
    haveGift = std::ranges::any_of(rows, [&](const GiftRow& row) { return row.Level == buttonNumber; });
    if (!haveGift || The<Preferences>().GetInt(MapGiftKey(buttonNumber), 0) != 0) return;
    if (giftTemplate.name.empty()) return;
    SceneObject& box = The<Resources>().Spawn(giftTemplate, &Owner());
    box.position = kGiftBoxOffset;
    box.scale = Vec2(kGiftBoxScale);
    giftBox = box;
  } catch (const std::exception& error) {
    // A failure costs only the box; the button itself goes on working.
    ReportCaught("NumberButtonControls.PlaceGiftBox", error);
    LogError("{0}", error.what());
  }
}

void NumberButtonControls::OnMapGiftOpen(int levelNo) {
  // The event reaches every enabled button, so each one picks out its own level.
  if (levelNo != buttonNumber || !giftBox) return;
  giftBox->Destroy();
  giftBox = nullptr;
}

void NumberButtonControls::OnClick() {
  LogInfo("{0}. Level", buttonNumber);
  const Handle<MapRoadControls> road = MapRoadControls::Instance();
  // The road blocks taps while the mascot walks, and an active popup blocks them as well; neither
  // case gives the player a response.
  if ((road && !road->IsEnableButton) || GameManager::Instance()->IsPopupActive()) return;
  // Judged by the profile and not by isPassed, so the tap does not depend on when the road last
  // refreshed its locks.
  if (GameManager::User().OpenedLevel < buttonNumber) {
    if (lockedLevelTransitions) lockedLevelTransitions->Play();
    Vibration::Vibrate(VibrationTypes::ImpactMedium);
    return;
  }
  MapLevelControls& map = *MapLevelControls::Instance();
  if (map.IsAnyPopupOpen()) return;
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  map.SetMapLevel(buttonNumber);
  map.OpenLevelPopup(buttonNumber);
  if (unlockedLevelTransitions) unlockedLevelTransitions->Play();
}

}  // namespace quorbit
