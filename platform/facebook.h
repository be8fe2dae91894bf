#pragma once

#include <functional>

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
};

}  // namespace quorbit
