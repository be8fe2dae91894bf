#pragma once

#include "engine/scene/application.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames {

void RegisterFrameworkTypes(TypeRegistry& types);
void AddFrameworkLoadHooks(Application& application);

// Add this after the hooks of all packages: telemetry that starts itself tracks those that have loaded by then.
void AddTelemetryLoadHook(Application& application);

}  // namespace quorbit::OrteliaGames
