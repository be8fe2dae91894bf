/*
 * Connects the services to the application: one function registers their data types for
 * reflection, the other queues each module's Inject for one of two load phases.
 */
#include "sdk/services/services_hooks.h"

#include "sdk/services/bridges/bridges.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/game_config.h"
#include "sdk/services/player/game_initialize_manager.h"
#include "sdk/services/remote/primora.h"
#include "sdk/services/remote/remote_config_services.h"

namespace quorbit::OrteliaGames {

using namespace DuskelModule;
using namespace OrbiskModule;
using namespace PrimoraModule;

void RegisterServiceTypes(TypeRegistry& types) {
  types.Add<GameUtilities::GameConfig, GameUtilities::GameInitializeManager>();
  types.Add<DuskelConfig, Item, InventoryPayload>();
  types.Add<OrbiskConfig, FirebaseRemoteConfigServiceConfig, PrimoraConfig, DebugRegistry, AdmostConfig>();
}

void AddServiceLoadHooks(Application& application) {
  // The remote settings providers are hooked before the first scene, the bridges only after it.
  // The providers allow for that by waiting with WhenReady.
  for (const auto hook :
       {&Primora::Inject, &Duskel::Inject, &FirebaseRemoteConfigService::Inject, &AdmostRemoteConfigService::Inject}) {
    application.AddLoadHook(LoadPhase::BeforeFirstScene, hook);
  }
  // The braced list deduces a single pointer type, so every Inject in it needs the same signature.
  for (const auto hook : {&OGFirebaseBridge::Inject, &OGAdmostBridge::Inject, &OGFacebookBridge::Inject,
                          &OGEngineBridge::Inject, &Orbisk::Inject}) {
    application.AddLoadHook(LoadPhase::AfterFirstScene, hook);
  }
}

}  // namespace quorbit::OrteliaGames
