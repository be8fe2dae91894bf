/*
 * Connects analytics to the start of the application: it registers the configuration and level
 * asset types, and adds the hooks that inject the services before the first scene. It also
 * provides the telemetry channel that passes start-up events on to Firebase.
 */
#include "sdk/analytics/analytics_hooks.h"

#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/admost_analytics_service.h"
#include "sdk/analytics/engine_analytics_service.h"
#include "sdk/analytics/facebook_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/game_analytics_service.h"
#include "sdk/analytics/levels/level_base.h"
#include "sdk/framework/telemetry/sentrel.h"
#include "sdk/services/bridges/bridges.h"

namespace quorbit::OrteliaGames {
namespace {

using namespace KestruneModule;
using SentrelModule::ITelemetryChannel;

// Start-up telemetry goes to Firebase, once its bridge is up.
class FirebaseTelemetry : public ITelemetryChannel {
 public:
  static void Inject() { Runtime::Current().Provide<ITelemetryChannel, FirebaseTelemetry>(); }

  // Takes the parameters as a function, so they are built only when the bridge is up and there is
  // a Firebase service. Without a service the event is dropped silently. Name and function are
  // copied into the callback, since it may run after this call has returned.
  void Send(std::string eventName, std::function<Parameters()> parameters) override {
    OGFirebaseBridge::Instance().WhenInitialized([eventName, parameters] {
      if (auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>())
        firebase->SendCustom(eventName, parameters());
    });
  }
};

}  // namespace

void RegisterAnalyticsTypes(TypeRegistry& types) {
  types.Add<KestruneConfig, AdjustAnalyticsServiceConfig>();
  types.Add<GameUtilities::LevelBehaviourBase, GameUtilities::AssetLevelBaseSO, GameUtilities::SceneLevelBaseSO>();
}

void AddAnalyticsLoadHooks(Application& application) {
  // The module comes last, so that it has its services if it starts itself.
  for (const auto hook :
       {&AdjustAnalyticsService::Inject, &AdmostAnalyticsService::Inject, &FacebookAnalyticsService::Inject,
        &FirebaseAnalyticsService::Inject, &EngineAnalyticsService::Inject,
        &GameAnalytics::NullGameAnalyticsService::Inject, &FirebaseTelemetry::Inject, &Kestrune::Inject}) {
    // The hooks share one phase, so only the order of these calls sets them apart.
    application.AddLoadHook(LoadPhase::BeforeFirstScene, hook);
  }
}

}  // namespace quorbit::OrteliaGames
