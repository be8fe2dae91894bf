/*
 * Registers the ad module's two config types with reflection, and has the module's Inject run
 * before the first scene loads.
 */
#include "sdk/ads/ads_hooks.h"

#include "sdk/ads/dummy/dummy_mediation_service_config.h"
#include "sdk/ads/halvane.h"

namespace quorbit::OrteliaGames {

using namespace HalvaneModule;

void RegisterAdsTypes(TypeRegistry& types) { types.Add<HalvaneConfig, Services::Dummy::DummyMediationServiceConfig>(); }

void AddAdsLoadHooks(Application& application) {
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &Halvane::Inject);
}

}  // namespace quorbit::OrteliaGames
