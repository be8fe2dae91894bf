#pragma once

#include "engine/render/graphic.h"

namespace quorbit {

// An invisible rectangle that catches touches: a blocker, or a larger target for something small.
class TouchArea : public Graphic {
 public:
  static void Describe(Type<TouchArea>& type) { type.Base<Graphic>().Field("margin", &TouchArea::margin, Primary{}); }

  void Draw(Painter&) override {}
  bool Covers(Vec2 point) const override {
    const Rect rect = Owner().LocalRect();
    return Rect{rect.min - margin, rect.max + margin}.Contains(point);
  }

  Vec2 margin{0};  // How far it reaches beyond the object's rectangle.
};

}  // namespace quorbit
