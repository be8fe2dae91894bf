/*
 * Keeps small popup parts in step with state held elsewhere. The reward amount listens to an event
 * of the game manager while enabled and then reads a stored value for the opened level. The
 * offline warning polls the connection on a countdown and destroys its popup when the connection
 * is back.
 */
#include "game/screens/popups/status_controls.h"

#include "engine/core/clock.h"
#include "engine/core/preferences.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/utilities/utility_extensions.h"

namespace quorbit {

void RewardButtonControls::Describe(Type<RewardButtonControls>& type) {
  type.Field("rewardAmount", &RewardButtonControls::rewardAmount);
}

void RewardButtonControls::OnEnable() {
  GameManager::RewardButtonEvent().Subscribe(this, &RewardButtonControls::ChangeRewardButtonStatus);
}

void RewardButtonControls::OnDisable() {
  GameManager::RewardButtonEvent().Unsubscribe(this, &RewardButtonControls::ChangeRewardButtonStatus);
}

void RewardButtonControls::ChangeRewardButtonStatus() {
  // The level number ends the key, so each level has its own entry: level 12 reads the prefix
  // followed by 12. A missing entry reads as 0, which shows the amount.
  const std::string key = std::string(AppConstants::PlayerPrefKeyRewardedLevel) +
                          std::to_string(ProfileManager::Instance()->User().OpenedLevel);
  if (rewardAmount) rewardAmount->SetActive(The<Preferences>().GetInt(key, 0) == 0);
}

void NoInternetPopUpControls::Describe(Type<NoInternetPopUpControls>& type) {
  type.Field("refreshInterval", &NoInternetPopUpControls::refreshInterval)
      .Field("popUpGO", &NoInternetPopUpControls::popUpGO)
      .Handler("OnCloseClicked", &NoInternetPopUpControls::OnCloseClicked);
}

void NoInternetPopUpControls::OnUpdate() {
  // The timer begins at 0, so the first update with time elapsed already checks. After a failed
  // check with an interval of 1 and frames of 0.25 seconds, the fourth update reaches exactly 0
  // and still waits, and the fifth checks.
  timer -= The<Clock>().DeltaTime();
  if (timer >= 0) return;
  if (UtilityExtensions::IsHaveInternetConnection()) {
    if (popUpGO) popUpGO->Destroy();
  } else {
    timer = refreshInterval;
  }
}

void NoInternetPopUpControls::OnCloseClicked() {
  // Asks afresh instead of waiting for the countdown, so a tap can close the warning before the
  // next check.
  if (UtilityExtensions::IsHaveInternetConnection() && popUpGO) popUpGO->Destroy();
}

void NotificationPermissionControls::Describe(Type<NotificationPermissionControls>& type) {
  type.Handler("OpenApplicationSettings", &NotificationPermissionControls::OpenApplicationSettings);
}

}  // namespace quorbit
