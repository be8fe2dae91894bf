/*
 * Opens the race's popups over the map and leads the player on to the next level's popup.
 * TryShowSkyRace runs the start or result popup when the race manager says one is due, and
 * OpenSkyRaceStatusPopUp answers with the standings while a race is running. Both coroutines share
 * the popup-active flag: they raise it, show a popup, wait until it is lowered again, pause
 * briefly and then open the level popup.
 */
#include "game/features/race/sky_race_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/map/map_level_controls.h"

// Where the end of a level and the map's race button hand over to the level race.
namespace quorbit {
namespace {

constexpr double kAfterRacePopup = 0.1;

Handle<SkyRaceManager> Race() { return SkyRaceManager::IsCreated() ? SkyRaceManager::Instance() : nullptr; }

}  // namespace

bool GameManager::TryShowSkyRace() {
  const Handle<SkyRaceManager> race = Race();
  if (!race || !race->CheckSkyRace()) return false;
  MapLevelControls& map = *MapLevelControls::Instance();
  map.GetLevel();
  SetState(GameState::Map);
  map.SetMapLevel(User().LevelIndex);
  StartTask(C_OpenSkyRacePopups());
  return true;
}

Task GameManager::C_OpenSkyRacePopups() {
  SetIsPopupActive(true);
  // Without a race manager the flag drops at once, so the wait below ends and the player still
  // reaches the level popup.
  if (const Handle<SkyRaceManager> race = Race(); !race) {
    SetIsPopupActive(false);
  } else if (race->IsSkyRaceFinished) {
    race->ShowSkyRaceResult();
  } else {
    race->ShowSkyRaceStartPopUp(User().LevelIndex);
  }
  co_await Until([this] { return !IsPopupActive(); });
  co_await Seconds(kAfterRacePopup);
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kHomePage);
  MapLevelControls::Instance()->OpenLevelPopup(User().LevelIndex);
}

void GameManager::OpenSkyRaceStatusPopUp() {
  const Handle<SkyRaceManager> race = Race();
  // A popup that is already up refuses the request, because both would wait on the same flag.
  if (!race || !race->IsSkyRaceStarted || race->IsSkyRaceFinished || IsPopupActive()) return;
  StartTask(C_OpenSkyRaceStatusPopUp());
}

Task GameManager::C_OpenSkyRaceStatusPopUp() {
  SetState(GameState::Map);
  MapLevelControls::Instance()->SetMapLevel(User().LevelIndex);
  SetIsPopupActive(true);
  Race()->ShowSkyRaceStatusPopUp(User().OpenedLevel);
  co_await Until([this] { return !IsPopupActive(); });
  co_await Seconds(kAfterRacePopup);
  MapLevelControls::Instance()->OpenLevelPopup(User().LevelIndex);
}

}  // namespace quorbit
