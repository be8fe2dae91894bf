#pragma once

#include "engine/render/mesh.h"

namespace quorbit {

struct MeshExtensions {
  // Merges points that lie closer together than the threshold, which is compared with their squared distance, in
  // place. Points are grouped into square cells `bucketStep` wide, and only points of one cell are merged. The kept
  // points stay in the order they first appear, and the triangles are rewritten to them. Like any rebuilt mesh it
  // loses its colours. Throws an Error for a step that is not positive.
  static void AutoWeld(Mesh& mesh, float threshold, float bucketStep);
};

}  // namespace quorbit
