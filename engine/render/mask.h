#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Cuts the object's children, and touches on them, to its rectangle. It costs no draw call.
class RectMask : public Component {
 public:
  static void Describe(Type<RectMask>& type) { type.Field("inset", &RectMask::inset, Primary{}); }
  RectMask() : Component(DrawRole::RectMask) {}

  Insets inset;
};

// Cuts the object's children to the shape of its first graphic, as softly as that graphic's edge and whatever its
// tint. Touches reach them where the graphic covers. It costs about three draw calls.
class Mask : public Component {
 public:
  static void Describe(Type<Mask>& type) { type.Field("showGraphic", &Mask::showGraphic, Primary{}); }
  Mask() : Component(DrawRole::Mask) {}

  bool showGraphic = true;
};

}  // namespace quorbit
