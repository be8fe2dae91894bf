/*
 * Tests a level solved by two quick taps on a tree, where a tap on the crown or trunk also drops a
 * leaf. The fixture builds the scene once per test, and scripted taps and waits go through the
 * input path. Results are read from two counters: the children under Leaves, which exist only
 * while leaves fall, and the rotation of Glow, which records double taps.
 */
#include "game/levels/taps/leaf_drop.h"

#include "engine/render/image.h"
#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

// A tree whose crown and trunk take taps, leaves created no lower than y = 100 and falling to y = -600, and a glow
// that turns by 10 on the double tap.
class LeafDropTest : public LevelInPlayTest {
 protected:
  LeafDropTest() {
    // Leaf is an inactive, fully transparent model for the leaves that appear under Leaves. It is
    // not touchable, so a leaf in front of the tree does not take the next tap.
    Show(R"(
Level:
  anchor: fill
  Level44CellManager:
    leafs: [Leaf]
    touchArea_1: Crown
    touchArea_2: Trunk
    leafSpawn: Spawn
    finalDropPos: Drop
    leafParent: Leaves
    OnDoubleTap: Glow.Play
  children:
    Crown: {at: [0, 300], size: 400, Image: {}}
    Trunk: {at: [0, -200], size: [150, 400], Image: {}}
    Bench: {at: [450, -500], size: 200, Image: {}}
    Spawn: {at: [0, 100]}
    Drop: {at: [0, -600]}
    Leaves: {}
    Leaf: {active: false, size: 60, Image: {tint: "#FFFFFF00", touchable: false}}
    Glow: {plays: {turn: Glow, by: 10, in: 0}}
)");
  }

  static int Leaves() { return Named("Leaves").ChildCount(); }
  static int DoubleTaps() { return static_cast<int>(Named("Glow").rotation / 10); }
};

TEST_F(LeafDropTest, TwoTapsWithinASecondSolveItTwoSecondsLater) {
  Play("tap Crown\nwait 0.5\ntap Trunk");
  EXPECT_EQ(Leaves(), 2);
  EXPECT_EQ(DoubleTaps(), 1);
  RunFor(1.9);
  EXPECT_EQ(successes, 0);
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
}

TEST_F(LeafDropTest, ATapThatComesTooLateStartsANewPair) {
  Play("tap Crown\nwait 1.2\ntap Crown");
  // The first leaf is still falling 1.2 s after its tap, so both are counted.
  EXPECT_EQ(Leaves(), 2);
  EXPECT_EQ(DoubleTaps(), 0);
  // The late tap is kept as the first of a new pair: this one, 0.5 s after it, completes the
  // double tap. Had the late tap been thrown away, the count would still be 0.
  Play("wait 0.5\ntap Crown");
  EXPECT_EQ(DoubleTaps(), 1);
}

TEST_F(LeafDropTest, ATapElsewhereNeitherDropsALeafNorCounts) {
  // The two taps are only 0.3 s apart, so a bench tap that counted would have made a pair.
  Play("tap Bench\nwait 0.3\ntap Trunk");
  EXPECT_EQ(Leaves(), 1);
  EXPECT_EQ(DoubleTaps(), 0);
}

TEST_F(LeafDropTest, ALeafFromLowDownStartsAtTheSpawnHeightAndFallsToTheDrop) {
  Play("tap Trunk");
  ASSERT_EQ(Leaves(), 1);
  const Handle<SceneObject> leaf = Named("Leaves").Children().front();
  EXPECT_NEAR(leaf->WorldPosition().x, Named("Trunk").WorldPosition().x, 1);
  // The trunk's centre is at y = -200, below the spawn at 100, so the leaf takes its x from the
  // tap and its height from the spawn.
  EXPECT_NEAR(leaf->WorldPosition().y, Named("Spawn").WorldPosition().y, 1);
  RunFor(0.3);
  EXPECT_NEAR(leaf->Get<Image>().tint.a, 1, 0.01) << "it fades in";
  // Nearly the whole fall, which ends 1.45 s after the tap.
  RunFor(1.0);
  // The handle turns empty when the leaf is destroyed, so it is checked before being followed. At
  // 1.3 s the leaf must be within 5% of the fall from its end.
  ASSERT_TRUE(leaf);
  const float drop = Named("Drop").WorldPosition().y;
  EXPECT_NEAR(leaf->WorldPosition().y, drop, 0.05f * (Named("Spawn").WorldPosition().y - drop));
  RunFor(0.3);
  EXPECT_FALSE(leaf) << "and it is gone once it has landed";
  EXPECT_EQ(Leaves(), 0);
}

TEST_F(LeafDropTest, OnceSolvedTapsDoNothing) {
  Play("double-tap Crown");
  // By 1.6 s both leaves have landed, but the win, due about 2 s after the pair, has not come. The
  // taps below are thus refused because the puzzle is solved, not because the level has ended.
  RunFor(1.6);
  ASSERT_EQ(DoubleTaps(), 1);
  ASSERT_EQ(Leaves(), 0);
  Play("tap Crown\nwait 0.3\ntap Crown");
  EXPECT_EQ(Leaves(), 0);
  EXPECT_EQ(DoubleTaps(), 1);
}

}  // namespace
}  // namespace quorbit
