/*
 * Declares the two entry points that connect analytics to application start-up.
 */
#pragma once

#include "engine/scene/application.h"

namespace quorbit::OrteliaGames {

void RegisterAnalyticsTypes(TypeRegistry& types);
void AddAnalyticsLoadHooks(Application& application);

}  // namespace quorbit::OrteliaGames
