#pragma once

#include <string_view>

#include "platform/event_parameters.h"

namespace quorbit {

// The game's own events go to the first Firebase or Adjust service that the analytics module has; without one,
// nowhere. The service looks the name up in the event table.
void SendToFirebase(std::string_view event, const EventParameters& parameters = {});
void SendToAdjust(std::string_view event);

}  // namespace quorbit
