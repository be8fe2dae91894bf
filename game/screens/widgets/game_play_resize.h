#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Scales the level area for the shape of the screen, once when it starts: a little less on screens longer than the
// one the levels were laid out for, a little more on shorter ones.
class GamePlayResize : public Component {
 public:
  static void Describe(Type<GamePlayResize>& type);

  // The scale for a screen of that height over its width.
  static float ScaleFor(float heightOverWidth);

  float sizeRatio = 0;  // The screen's height over its width, as it was at the start.
  float defaultRatio = 2.1642f;

 protected:
  void OnStart() override;
};

}  // namespace quorbit
