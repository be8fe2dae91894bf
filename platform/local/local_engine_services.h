#pragma once

#include "platform/engine_services.h"
#include "platform/local/local_vendor.h"

namespace quorbit {

// The service "engine".
class LocalEngineServices : public IEngineServices, LocalVendor {
 public:
  LocalEngineServices() : LocalVendor("engine") {}

  Future<> InitializeAsync(const std::string& environmentName) override {
    Record("initialize", {{"environment", environmentName}});
    state = ServicesState::Initializing;
    const Promise<> promise;
    Answer([this, promise](bool ok) {
      state = ok ? ServicesState::Initialized : ServicesState::Uninitialized;
      ok ? promise.Resolve() : promise.Reject(Error("The services cannot be reached."));
    });
    return promise.GetFuture();
  }

  ServicesState State() const override { return state; }
  void SetExternalUserId(const std::string& id) override { Record("setExternalUserId", {{"id", id}}); }

  // Absent parameters are written as null.
  void CustomEvent(const std::string& eventName, const EventParameters& parameters) override {
    RecordNode(eventName, parameters.IsPresent() ? ToNode(parameters.Entries()) : Node());
  }

  void StandardEvent(const std::string& eventName, const EventParameters& values,
                     const EventParameters& eventData) override {
    Details details = values.Entries();
    for (const auto& [key, value] : eventData) details[key] = value;
    Record(eventName, details);
  }

 private:
  ServicesState state = ServicesState::Uninitialized;
};

}  // namespace quorbit
