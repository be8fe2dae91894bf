#pragma once

#include <string>

#include "engine/core/event.h"

namespace quorbit {

// The links by which the phone opens the application: The<DeepLinks>().
struct DeepLinks {
  std::string launchUrl;  // Empty after an ordinary launch.
  Event<const std::string&> activated;
};

}  // namespace quorbit
