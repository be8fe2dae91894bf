/*
 * Checks distances and projections on splines, and the pixels of a tube drawn along one. Positions
 * from Evaluate and Project are in world space, so the object's place and scale enter into the
 * expected numbers, while Line works in the spline's own space.
 */
#include "engine/motion/spline.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using SplineTest = RuntimeTest;

TEST_F(SplineTest, PercentsGoByDistanceAndQueriesByTheWorld) {
  const Spline& spline =
      Spawn("{at: [100, 0], scale: 2, Spline: {points: [[0, 0], [30, 0], [30, 10], [0, 10]], closed: true}}")
          .Get<Spline>();
  // The closed line is 80 long, so 0.5 is 40 along it, at (30, 10); doubled and moved by 100 that
  // is (160, 20).
  EXPECT_EQ(spline.Evaluate(0.5).position, Vec2(160, 20));
  const auto onClosingStretch = spline.Project({90, 10});
  EXPECT_EQ(onClosingStretch.position, Vec2(100, 10));
  EXPECT_NEAR(onClosingStretch.percent, 75 / 80.0, 1e-6);
  EXPECT_EQ(spline.Project(spline.PointPosition(0)).percent, 0);
  EXPECT_THAT(spline.Line().Stretch(0.25, 0.4375), ElementsAre(Vec2(20, 0), Vec2(30, 0), Vec2(30, 5)));
}

TEST_F(SplineTest, ASmoothLinePassesThroughItsPointsAndBulgesBetweenThem) {
  const Spline& spline =
      Spawn("Spline: {points: [[1, 0], [0, 1], [-1, 0], [0, -1]], closed: true, shape: smooth}").Get<Spline>();
  EXPECT_NEAR(spline.Project({-1, 0}).percent, 0.5, 1e-4);
  // A straight stretch would pass only 0.71 from the centre here.
  EXPECT_GT(glm::length(spline.Evaluate(0.125).position), 0.85);
}

TEST_F(SplineTest, ATubeCoversItsStretchOnceWithRoundEndsAndCorners) {
  Spawn(R"({Canvas: 0, Image: {tint: '#000000'}, children: {Line: {Spline: [[-400, 0], [0, 0], [0, 400]],
            Tube: {tint: ['#FFFFFF', 0.4], thickness: 100, clipFrom: 0.25}}}})");
  const Texture shot = The<Renderer>().Capture();
  const std::pair<Vec2, int> cases[] = {{{-100, 0}, 102}, {{-20, 20}, 102}, {{25, -25}, 102}, {{-235, 0}, 102},
                                        {{0, 435}, 102},  {{44, -44}, 0},   {{-244, 44}, 0},  {{-300, 0}, 0}};
  // White at 0.4 over black gives 102; a spot covered twice would be brighter. The clip starts at
  // x = -200 and the round end reaches 50 further, so -235 is lit and -300 is not.
  for (const auto& [point, brightness] : cases) {
    const glm::ivec2 pixel = The<Screen>().ToWindow(The<Screen>().Size() / 2.0f + point);
    EXPECT_NEAR(shot.Pixels()[pixel.y * shot.Width() + pixel.x].r, brightness, 1) << point.x << ", " << point.y;
  }
}

}  // namespace
}  // namespace quorbit
