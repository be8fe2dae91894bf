#pragma once

#include <string>

#include "engine/core/future.h"
#include "platform/event_parameters.h"

namespace quorbit {

// What the SDK needs of the engine vendor's game services.
class IEngineServices {
 public:
  enum class ServicesState { Uninitialized, Initializing, Initialized };

  virtual ~IEngineServices() = default;

  virtual Future<> InitializeAsync(const std::string& environmentName) = 0;
  virtual ServicesState State() const = 0;
  virtual void SetExternalUserId(const std::string& id) = 0;

  // Its analytics. A standard event has values of its own, beside the caller's data.
  virtual void CustomEvent(const std::string& eventName, const EventParameters& parameters) = 0;
  virtual void StandardEvent(const std::string& eventName, const EventParameters& values,
                             const EventParameters& eventData) = 0;
};

}  // namespace quorbit
