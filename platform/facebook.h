#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/event_parameters.h"

namespace quorbit {

// What the SDK needs of Facebook.
class IFacebookSdk {
 public:
  virtual ~IFacebookSdk() = default;

  virtual bool IsInitialized() const = 0;
  // `done` is called on the main thread, whether or not it worked.
  virtual void Init(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                           const EventParameters& parameters) = 0;
  virtual std::string AppId() const = 0;
};

}  // namespace quorbit
