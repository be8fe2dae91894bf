#pragma once

#include "engine/core/event.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline Toolery {

// An engine event whose raiser hears of failures: a subscriber that throws ends the raise.
template <class... Data>
class GameEvent : public Event<Data...> {
 public:
  void Raise(Data... data) { this->RaiseUnguarded(data...); }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
