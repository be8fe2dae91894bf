/*
 * Draws coloured triangles and tests points against them. Draw and Covers both take their corners
 * from Indices, so touches follow what is drawn, whether the triangles are listed or fanned from
 * the points.
 */
#include "engine/render/mesh.h"

#include "engine/render/polygon.h"

namespace quorbit {

void Mesh::Describe(Type<Mesh>& type) {
  type.Base<Graphic>()
      .Field("points", &Mesh::points, Primary{})
      .Field("colors", &Mesh::colors)
      .Field("triangles", &Mesh::triangles);
}

std::vector<std::uint16_t> Mesh::Indices() const {
  std::vector<std::uint16_t> indices(triangles.begin(), triangles.end());
  if (indices.empty()) AppendFan(indices, 0, points.size());
  return indices;
}

void Mesh::Draw(Painter& painter) {
  std::vector<Vertex> vertices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    vertices.push_back({points[i], {}, i < colors.size() ? colors[i] * tint : tint});
  }
  painter.DrawTriangles(nullptr, vertices, Indices());
}

bool Mesh::Covers(Vec2 point) const {
  const auto indices = Indices();
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const auto depth = [&](int side) {
      const Vec2 from = points.at(indices[first + side]);
      return HalfPlane::LeftOf(from, points.at(indices[first + (side + 1) % 3]) - from).Depth(point);
    };
    const auto [least, most] = std::minmax({depth(0), depth(1), depth(2)});
    // Either winding counts: for (0,0), (4,0), (0,4) the point (1,1) has depths 4, 8, 4, and in
    // reverse order all three are negative. Three zeros mean a triangle without area, which covers
    // nothing.
    if ((least >= 0) != (most <= 0)) return true;
  }
  return false;
}

}  // namespace quorbit
