#pragma once

#include "platform/facebook.h"
#include "platform/local/local_vendor.h"

namespace quorbit {

// The service "facebook".
class LocalFacebook : public IFacebookSdk, LocalVendor {
 public:
  LocalFacebook() : LocalVendor("facebook") {}

  bool IsInitialized() const override { return initialized; }

  void Init(std::function<void()> done) override {
    Answer([this, done](bool ok) {
      initialized = ok;
      done();
    });
  }

  void ActivateApp() override { Record("activateApp"); }
  void SetAdvertiserTrackingEnabled(bool enabled) override { Record("setAdvertiserTracking", {{"enabled", enabled}}); }
  std::string AppId() const override { return "quorbit-local"; }

  void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                   const EventParameters& parameters) override {
    Details details = parameters.Entries();
    if (valueToSum) details["valueToSum"] = *valueToSum;
    Record(eventName, details);
  }

 private:
  bool initialized = false;
};

}  // namespace quorbit
