#pragma once

#include "engine/input/input_event.h"

namespace quorbit {

// The accelerometer of a phone that is moved by keys. It turns gradually, so a short press is a slight tilt, and
// comes back upright when they are let go.
class PretendPhone {
 public:
  struct Keys {
    bool left = false;
    bool right = false;
    bool upsideDown = false;
    bool faceUp = false;
    bool faceDown = false;
    bool shake = false;
  };

  // The reading after that much more time.
  Vec3 Advance(const Keys& keys, float seconds);

 private:
  float roll = 0;  // In degrees, like the next.
  float pitch = 0;
  float shakeSign = 1;
};

}  // namespace quorbit
