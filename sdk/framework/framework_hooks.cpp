/*
 * Connects the framework to the engine's start-up by registering its types and queueing its start
 * functions on three load phases, from the earliest to the one after the first scene. Telemetry
 * takes part twice: PreInitialize goes in with the framework's own hooks, while Inject has a
 * separate function so that the caller can choose when to add it.
 */
#include "sdk/framework/framework_hooks.h"

#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/framework/managers/internet_connection_manager.h"
#include "sdk/framework/managers/pause_state_manager.h"
#include "sdk/framework/popups/animated_view.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/framework/popups/lerp_view.h"
#include "sdk/framework/telemetry/sentrel.h"
#include "sdk/framework/utilities/date_time_utility.h"

namespace quorbit::OrteliaGames {

using SentrelModule::Sentrel;

void RegisterFrameworkTypes(TypeRegistry& types) {
  types.Add<LoggerConfig, SentrelModule::SentrelConfig, Basalto>();
  // Empty angle brackets pick a template's default arguments; an instantiation with other
  // arguments would need its own entry.
  types.Add<EmptyView, FadedView<>, ScaledView<>, CurveFadeView<>, CurveScaleView<>, AnimatedView<>, OpenBehaviour,
            CloseBehaviour>();
}

void AddFrameworkLoadHooks(Application& application) {
  application.AddLoadHook(LoadPhase::Earliest, &Sentrel::PreInitialize);
  application.AddLoadHook(LoadPhase::Earliest, &DateTimeUtility::Start);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &GlobalEventsManager::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &InternetConnectionManager::Inject);
  application.AddLoadHook(LoadPhase::AfterFirstScene, &PauseStateManager::Inject);
}

void AddTelemetryLoadHook(Application& application) {
  application.AddLoadHook(LoadPhase::AfterFirstScene, &Sentrel::Inject);
}

}  // namespace quorbit::OrteliaGames
