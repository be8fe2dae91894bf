/*
 * Makes the MAX service's config type known to reflection, and has the service's Inject run before
 * the first scene loads.
 */
#include "sdk/ads/applovin/applovin_hooks.h"

#include "sdk/ads/applovin/applovin_mediation_service.h"

namespace quorbit::OrteliaGames {

using namespace HalvaneModule::Services::Applovin;

void RegisterApplovinTypes(TypeRegistry& types) { types.Add<ApplovinMediationServiceConfig>(); }

void AddApplovinLoadHooks(Application& application) {
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &ApplovinMediationService::Inject);
}

}  // namespace quorbit::OrteliaGames
