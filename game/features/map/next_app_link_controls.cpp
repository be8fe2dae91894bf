/*
 * Runs a map sign that links to another game. At start it hides the sign's side parts, sets its
 * icon and reports the first showing, which a stored flag keeps from being repeated at later
 * starts. A tap opens the store page and reports each time, without looking at the flag.
 */
#include "game/features/map/next_app_link_controls.h"

#include "engine/core/preferences.h"
#include "engine/core/scheduler.h"
#include "game/startup/app_constants.h"
#include "game/startup/utilities/utility_extensions.h"
#include "platform/browser.h"

namespace quorbit {

void NextAppLinkControls::Describe(Type<NextAppLinkControls>& type) {
  type.Base<MapButtonClickManager>()
      .Field("appIconNoggora", &NextAppLinkControls::appIconNoggora)
      .Field("appButton", &NextAppLinkControls::appButton)
      .Field("left", &NextAppLinkControls::left)
      .Field("text", &NextAppLinkControls::text)
      .Field("right", &NextAppLinkControls::right);
}

void NextAppLinkControls::OnStart() {
  for (const Handle<SceneObject>& part : {left, text, right}) {
    if (part) part->SetActive(false);
  }
  if (appButton) appButton->art = appIconNoggora;
  Preferences& preferences = The<Preferences>();
  // A missing key reads as 0, which means that no showing has been recorded on this installation.
  if (preferences.GetInt(AppConstants::PlayerPrefKeyImpressionTrack, 0) != 0) return;
  ReportImpression();
  preferences.SetInt(AppConstants::PlayerPrefKeyImpressionTrack, 1);
}

void NextAppLinkControls::OnClick() {
  // An empty store link opens nothing, but the tap is still reported.
  if (const std::string store = AppConstants::PlayStoreNoggora(); !store.empty()) The<IBrowser>().OpenUrl(store);
  ReportImpression();
}

// A link that the deployment leaves empty is not asked for at all.
void NextAppLinkControls::ReportImpression() {
  const std::string impression = AppConstants::PlayStoreNoggoraImpression();
  if (!impression.empty()) The<Scheduler>().Start(UtilityExtensions::GetRequest(impression));
}

}  // namespace quorbit
