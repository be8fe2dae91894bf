/*
 * Runs the two ads as a chain driven by the front's events. Arming hooks the first stage; the
 * first close goes to OnFirstClosed, which reports the impression, then to OnBetween, which hooks
 * the second stage and either shows the next ad at once or starts a timeout that ends in
 * ShowSecondInterstitial. Both ads share one start time, end time and ad record, so the first
 * impression has to be sent before ShowSecondInterstitial overwrites them. Paths that end the
 * second stage unhook it and lift the overlay.
 */
#include "game/ads/double_inter_controller.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/flow/game_manager.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/init.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/framework/managers/timeout_manager.h"
#include "sdk/framework/utilities/date_time_utility.h"

namespace quorbit {
namespace {

using OrteliaGames::HalvaneModule::AdDTO;
using OrteliaGames::HalvaneModule::Halvane;
using OrteliaGames::HalvaneModule::InterstitialAd;
using OrteliaGames::KestruneModule::IFirebaseAnalyticsService;
using OrteliaGames::KestruneModule::Kestrune;
using OrteliaGames::Toolery::DateTimeUtility;
using OrteliaGames::Toolery::TimeoutManager;

constexpr float kFrozen = 0;
constexpr float kRunning = 1;

InterstitialAd& Front() { return Halvane::Interstitial(); }

DateTime Now() { return DateTimeUtility::UtcNow(); }

// The subscription test makes hooking repeatable: arming twice still leaves one subscription per
// handler, so one close cannot run OnBetween twice and start two second ads.
void Hook(auto& event, DoubleInterController* owner, auto method) {
  if (!event.IsSubscribed(owner, method)) event.Subscribe(owner, method);
}

}  // namespace

DoubleInterController::DoubleInterController() {
  SceneObject& overlay = The<Resources>().Spawn(kOverlayTemplate);
  overlay.KeepAcrossScenes();
  overlay.SetActive(false);
  _blackOverlayCanvas = &overlay;
}

// With a minimum of 10, level 10 passes and level 9 does not. PrepareSecondInterstitial does not
// check this itself.
bool DoubleInterController::IsLevelEnough() {
  return GameManager::User().OpenedLevel >= Init::RemoteConfigAdmost().minimumDoubleIntersLevel;
}

// The start time and record are stored before the checks, but an early return adds no hooks. With
// a list of "A" and "B", a record from "C" stops at the warning, and so does a null record or an
// empty source.
void DoubleInterController::PrepareSecondInterstitial(DateTime startTime, AdDTO::Ptr lastIntersData) {
  _startTime = startTime;
  _lastIntersData = std::move(lastIntersData);
  if (!_lastIntersData) return LogWarning("Halvane Data is null");
  if (_lastIntersData->Source.empty()) return LogWarning("Halvane Data Source is null");

  const std::vector<std::string>& networks = Init::RemoteConfigFirebase().doubleInterstitialNetworks;
  if (std::ranges::find(networks, _lastIntersData->Source) == networks.end()) {
    return LogWarning("[DoubleInterController] {0} is not in networks list. Disabled double interstitial.",
                      _lastIntersData->Source);
  }
  HookFirst();
}

void DoubleInterController::HookFirst() {
  InterstitialAd& front = Front();
  Hook(front.Shown, this, &DoubleInterController::OnFirstShown);
  Hook(front.FailedToShow, this, &DoubleInterController::OnFirstShowFailed);
  Hook(front.FailedToLoad, this, &DoubleInterController::OnFirstLoadFailed);
  // The front's earlier listeners, the game flow's among them, hear the first close before these two.
  Hook(front.Closed, this, &DoubleInterController::OnFirstClosed);
  Hook(front.Closed, this, &DoubleInterController::OnBetween);
}

// OnBetween is left hooked here: OnFirstClosed calls this during the very close that OnBetween
// still has to hear. GiveUpFirst and Detach, which want no second ad, remove it themselves.
void DoubleInterController::UnhookFirst() {
  InterstitialAd& front = Front();
  front.Shown.Unsubscribe(this, &DoubleInterController::OnFirstShown);
  front.FailedToShow.Unsubscribe(this, &DoubleInterController::OnFirstShowFailed);
  front.FailedToLoad.Unsubscribe(this, &DoubleInterController::OnFirstLoadFailed);
  front.Closed.Unsubscribe(this, &DoubleInterController::OnFirstClosed);
}

void DoubleInterController::UnhookSecond() {
  InterstitialAd& front = Front();
  front.FailedToShow.Unsubscribe(this, &DoubleInterController::OnSecondShowFailed);
  front.FailedToLoad.Unsubscribe(this, &DoubleInterController::OnSecondLoadFailed);
  front.Closed.Unsubscribe(this, &DoubleInterController::OnSecondClosed);
}

// The event carries the record stored at arming; `shown` serves only the log and may be null.
void DoubleInterController::OnFirstShown(const AdDTO::Ptr& shown) {
  if (shown) {
    LogInfo("[DoubleInterController] First interstitial shown. Ad Data: {0} {1} from {2}, eCPM {3}", shown->Format,
            shown->Id, shown->Source, shown->Ecpm);
  } else {
    LogInfo("[DoubleInterController] First interstitial shown. Ad Data: none");
  }
  ExecuteBlackOverlay(true);
  SendAdEvent("doubleinters_firstrequest", _lastIntersData, false);
}

void DoubleInterController::OnFirstShowFailed() { GiveUpFirst("doubleinters_firstshowfail"); }

void DoubleInterController::OnFirstLoadFailed() {
  GiveUpFirst("doubleinters_firstloadfail");
  LogInfo("doubleinters_firstloadfail Sended");
}

void DoubleInterController::GiveUpFirst(std::string_view eventName) {
  const std::string reason = ErrorReason();
  LogError("[DoubleInterController] First interstitial failed. Reason: {0}", reason);
  ExecuteBlackOverlay(false);
  UnhookFirst();
  // Left on the front, it would start a second ad, without the overlay, at the next close of any interstitial.
  Front().Closed.Unsubscribe(this, &DoubleInterController::OnBetween);
  SendReason(std::string(eventName), reason);
}

// Must run before OnBetween, which can go straight into the second show and reset both times. An
// ad armed at 12:00:00 and closed at 12:00:20 reports a duration of 20.
void DoubleInterController::OnFirstClosed(bool) {
  UnhookFirst();
  _endTime = Now();
  SendAdEvent("doubleinters_firstimpression", _lastIntersData, true);
}

// The failure hooks go on before the load check because a loaded ad is shown from inside this
// call. Removing itself keeps the second ad's close from starting a third.
void DoubleInterController::OnBetween(bool) {
  InterstitialAd& front = Front();
  Hook(front.FailedToShow, this, &DoubleInterController::OnSecondShowFailed);
  Hook(front.FailedToLoad, this, &DoubleInterController::OnSecondLoadFailed);
  front.Closed.Unsubscribe(this, &DoubleInterController::OnBetween);
  if (front.IsLoaded()) return ShowSecondInterstitial();

  // Real time, which the frozen game time does not stop. The call comes once, after the whole wait.
  Handle<TimeoutManager> timeouts = TimeoutManager::Instance();
  timeouts->CreateContext(kTimeoutContext, Init::RemoteConfigAdmost().doubleIntersTimeoutDuration);
  timeouts->StartListeningForTimeout(kTimeoutContext, this, &DoubleInterController::ShowSecondInterstitial);
  // Tells Detach that there is a listener to withdraw; ShowSecondInterstitial clears it when the
  // wait ends.
  waitingForSecond = true;
}

// Reached directly from OnBetween when an ad is loaded, otherwise from the timeout, when loading
// may still not have finished.
void DoubleInterController::ShowSecondInterstitial() {
  waitingForSecond = false;
  InterstitialAd& front = Front();
  // Fetched again so that the second request and impression report this ad's network and eCPM
  // instead of the first one's.
  _lastIntersData = front.Data();
  SendAdEvent("doubleinters_secondrequest", _lastIntersData, false);
  // No second ad comes after this point, so the failure hooks are removed and the overlay is
  // lifted here; no later event would do it.
  if (!front.IsLoaded()) {
    UnhookSecond();
    SendReason("doubleinters_secondloadfail", std::string(kSecondNotLoaded));
    return ExecuteBlackOverlay(false);
  }
  // A show that the front turns down raises nothing, and would leave the game behind the overlay.
  if (front.RefusesShow()) return OnSecondShowFailed();

  // The module's own cap would refuse an ad so soon after the first.
  front.SetNextShowTime(Now());
  // Starts a new measurement: until the close moves the end time, Duration() is 0, not the first
  // ad's length.
  _startTime = _endTime = Now();
  // Hooked only now, so that a close during the wait is not taken for the second ad's.
  Hook(front.Closed, this, &DoubleInterController::OnSecondClosed);
  front.Show(InterTag);
}

void DoubleInterController::OnSecondClosed(bool) {
  UnhookSecond();
  ExecuteBlackOverlay(false);
  _endTime = Now();
  SendAdEvent("doubleinters_secondimpression", _lastIntersData, true);
}

// Runs as the front's failure handler and also directly when the front refuses the show. In the
// direct case OnSecondClosed is not hooked yet, and the reason is empty if the front holds no
// error.
void DoubleInterController::OnSecondShowFailed() {
  const std::string reason = ErrorReason();
  LogError("[DoubleInterController] Second interstitial show failed. Reason: {0}", reason);
  ExecuteBlackOverlay(false);
  UnhookSecond();
  SendReason("doubleinters_secondshowfail", reason);
}

void DoubleInterController::OnSecondLoadFailed() {
  // A retry of the front during the wait. The wait still ends in ShowSecondInterstitial, which needs the other hooks
  // to take the overlay away whatever the second ad then does.
  const std::string reason = ErrorReason();
  LogError("[DoubleInterController] Second interstitial load failed. Reason: {0}", reason);
  Front().FailedToLoad.Unsubscribe(this, &DoubleInterController::OnSecondLoadFailed);
  SendReason("doubleinters_secondloadfail", reason);
}

// Sets fixed states instead of flipping them, so the failure and close paths can call it without
// knowing whether the overlay is up. Switching off sets the time scale to 1, not to an earlier
// value.
void DoubleInterController::ExecuteBlackOverlay(bool on) {
  ToggleBlackOverlay(on);
  The<Clock>().SetTimeScale(on ? kFrozen : kRunning);
  AudioManager& audio = *AudioManager::Instance();
  audio.Initialize();
  // The mute flags, not the volumes, which belong to the player's sound settings.
  audio.sfxPlayer->mute = on;
  audio.bgmPlayer->mute = on;
  if (on) {
    Halvane::Banner().Hide();
  } else {
    Halvane::Banner().Show({});
  }
}

void DoubleInterController::ToggleBlackOverlay(bool on) {
  if (_blackOverlayCanvas) _blackOverlayCanvas->SetActive(on);
}

bool DoubleInterController::IsOverlayOn() const {
  return _blackOverlayCanvas && _blackOverlayCanvas->IsActiveInHierarchy();
}

void DoubleInterController::Detach() {
  UnhookFirst();
  UnhookSecond();
  Front().Closed.Unsubscribe(this, &DoubleInterController::OnBetween);
  // The exchange clears the flag as it reads it, so a second Detach does not withdraw the listener
  // again. The handle is tested because no manager may be left at teardown.
  if (std::exchange(waitingForSecond, false)) {
    if (Handle<TimeoutManager> timeouts = TimeoutManager::Instance()) {
      timeouts->StopListeningForTimeout(kTimeoutContext, this, &DoubleInterController::ShowSecondInterstitial);
    }
  }
  // The overlay is kept across scenes, so a scene change would not remove it.
  if (_blackOverlayCanvas) _blackOverlayCanvas->Destroy();
}

// A null record still sends the event, with an empty network and an eCPM of 0. Only impressions
// carry a duration, as a request has no end time yet. Without a Firebase service nothing is sent.
void DoubleInterController::SendAdEvent(const std::string& name, const AdDTO::Ptr& ad, bool withDuration) {
  EventParameters parameters{{"network", ad ? ad->Source : std::string()}, {"ecpm", ad ? ad->Ecpm : 0.0}};
  if (withDuration) parameters["duration"] = Duration();
  if (auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>()) firebase->SendCustom(name, parameters);
}

void DoubleInterController::SendReason(const std::string& name, const std::string& reason) {
  if (auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>()) firebase->SendCustom(name, {{"reason", reason}});
}

std::string DoubleInterController::ErrorReason() {
  const auto error = Front().ErrorData();
  return error ? error->Reason : std::string();
}

}  // namespace quorbit
