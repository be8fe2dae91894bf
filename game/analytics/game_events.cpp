/*
 * Hands the game's event names to the Firebase or Adjust service that Kestrune returns, looking it
 * up anew for each event, so a service registered later is picked up by the next call.
 */
#include "game/analytics/game_events.h"

#include <string>

#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"

namespace quorbit {

using namespace OrteliaGames::KestruneModule;

void SendToFirebase(std::string_view event, const EventParameters& parameters) {
  if (auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>())
    firebase->SendCustom(std::string(event), parameters);
}

void SendToAdjust(std::string_view event) {
  if (auto* adjust = Kestrune::Service<IAdjustAnalyticsService>()) adjust->SendCustom(std::string(event));
}

}  // namespace quorbit
