/*
 * Spins a wheel to 450 degrees and checks that rotateMode decides where it ends: FastBeyond360
 * keeps the whole 450, while Fast ends at 450 - 360 = 90.
 */
#include "game/flow/cells/animation_components.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class RotatorTest : public RuntimeTest {};

TEST_F(RotatorTest, ATurnGoesTheWholeWayRoundUnlessItIsToTakeTheShortestWay) {
  for (const auto& [mode, end] : {std::pair{"FastBeyond360", 450.0f}, {"Fast", 90.0f}}) {
    SceneObject& wheel =
        Spawn(Format("Rotator: {{EulerAngles: [0, 0, 450], duration: 1, loops: 1, rotateMode: {0}}}", mode));
    RunFor(1.2);
    EXPECT_NEAR(wheel.rotation, end, 0.01) << mode;
    wheel.Destroy();
  }
}

}  // namespace
}  // namespace quorbit
