#pragma once

#include "engine/scene/component.h"

namespace quorbit {

// Whatever on the level map answers a tap: a level button, the mascot, an arrow. Map objects are world objects with a
// 2D collider, not controls; the map camera finds the collider under a tap and calls OnClick on the one it carries.
class MapButtonClickManager : public Component {
 public:
  static void Describe(Type<MapButtonClickManager>& /*type*/) {}

  virtual void OnClick() {}
};

}  // namespace quorbit
