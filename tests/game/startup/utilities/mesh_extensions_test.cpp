/*
 * Checks that welding merges near points, renumbers the triangles to match and drops the colours.
 */
#include "game/startup/utilities/mesh_extensions.h"

#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using MeshExtensionsTest = RuntimeTest;

TEST_F(MeshExtensionsTest, WeldsNearPointsOfOneCellAndRewritesTheTriangles) {
  Mesh& mesh = Spawn("{Mesh: }").Get<Mesh>();
  // Point 4 repeats point 0, and point 3 is 0.05 from point 1, a squared distance of 0.0025 and so
  // under 0.01. Point 5 is 0.2 away, squared 0.04, and stays as the new point 3.
  const std::vector<Vec2> points = {{0, 0}, {10, 0}, {0, 10}, {10, 0.05f}, {0, 0}, {10.2f, 0}};
  const std::vector<int> triangles = {0, 1, 2, 4, 3, 2, 5, 1, 0};

  mesh.points = points;
  mesh.triangles = triangles;
  mesh.colors = std::vector<Color>(points.size(), Color{1, 0, 0});
  MeshExtensions::AutoWeld(mesh, 0, 100);
  EXPECT_EQ(mesh.points, points) << "nothing is nearer than a squared distance of 0";
  EXPECT_EQ(mesh.triangles, triangles);
  EXPECT_THAT(mesh.colors, IsEmpty());

  MeshExtensions::AutoWeld(mesh, 0.01f, 100);
  EXPECT_EQ(mesh.points, (std::vector<Vec2>{{0, 0}, {10, 0}, {0, 10}, {10.2f, 0}}));
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 0, 1, 2, 3, 1, 0}));

  // 10 and 10.2 lie in cells of their own once the cells are narrower, however wide the threshold.
  mesh.points = points;
  mesh.triangles = triangles;
  MeshExtensions::AutoWeld(mesh, 1, 10.1f);
  EXPECT_EQ(mesh.points.size(), 4u);
  MeshExtensions::AutoWeld(mesh, 1, 0.1f);
  EXPECT_EQ(mesh.points.size(), 4u);
  // In cells 20 wide the two share a cell again, and 0.04 is under the threshold of 1, so they
  // merge.
  MeshExtensions::AutoWeld(mesh, 1, 20);
  EXPECT_EQ(mesh.points.size(), 3u);

  EXPECT_THAT(ErrorFrom([&] { MeshExtensions::AutoWeld(mesh, 1, 0); }), HasSubstr("cells"));
}

}  // namespace
}  // namespace quorbit
