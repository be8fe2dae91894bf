#pragma once

#include <string>

namespace quorbit {

// The name under which the game knows the phone's language: "Turkish" for "tr", "PortugueseBrazil" for "pt", as the
// game's language files are named. A language that the game has no name for is "Unknown".
std::string SystemLanguage();

}  // namespace quorbit
