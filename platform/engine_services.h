#pragma once

#include <string>

#include "engine/core/future.h"

namespace quorbit {

// What the SDK needs of the engine vendor's game services.
class IEngineServices {
 public:
  enum class ServicesState { Uninitialized, Initializing, Initialized };

  virtual ~IEngineServices() = default;

  virtual Future<> InitializeAsync(const std::string& environmentName) = 0;
  virtual ServicesState State() const = 0;
  virtual void SetExternalUserId(const std::string& id) = 0;
};

}  // namespace quorbit
