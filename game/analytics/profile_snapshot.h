#pragma once

#include <map>
#include <string>

#include "engine/core/value.h"
#include "platform/event_parameters.h"

namespace quorbit {

class GameManager;

// The profile that the game attaches to its events: the active level and question, and the owned quantities of the
// player's items, as texts, with the seconds played in the level when asked. It clears and refills the game's one
// shared map and returns it, so what a caller adds lasts until the next request.
std::map<std::string, Value>& FillProfileSnapShot(GameManager& game, bool withPlaytime);

// The map as the parameters of one event.
EventParameters ToEventParameters(const std::map<std::string, Value>& snapShot);

}  // namespace quorbit
