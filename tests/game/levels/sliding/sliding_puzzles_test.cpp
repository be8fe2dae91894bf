#include "game/levels/sliding/sliding_puzzles.h"

#include "engine/core/format.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

// A row of three equal pieces, P1 to P3 in slots 0 to 2, under a puzzle that each release asks. The outcome
// transitions turn by 10 each time they play.
class SlidingPuzzleTest : public DriverTest {
 protected:
  void Row(std::string_view puzzle) {
    Show(Format(R"(
Puzzle:
  anchor: fill
  {0}: {{puzzlePart: P1, puzzlePart2: P2, puzzlePart3: P3, {1}}}
  children:
    Win: {{plays: {{turn: Win, by: 10, in: 0}}}}
    Lose: {{plays: {{turn: Lose, by: 10, in: 0}}}}
    Lose2: {{plays: {{turn: Lose2, by: 10, in: 0}}}}
    Cover: {{}}
{2}{3}{4}
)",
                puzzle,
                puzzle == "Level322PuzzleControl"
                    ? "transitionObject: Win, destroyObject: Cover"
                    : "correctTransitionObject: Win, FailTransitionObject: Lose, FailTransitionObject2: Lose2",
                Piece("P1", 0, -300), Piece("P2", 1, 0), Piece("P3", 2, 300)));
    Step();
  }

  static std::string Piece(std::string_view name, int slot, float x) {
    return Format(
        "    {0}: {{at: [{2}, 0], size: [250, 250], tag: Player, Image: {{}}, BoxCollider: {{}}, Rigidbody: {{}}, "
        "PuzzleParts: {{transformNumber: {1}}}, PuzzlePieceDrag: {{onEnd: Puzzle.PuzzleController}}}}\n",
        name, slot, x);
  }

  // Puts the pieces in this order, from slot 0 to slot 2, and asks the puzzle.
  template <class Puzzle>
  void Judge(std::array<int, 3> order) {
    for (int slot = 0; slot < 3; ++slot) {
      Named(Format("P{0}", order[slot])).Get<PuzzleParts>().transformNumber = slot;
    }
    Named("Puzzle").Get<Puzzle>().PuzzleController();
    Step();
  }

  static int Played(std::string_view transition) { return static_cast<int>(Named(transition).rotation / 10); }
  static int SlotOf(std::string_view piece) { return Named(piece).Get<PuzzleParts>().transformNumber; }
  static Vec2 At(std::string_view piece) { return Named(piece).position; }
};

struct Order {
  std::array<int, 3> pieces;
  bool wins322;
  int win323, lose323, lose2323;
};

TEST_F(SlidingPuzzleTest, EachPuzzleKnowsItsOrders) {
  const Order orders[] = {
      {{1, 2, 3}, false, 0, 0, 0}, {{2, 1, 3}, true, 0, 1, 0},  {{1, 3, 2}, true, 0, 0, 0},
      {{3, 1, 2}, false, 0, 1, 1}, {{2, 3, 1}, false, 1, 0, 0}, {{3, 2, 1}, false, 1, 0, 0},
  };
  for (const Order& order : orders) {
    const std::string name = Format("{0}-{1}-{2}", order.pieces[0], order.pieces[1], order.pieces[2]);
    Row("Level322PuzzleControl");
    Judge<Level322PuzzleControl>(order.pieces);
    EXPECT_EQ(Played("Win"), order.wins322 ? 1 : 0) << name;
    EXPECT_EQ(Named("P1").Get<PuzzlePieceDrag>().IsEnabled(), !order.wins322) << name;
    EXPECT_EQ(The<World>().FindByName("Cover") == nullptr, order.wins322) << name;
    Named("Puzzle").Destroy();
    Step();

    Row("Level323PuzzleControl");
    Judge<Level323PuzzleControl>(order.pieces);
    EXPECT_EQ(Played("Win"), order.win323) << name;
    EXPECT_EQ(Played("Lose"), order.lose323) << name;
    EXPECT_EQ(Played("Lose2"), order.lose2323) << name;
    EXPECT_EQ(Named("P1").Get<PuzzlePieceDrag>().IsEnabled(), order.win323 == 0) << name;
    Named("Puzzle").Destroy();
    Step();
  }
}

// The whole road by real drags: a neighbour swap that changes nothing, a loss that puts the row back, and the win,
// which needs piece 1 carried over both of the others at once.
TEST_F(SlidingPuzzleTest, ALossPutsTheRowBackAndCarryingPieceOneToTheEndWins) {
  Row("Level323PuzzleControl");
  Play("drag P3 to P2");
  RunFor(0.5);
  EXPECT_EQ(SlotOf("P3"), 1);
  EXPECT_EQ(Played("Lose") + Played("Lose2") + Played("Win"), 0) << "1-3-2 neither wins nor loses";

  Play("drag P3 to P1");
  EXPECT_EQ(SlotOf("P3"), 0);
  EXPECT_EQ(SlotOf("P1"), 1);
  EXPECT_EQ(Played("Lose"), 1) << "3-1-2 loses twice over";
  EXPECT_EQ(Played("Lose2"), 1);
  RunFor(1.0);
  EXPECT_EQ(At("P3"), Vec2(-300, 0)) << "still shown as it was dropped";
  RunFor(0.3);
  for (const auto& [piece, slot, x] : {std::tuple{"P1", 0, -300.0f}, {"P2", 1, 0.0f}, {"P3", 2, 300.0f}}) {
    EXPECT_EQ(SlotOf(piece), slot) << piece;
    EXPECT_EQ(At(piece), Vec2(x, 0)) << piece;
    EXPECT_EQ(Named(piece).Get<PuzzlePieceDrag>().lastPosition, Vec2(x, 0)) << piece;
    EXPECT_FLOAT_EQ(Named(piece).rotation, 0) << piece;
  }

  Play("drag P1 to P3");
  RunFor(0.5);
  EXPECT_EQ(SlotOf("P1"), 2);
  EXPECT_EQ(Played("Win"), 1);
  EXPECT_EQ(Played("Lose"), 1) << "no loss on the way";
  EXPECT_FALSE(Named("P2").Get<PuzzlePieceDrag>().IsEnabled());
}

TEST_F(SlidingPuzzleTest, AWinJustAfterALossIsNotPutBack) {
  Row("Level323PuzzleControl");
  Judge<Level323PuzzleControl>({2, 1, 3});
  Judge<Level323PuzzleControl>({2, 3, 1});
  RunFor(1.5);
  EXPECT_EQ(SlotOf("P1"), 2);
}

// While a piece is dragged every piece tilts, one way and the other every 0.1 s; the frame after the release they are
// level, and the alternation has stopped, so that drags do not pile alternations up for as long as the level lasts.
TEST_F(SlidingPuzzleTest, ThePiecesWobbleOnlyWhileOneIsDragged) {
  Row("Level322PuzzleControl");
  const auto& puzzle = Named("Puzzle").Get<Level322PuzzleControl>();
  Play("press P2\nmove by 0 40");
  float lowest = 0;
  float highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    lowest = std::min(lowest, Named("P1").rotation);
    highest = std::max(highest, Named("P1").rotation);
    EXPECT_FLOAT_EQ(Named("P1").rotation, Named("P3").rotation);
  }
  EXPECT_LT(lowest, -2);
  EXPECT_GT(highest, 2);
  EXPECT_LE(highest, ThreePiecePuzzle::kTiltDegrees);

  Play("release");
  Step();
  for (const char* piece : {"P1", "P2", "P3"}) EXPECT_FLOAT_EQ(Named(piece).rotation, 0) << piece;
  EXPECT_FALSE(puzzle.IsInvoking("PuzzlePartEffectLeft") || puzzle.IsInvoking("PuzzlePartEffectRight"));
}

}  // namespace
}  // namespace quorbit
