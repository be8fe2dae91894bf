#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// The base of whatever is drawn. Parents are drawn before their children, and components in their order. The
// renderer asks every frame and notices for itself when nothing has changed, so fields can simply be written.
class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type) {
    type.Field("tint", &Graphic::tint).Field("touchable", &Graphic::touchable);
  }
  Graphic() : Component(DrawRole::Graphic) {}

  virtual void Draw(Painter& painter) = 0;
  // Draws the shape that a mask on its object cuts the children to: by default, all that it draws.
  virtual void DrawMask(Painter& painter) { Draw(painter); }

  // Whether a touch at a point of the object's space lands on it.
  virtual bool Covers(Vec2 point) const { return Owner().LocalRect().Contains(point); }

  // The size it would like in a layout, when it is given that width or may choose its own.
  virtual Vec2 PreferredSize(std::optional<float> /*width*/) { return Vec2(0); }

  Color tint;
  // A graphic that is not touchable lets touches through to what lies under it.
  bool touchable = true;
};

}  // namespace quorbit
