#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/ad_records.h"

namespace quorbit {

// Shows a second interstitial as soon as the first one closes, when the first came from one of the networks that
// remote settings list. From the first ad's display until the second ends or is given up, a black overlay covers the
// game, game time stands still and the sound is muted. Each step is reported to Firebase as a "doubleinters_" event.
//
// The ad manager owns one and arms it just before it shows an interstitial; everything after that is driven by the
// interstitial front's events. Whatever happens, the game never stays behind the overlay once the second ad has
// closed, failed or been given up.
class DoubleInterController {
 public:
  static constexpr std::string_view kOverlayTemplate = "ads/black-overlay";
  static constexpr std::string_view kTimeoutContext = "secondInterstitial";
  static constexpr std::string_view kSecondNotLoaded = "second_not_loaded";

  // Builds the overlay, inactive, kept across scenes.
  DoubleInterController();
  DoubleInterController(const DoubleInterController&) = delete;
  DoubleInterController& operator=(const DoubleInterController&) = delete;

  // The player's highest opened level has reached the remote minimum.
  static bool IsLevelEnough();
  // Seconds from the start to the end of the ad being measured.
  double Duration() const { return (_endTime - _startTime).TotalSeconds(); }

  // For the interstitial about to be shown: hooks the front when the ad's network is listed, and otherwise leaves
  // it a single interstitial. The record is the front's current one, and may be null.
  void PrepareSecondInterstitial(DateTime startTime, OrteliaGames::HalvaneModule::AdDTO::Ptr lastIntersData);
  // Shows the second ad if it has loaded, or gives up on it. Also what the wait after the first close ends in.
  void ShowSecondInterstitial();

  // With time and sound, or the overlay alone.
  void ExecuteBlackOverlay(bool on);
  void ToggleBlackOverlay(bool on);
  bool IsOverlayOn() const;

  // Leaves the front and the wait, and takes the overlay away, for an owner that is going.
  void Detach();

  // The placement of the current first interstitial, reused for the second.
  std::string InterTag;

 private:
  void OnFirstShown(const OrteliaGames::HalvaneModule::AdDTO::Ptr& shown);
  void OnFirstShowFailed();
  void OnFirstLoadFailed();
  void OnFirstClosed(bool);
  void OnBetween(bool);
  void OnSecondShowFailed();
  void OnSecondLoadFailed();
  void OnSecondClosed(bool);

  void HookFirst();
  void UnhookFirst();
  void UnhookSecond();
  // After the first ad failed: no second one comes.
  void GiveUpFirst(std::string_view eventName);

  void SendAdEvent(const std::string& name, const OrteliaGames::HalvaneModule::AdDTO::Ptr& ad, bool withDuration);
  static void SendReason(const std::string& name, const std::string& reason);
  // The front's current failure, or empty.
  static std::string ErrorReason();

  Handle<SceneObject> _blackOverlayCanvas;
  DateTime _startTime;
  DateTime _endTime;
  OrteliaGames::HalvaneModule::AdDTO::Ptr _lastIntersData;
  bool waitingForSecond = false;
};

}  // namespace quorbit
