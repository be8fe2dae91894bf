#pragma once

#include "engine/scene/application.h"

namespace quorbit::OrteliaGames {

// Of the inventory, player data, remote settings and the vendor bridges.
void RegisterServiceTypes(TypeRegistry& types);
void AddServiceLoadHooks(Application& application);

}  // namespace quorbit::OrteliaGames
