#pragma once

#include "engine/render/graphic.h"

namespace quorbit {

// A rounded rectangle or an ellipse in its tint, with smooth edges at any size and angle. It needs no texture.
class Panel : public Graphic {
 public:
  static void Describe(Type<Panel>& type);

  void Draw(Painter& painter) override;
  // Only the face: what stands in the panel shows on its face, never on its lip.
  void DrawMask(Painter& painter) override;
  bool Covers(Vec2 point) const override;

  // Of the corners. More than fits makes a pill or a circle.
  float radius = 0;
  bool ellipse = false;

  // The height of a darker edge below the face, inside the rectangle, which makes the panel look raised.
  float lip = 0;
  std::optional<Color> lipColor;  // A shade of the tint, when not given.

  // The width of a line just inside the face's edge.
  float outline = 0;
  Color outlineColor;

 private:
  Vec2 RadiiIn(const Rect& rect) const;
  void DrawShape(Painter& painter, bool faceOnly);
};

}  // namespace quorbit
