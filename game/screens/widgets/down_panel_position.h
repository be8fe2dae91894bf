#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Pins the game screen's bottom panel at a fixed height below its parent's middle, when it starts and again every
// second, in case a banner or a safe area has moved it.
class DownPanelPosition : public Component {
 public:
  static constexpr Vec2 kPinned{0, -1125};
  static constexpr float kInterval = 1;

  static void Describe(Type<DownPanelPosition>& type);

  void SetPosition();

 protected:
  void OnStart() override;

 private:
  Task KeepPinned();
};

}  // namespace quorbit
