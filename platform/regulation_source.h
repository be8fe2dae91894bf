#pragma once

#include <string>

#include "engine/core/future.h"

namespace quorbit {

// Tells which privacy law applies to the player when the deployment names no endpoint to ask.
class IRegulationSource {
 public:
  virtual ~IRegulationSource() = default;

  // The JSON that an endpoint would send.
  virtual Future<std::string> Fetch() = 0;
};

}  // namespace quorbit
