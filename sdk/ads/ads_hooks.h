#pragma once

#include "engine/scene/application.h"

namespace quorbit::OrteliaGames {

void RegisterAdsTypes(TypeRegistry& types);
// Add the mediation service's hook first, so that the module has its service if it starts itself.
void AddAdsLoadHooks(Application& application);

}  // namespace quorbit::OrteliaGames
