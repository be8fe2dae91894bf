/*
 * Picks the heart or the stopwatch layout on opening, then turns a tap into a rewarded video or a
 * return to the map. A finished video resets the cell's level or continues the water-sort bonus
 * level, whichever handle the mounting code has set; a failed one closes the popup and goes to the
 * map. The handles have to be set before Open, because the layout depends on them.
 */
#include "game/screens/popups/extra_time_popup.h"

#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/water/water_sort_bonus_level_manager.h"
#include "game/flow/puzzles/world_to_canvas.h"
#include "game/startup/init.h"

namespace quorbit {
namespace {

constexpr std::string_view kHeartClick = "ev_dol_heart_rewarded_click";
constexpr std::string_view kHeartComplete = "ev_dol_heart_rewarded_complete";
constexpr std::string_view kHeartFailed = "ev_dol_heart_rewarded_failed";
constexpr std::string_view kTimeClick = "ev_dol_time_rewarded_click";
constexpr std::string_view kTimeComplete = "ev_dol_time_rewarded_complete";
constexpr std::string_view kTimeFailed = "ev_dol_time_rewarded_failed";
constexpr std::string_view kWaterTimeClick = "ev_cws_time_rewarded_click";
constexpr std::string_view kWaterTimeComplete = "ev_cws_time_rewarded_complete";
constexpr std::string_view kWaterTimeFailed = "ev_cws_time_rewarded_failed";

// The profile snapshot is taken when the event is sent, not when the video was asked for.
void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ExtraTimePopUpControllerController::Describe(Type<ExtraTimePopUpControllerController>& type) {
  type.Base<OrteliaGames::BasaltoCore::Controller<ExtraTimePopUpControllerView>>()
      .Field("heartVariant", &ExtraTimePopUpControllerController::heartVariant)
      .Field("timeVariant", &ExtraTimePopUpControllerController::timeVariant)
      .Handler("CloseClicked", &ExtraTimePopUpControllerController::CloseClicked)
      .Handler("ShowRewardedFromExtraHeartPopUp", &ExtraTimePopUpControllerController::ShowRewardedFromExtraHeartPopUp)
      .Handler("ShowRewardedFromExtraTimePopUp", &ExtraTimePopUpControllerController::ShowRewardedFromExtraTimePopUp);
}

// The bonus level is tested first, so the configured level type counts only without one. A type
// that is neither hearts nor stopwatch leaves both layouts as they were.
void ExtraTimePopUpControllerController::Open() {
  GamePopupController::Open();
  const Handle<AppConfig>& config = Init::Instance()->Config;
  const int type = config ? config->DrawOneTouchLevelType : CanvasCellController::kNoLimit;
  if (waterSortBonusController) {
    SetActive(timeVariant, true);
    SetActive(heartVariant, false);
  } else if (type == CanvasCellController::kHearts) {
    SetActive(heartVariant, true);
    SetActive(timeVariant, false);
  } else if (type == CanvasCellController::kStopwatch) {
    SetActive(timeVariant, true);
    SetActive(heartVariant, false);
  }
}

// Each showing mounts a popup of its own, so each goes once it has closed.
void ExtraTimePopUpControllerController::Close() { CloseAndUnmountAfterClosing(); }

// Close only starts the shrinking and the unmount waits for the view's Duration, so ReturnToMap
// can still read the fields.
void ExtraTimePopUpControllerController::CloseClicked() {
  Close();
  ReturnToMap();
}

// The bonus level is destroyed before the map is shown; an ordinary level needs only the map.
void ExtraTimePopUpControllerController::ReturnToMap() {
  if (waterSortBonusController) {
    BonusLevelManager::Instance().DestroyActiveLevel(true);
  }
  GameManager::Instance()->ShowGameplayMap();
}

void ExtraTimePopUpControllerController::ShowRewardedFromExtraHeartPopUp() {
  ShowRewarded(kHeartFrom, kHeartClick, kHeartComplete, kHeartFailed);
}

// The ad placement is the same for both kinds of level; only the analytics names differ.
void ExtraTimePopUpControllerController::ShowRewardedFromExtraTimePopUp() {
  if (waterSortBonusController) {
    ShowRewarded(kTimeFrom, kWaterTimeClick, kWaterTimeComplete, kWaterTimeFailed);
  } else {
    ShowRewarded(kTimeFrom, kTimeClick, kTimeComplete, kTimeFailed);
  }
}

// Both callbacks outlive this call. They copy the event names as string views, so callers must
// pass text that lasts, as the constants above do, and they hold the popup by handle because it
// may be gone when the video ends.
void ExtraTimePopUpControllerController::ShowRewarded(std::string_view from, std::string_view clickEvent,
                                                      std::string_view completeEvent, std::string_view failedEvent) {
  const Handle<ExtraTimePopUpControllerController> self = this;
  // The click event goes out here together with the outcome, so a video that reports no outcome
  // sends neither. Both are sent even when the popup is gone.
  const auto succeeded = [self, clickEvent, completeEvent] {
    SendWithSnapShot(clickEvent);
    SendWithSnapShot(completeEvent);
    if (!self) return;
    if (self->cellController) self->cellController->ResetCellManager();
    if (self->waterSortBonusController) self->waterSortBonusController->ContinueGame(false);
    self->Close();
  };
  const auto failed = [self, clickEvent, failedEvent] {
    SendWithSnapShot(clickEvent);
    SendWithSnapShot(failedEvent);
    // With the popup gone its bonus handle can't be read, so only the map is shown.
    if (!self) return GameManager::Instance()->ShowGameplayMap();
    self->Close();
    self->ReturnToMap();
  };
  AdManager::Instance()->ShowRewardedVideo(std::string(from), succeeded, failed, std::string(from));
}

}  // namespace quorbit
