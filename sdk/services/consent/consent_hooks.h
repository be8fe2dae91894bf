#pragma once

#include "engine/scene/application.h"

// For the consent module and the privacy policy.
namespace quorbit::OrteliaGames {

void RegisterConsentTypes(TypeRegistry& types);
void AddConsentLoadHooks(Application& application);

}  // namespace quorbit::OrteliaGames
