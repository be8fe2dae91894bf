#pragma once

#include "engine/scene/application.h"

namespace quorbit {

// Everything of the game that content files and stores may name, and what starts with the application.
void RegisterGameTypes(TypeRegistry& types);
void AddGameLoadHooks(Application& application);

}  // namespace quorbit
