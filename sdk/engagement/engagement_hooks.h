#pragma once

#include "engine/scene/application.h"

namespace quorbit::OrteliaGames {

// Of notifications and the rating prompt.
void RegisterEngagementTypes(TypeRegistry& types);
void AddEngagementLoadHooks(Application& application);

}  // namespace quorbit::OrteliaGames
