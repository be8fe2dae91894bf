/*
 * Declares what an application calls to include the MAX service.
 */
#pragma once

#include "engine/scene/application.h"

namespace quorbit::OrteliaGames {

void RegisterApplovinTypes(TypeRegistry& types);
void AddApplovinLoadHooks(Application& application);

}  // namespace quorbit::OrteliaGames
