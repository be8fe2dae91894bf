#pragma once

#include "platform/adjust.h"
#include "platform/local/local_vendor.h"

namespace quorbit {

// The service "adjust".
class LocalAdjust : public IAdjustSdk, LocalVendor {
 public:
  LocalAdjust() : LocalVendor("adjust") {}

  void GetAdid(std::function<void(const std::string&)> done) override {
    Answer([done](bool ok) {
      if (ok) done("adid-" + The<Device>().deviceId);
    });
  }
};

}  // namespace quorbit
