#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace quorbit {

// Coloured triangles in the object's space, multiplied by the tint.
class Mesh : public Graphic {
 public:
  static void Describe(Type<Mesh>& type);

  void Draw(Painter& painter) override;
  bool Covers(Vec2 point) const override;

  std::vector<Vec2> points;
  std::vector<Color> colors;   // One for each point. Points beyond the list are white.
  std::vector<int> triangles;  // Three points each. With none, the points are the corners of a convex polygon.

 private:
  std::vector<std::uint16_t> Indices() const;
};

}  // namespace quorbit
