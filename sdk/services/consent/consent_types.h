#pragma once

#include <map>
#include <string>

#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

// Both are stored as numbers.
enum class UserResponse { Unknown, Yes, No };
enum class Area { Safe, EuropeEconomicArea, California };

// Whether each consent template is granted, by its id.
using TemplateConsents = std::map<std::string, bool>;

}  // namespace quorbit::OrteliaGames::DataUsageConsent
