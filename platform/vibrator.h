#pragma once

namespace quorbit {

// The phone's vibration motor.
class IVibrator {
 public:
  virtual ~IVibrator() = default;

  // A strength from 1 to 255.
  virtual void Vibrate(int strength, int milliseconds) = 0;
};

}  // namespace quorbit
