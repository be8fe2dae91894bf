#include "game/startup/utilities/mesh_extensions.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace quorbit {

void MeshExtensions::AutoWeld(Mesh& mesh, float threshold, float bucketStep) {
  if (!(bucketStep > 0)) throw Error("a weld needs cells of some width, not {0}", bucketStep);
  if (mesh.points.empty()) return;

  Vec2 lowest = mesh.points.front();
  for (const Vec2& point : mesh.points) lowest = glm::min(lowest, point);

  // Only the occupied cells of the grid are kept, so a fine step over a wide mesh costs nothing extra.
  std::map<std::pair<long long, long long>, std::vector<int>> cells;
  std::vector<Vec2> kept;
  std::vector<int> keptIndexOf(mesh.points.size());
  for (std::size_t i = 0; i < mesh.points.size(); ++i) {
    const Vec2 point = mesh.points[i];
    const Vec2 cell = glm::floor((point - lowest) / bucketStep);
    std::vector<int>& members = cells[{static_cast<long long>(cell.x), static_cast<long long>(cell.y)}];
    int match = -1;
    for (const int member : members) {
      const Vec2 apart = kept[member] - point;
      if (glm::dot(apart, apart) < threshold) {
        match = member;
        break;
      }
    }
    if (match < 0) {
      match = static_cast<int>(kept.size());
      kept.push_back(point);
      members.push_back(match);
    }
    keptIndexOf[i] = match;
  }

  std::vector<int> triangles;
  triangles.reserve(mesh.triangles.size());
  for (const int index : mesh.triangles) triangles.push_back(keptIndexOf.at(index));

  // The engine is flat: its meshes have no normals to work out again.
  mesh.colors.clear();
  mesh.points = std::move(kept);
  mesh.triangles = std::move(triangles);
}

}  // namespace quorbit
