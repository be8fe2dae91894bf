#pragma once

#include <functional>
#include <string>

namespace quorbit {

// What the SDK needs of Adjust.
class IAdjustSdk {
 public:
  virtual ~IAdjustSdk() = default;

  // Answers on the main thread, once Adjust knows the device.
  virtual void GetAdid(std::function<void(const std::string& id)> done) = 0;
};

}  // namespace quorbit
