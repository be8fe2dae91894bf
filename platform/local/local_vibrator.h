#pragma once

#include "platform/local/local_vendor.h"
#include "platform/vibrator.h"

namespace quorbit {

// Notes each buzz in the journal, as the service "vibration".
class LocalVibrator : public IVibrator, LocalVendor {
 public:
  LocalVibrator() : LocalVendor("vibration") {}

  void Vibrate(int strength, int milliseconds) override {
    Record("vibrate", {{"strength", strength}, {"milliseconds", milliseconds}});
  }
};

}  // namespace quorbit
