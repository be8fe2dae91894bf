#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Turns its object, while the finger or the mouse is down, so that its right side points away from the pointer.
class LookAtClick : public Component {
 protected:
  void OnUpdate() override;
};

}  // namespace quorbit
