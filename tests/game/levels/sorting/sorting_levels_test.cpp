/*
 * Tests two drag-and-drop sorting levels, one with two boxes and one with three bins. Each test
 * builds a scene from YAML, places items by setting their positions, and calls the level script's
 * OnEndDrag itself, so no pointer input takes part. It then lets game time pass and reads the
 * results from the scene: item positions, tints, whether an item can still be dragged, the failure
 * effect and the count of wins. Waits come in pairs that bracket a delay, one ending just before
 * the expected moment and one just after it.
 */
#include "game/levels/sorting/sorting_levels.h"

#include "engine/core/format.h"
#include "engine/render/image.h"
#include "game/levels/drag_upper.h"
#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

// Drop only moves the item. The level judges nothing until the test calls OnEndDrag, so several
// items can be placed before one judgement.
class SortingTest : public LevelInPlayTest {
 protected:
  // Puts an item somewhere, and lets it be let go there.
  static void Drop(std::string_view item, Vec2 at) { Named(item).position = at; }
  static Vec2 At(std::string_view item) { return Named(item).position; }
};

// Two boxes, and four items in a row below them: A and B belong on the left, C and D on the right.
std::string Boxes(std::string_view judged) {
  std::string items;
  std::string records;
  const char* names[] = {"A", "B", "C", "D"};
  // The items start at x = -450, -150, 150 and 450. With "each", item i reports its end of drag
  // with its own index, as in Level.OnEndDrag(2) for C. With any other word the handler has no
  // argument, which is the form that judges the whole board. The doubled braces are Format's
  // escape for literal YAML braces.
  for (int i = 0; i < 4; ++i) {
    items += Format(
        "    {0}: {{at: [{1}, -600], size: 100, Image: {{}}, BoxCollider: {{}}, DragUpper: {{onEnd: "
        "\"Level.OnEndDrag{2}\"}}}}\n",
        names[i], -450 + 300 * i, judged == "each" ? Format("({0})", i) : std::string());
    // Targets are stacked in pairs inside each box: A at (-400, 20), B at (-400, -20), C at (400,
    // 20) and D at (400, -20).
    records += Format("{{collider: {0}, rectTransform: {0}, targetBox: {1}, targetPos: [{2}, {3}]}}, ", names[i],
                      i < 2 ? "Left" : "Right", i < 2 ? -400 : 400, i % 2 == 0 ? 20 : -20);
  }
  return Format(R"(
Level:
  anchor: fill
  Level81CellManager: {{leftCollider: LeftBox, rightCollider: RightBox, items: [{0}]}}
  children:
    LeftBox: {{at: [-400, 0], size: 300, BoxCollider: {{}}}}
    RightBox: {{at: [400, 0], size: 300, BoxCollider: {{}}}}
{1}
)",
                records, items);
}

// Both drop points lie inside a box, which reaches 150 from its centre, but at y = 50 they match
// no target. An item found at y = 20 or -20 was therefore moved there by the level and not left
// where it was dropped.
constexpr Vec2 kLeft{-400, 50};
constexpr Vec2 kRight{400, 50};
constexpr Vec2 kNowhere{0, 300};

TEST_F(SortingTest, OneAtATimeAnItemGoesIntoItsBoxOrBackWithAFailure) {
  struct Case {
    Vec2 dropped;
    bool placed;
  };
  // The scene is built afresh for each drop, because a placed item counts as completed and would
  // affect the next case.
  for (const Case& drop : {Case{kLeft, true}, Case{kRight, false}, Case{kNowhere, false}}) {
    Show(Boxes("each"));
    auto& level = Named("Level").Get<Level81CellManager>();
    Drop("A", drop.dropped);
    level.OnEndDrag(0);
    RunFor(0.3);
    EXPECT_EQ(level.IsCompleted(0), drop.placed);
    EXPECT_EQ(At("A"), drop.placed ? Vec2(-400, 20) : Vec2(-450, -600));
    // A placed item is locked, while one sent back must stay draggable so that the player can try
    // again.
    EXPECT_EQ(Named("A").Get<DragUpper>().IsEnabled(), !drop.placed);
    EXPECT_EQ(FailureShown(), !drop.placed);
    level.OnEndDrag(9);  // An index no item has changes nothing.
    // The old level and its failure effect must be gone before the next round, or Named and
    // FailureShown could answer from the previous scene. The Step lets the removal happen.
    Named("Level").Destroy();
    ClearFailure();
    Step();
  }
}

TEST_F(SortingTest, TheLastRightItemWinsOnceAfterTheFinalTime) {
  Show(Boxes("each"));
  auto& level = Named("Level").Get<Level81CellManager>();
  for (int i = 0; i < 4; ++i) {
    Drop(std::string(1, static_cast<char>('A' + i)), i < 2 ? kLeft : kRight);
    level.OnEndDrag(i);
  }
  // All four drops happen without time passing, so the win is bracketed between 1.9 and 2.1 s
  // after the last one.
  RunFor(1.9);
  EXPECT_EQ(successes, 0);
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(FailureShown());
}

TEST_F(SortingTest, TheWholeBoardIsJudgedOnlyOnceEveryItemIsInABox) {
  Show(Boxes("all"));
  auto& level = Named("Level").Get<Level81CellManager>();
  Drop("A", kLeft);
  Drop("B", kRight);  // Wrong.
  Drop("C", kRight);
  level.OnEndDrag();
  RunFor(0.3);
  EXPECT_FALSE(FailureShown()) << "D is still outside both boxes";
  // B is in the wrong box, yet it stays exactly where it was dropped: an incomplete board neither
  // snaps items to targets nor sends them back.
  EXPECT_EQ(At("B"), kRight);

  Drop("D", kRight);
  level.OnEndDrag();
  RunFor(0.3);
  EXPECT_TRUE(FailureShown());
  // One wrong item sends back the whole board, including A and C, which were right.
  for (const auto& [item, x] : {std::pair{"A", -450.0f}, {"B", -150.0f}, {"C", 150.0f}, {"D", 450.0f}}) {
    EXPECT_EQ(At(item), Vec2(x, -600)) << item;
  }

  // Right this time, and not locked: judging the right board again still ends the level once.
  for (const auto& [item, at] : {std::pair{"A", kLeft}, {"B", kLeft}, {"C", kRight}, {"D", kRight}}) Drop(item, at);
  level.OnEndDrag();
  EXPECT_TRUE(Named("A").Get<DragUpper>().IsEnabled());
  // The second judgement comes 1 s into the wait for the win. The count is read 2.1 s after the
  // first judgement but only 1.1 s after the second, so the win belongs to the first and the
  // repeat has not put it off.
  RunFor(1);
  level.OnEndDrag();
  RunFor(1.1);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(level.StepSize(), 1);
}

// Three bins in a row, touching at their edges: glass, plastics, paper. A jar is glass.
constexpr std::string_view kBins = R"yaml(
Level:
  anchor: fill
  Level83CellManager:
    glass: Glass
    plastics: Plastics
    paper: Paper
    finalTransitionObject: Tidy
    rejectTransitionObject: Reject
    items: [{collider: Jar, rectTransform: Jar, image: Jar, trashType: Glass}, {collider: News, rectTransform: News, image: News, trashType: Paper}]
  children:
    Flag: {size: 10}
    Tidy: {plays: {scale: Flag, to: 2, in: 0.1}}
    # Each bin's answer to a wrong drop marks its number.
    Reject: {plays: [[{move: Flag, to: [0, 1], in: 0}], [{move: Flag, to: [0, 2], in: 0}], [{move: Flag, to: [0, 3], in: 0}]]}
    Glass: {at: [-300, 0], size: 300, BoxCollider: {}}
    Plastics: {at: [0, 0], size: 300, BoxCollider: {}}
    Paper: {at: [300, 0], size: 300, BoxCollider: {}}
    Jar: {at: [-200, -600], size: 100, Image: {}, BoxCollider: {}, DragUpper: {onEnd: "Level.OnEndDrag(0)"}}
    News: {at: [200, -600], size: 100, Image: {}, BoxCollider: {}, DragUpper: {onEnd: "Level.OnEndDrag(1)"}}
)yaml";

TEST_F(SortingTest, ABinTakesItsOwnWasteSendsBackTheRestAndFailsOnlyAWrongBin) {
  struct Case {
    Vec2 dropped;
    bool placed;
    bool failure;
    float answer;  // The mark of the bin that threw it back, or 0.
  };
  // The bins are 300 wide and meet at x = -150 and 150. A jar 100 wide dropped at x = -150 spans
  // -200 to -100 and so touches both glass and plastics; its own bin must win. At y = 400 its
  // lower edge is at 350, well above the bins' top at 150.
  const Case cases[] = {
      {{-300, 0}, true, false, 0},  // In its own bin.
      {{-150, 0}, true, false, 0},  // Across its own bin and plastics.
      {{0, 0}, false, true, 2},     // In plastics only.
      {{300, 0}, false, true, 3},   // In paper.
      {{0, 400}, false, false, 0},  // In none.
  };
  for (const Case& drop : cases) {
    Show(kBins);
    auto& level = Named("Level").Get<Level83CellManager>();
    Drop("Jar", drop.dropped);
    level.OnEndDrag(0);
    RunFor(0.55);
    EXPECT_EQ(level.IsCompleted(0), drop.placed) << drop.dropped.x;
    // A placed jar ends at the centre of its bin even when dropped on the edge, and it fades out
    // there. A rejected one returns to its start fully visible.
    EXPECT_EQ(At("Jar"), drop.placed ? Vec2(-300, 0) : Vec2(-200, -600)) << drop.dropped.x;
    EXPECT_NEAR(Named("Jar").Get<Image>().tint.a, drop.placed ? 0 : 1, 0.01) << drop.dropped.x;
    EXPECT_EQ(FailureShown(), drop.failure) << drop.dropped.x;
    // Reject's three transitions set the flag's height to 1, 2 or 3 in bin order, so the height
    // names the bin that answered. It stays 0 when no bin rejected the jar.
    EXPECT_EQ(At("Flag").y, drop.answer) << drop.dropped.x;
    Named("Level").Destroy();
    ClearFailure();
    Step();
  }
}

TEST_F(SortingTest, TheLastBinnedItemPlaysTheFinalSceneAndWinsAfterTheFinalTime) {
  Show(kBins);
  auto& level = Named("Level").Get<Level83CellManager>();
  Drop("Jar", {-300, 0});
  level.OnEndDrag(0);
  RunFor(0.2);
  // Tidy doubles the flag's scale, so a scale of 1 shows that the final scene waits for the second
  // item.
  EXPECT_NEAR(Named("Flag").scale.x, 1, 1e-4f);
  Drop("News", {300, 0});
  level.OnEndDrag(1);
  RunFor(0.2);
  EXPECT_NEAR(Named("Flag").scale.x, 2, 1e-4f);
  // With the 0.2 s above, this makes 1.9 s since the last item was binned; the next wait passes 2
  // s.
  RunFor(1.7);
  EXPECT_EQ(successes, 0);
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace quorbit
