/*
 * Checks a puzzle whose pieces change slots when one is dragged onto another. Each test builds its
 * row of pieces as scene text, shows it under a puzzle with the settings it needs, and then plays
 * drags. The outcome is read from the slot numbers, from the positions once the pieces have had
 * time to move, and from objects that turn when the puzzle is solved or failed.
 */
#include "engine/core/format.h"
#include "game/flow/puzzles/puzzle_part_controller.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

class PiecePuzzleTest : public DriverTest {
 protected:
  // A row of pieces tagged "Player", each in the slot of its number, under a puzzle with these settings.
  PuzzlePartController& Row(std::string_view settings, std::string_view pieces) {
    Show(Format(R"(
Puzzle:
  anchor: fill
  PuzzlePartController: {{{0}}}
  children:
    Done: {{plays: {{turn: Done, by: 10, in: 0}}}}
    Oops: {{plays: {{turn: Oops, by: 10, in: 0}}}}
{1}
)",
                settings, pieces));
    Step();
    return Named("Puzzle").Get<PuzzlePartController>();
  }

  static std::string Piece(std::string_view name, int slot, float x, float width) {
    // Doubled braces come out as single ones, and the four leading spaces make the piece a child
    // of Puzzle, level with Done and Oops.
    return Format(
        "    {0}: {{at: [{2}, 0], size: [{3}, 200], tag: Player, Image: {{}}, BoxCollider: {{}}, Rigidbody: {{}}, "
        "PuzzleParts: {{transformNumber: {1}}}, PuzzlePieceDrag: {{onEnd: Puzzle.PuzzleController}}}}\n",
        name, slot, x, width);
  }

  static int SlotOf(std::string_view name) { return Named(name).Get<PuzzleParts>().transformNumber; }
  static Vec2 At(std::string_view name) { return Named(name).position; }
};

TEST_F(PiecePuzzleTest, APieceDraggedOverItsNeighbourSwapsSlotsAndTheRowKeepsItsEdges) {
  Row("classicPuzzle: false", Piece("A", 0, 0, 100) + Piece("B", 1, 160, 200));
  Play("drag A by 250 0");
  EXPECT_EQ(SlotOf("A"), 1);
  EXPECT_EQ(SlotOf("B"), 0);
  RunFor(0.5);
  // The row reaches from -50 to 260 with a gap of 10. After the swap B fills -50 to 150, so its
  // middle is 50, and A fills 160 to 260, so its middle is 210.
  EXPECT_EQ(At("A"), Vec2(210, 0)) << "the narrow piece takes the far side of the wide one's old place";
  EXPECT_EQ(At("B"), Vec2(50, 0));
}

TEST_F(PiecePuzzleTest, AClassicPuzzleIsSolvedOnlyWithItsPiecesInTheirOwnSlots) {
  // A and B start with each other's numbers and C with its own, so a single swap gives A, B and C
  // the numbers 0, 1 and 2, their order in puzzleParts.
  const std::string row = Piece("A", 1, -300, 200) + Piece("B", 0, 0, 200) + Piece("C", 2, 300, 200);
  PuzzlePartController& puzzle = Row("classicPuzzle: true, transitionObject: Done, puzzleParts: [A, B, C]", row);
  Play("drag A by 0 400");
  EXPECT_FALSE(puzzle.IsFinished()) << "a drag that meets nobody changes nothing";
  Play("drag B by -300 0");
  EXPECT_TRUE(puzzle.IsFinished());
  EXPECT_FLOAT_EQ(Named("Done").rotation, 10);
  EXPECT_FALSE(Named("A").Get<PuzzlePieceDrag>().IsEnabled());
  puzzle.PuzzlesDragEnable();
  EXPECT_FALSE(Named("A").Get<PuzzlePieceDrag>().IsEnabled()) << "a solved puzzle stays fixed";
}

TEST_F(PiecePuzzleTest, AForbiddenArrangementFreezesThePiecesUntilARestart) {
  const std::string row = Piece("A", 0, -300, 200) + Piece("B", 1, 0, 200) + Piece("C", 2, 300, 200);
  PuzzlePartController& puzzle = Row("failTransitionObject: Oops, puzzleParts: [A, B, C]", row);
  // A lands on B and they trade slots 0 and 1. That one swap plays the fail transition and also
  // stops the drag of C, which took no part.
  Play("drag A by 300 0");
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Named("Oops").rotation, 10);
  EXPECT_FALSE(Named("C").Get<PuzzlePieceDrag>().IsEnabled());
  EXPECT_FALSE(puzzle.IsFinished());

  // The restart gives back places and slot numbers. The call after it can enable the drags here,
  // unlike in a solved puzzle, because the puzzle is not finished.
  puzzle.RestartPuzzle();
  puzzle.PuzzlesDragEnable();
  EXPECT_EQ(At("A"), Vec2(-300, 0));
  EXPECT_EQ(SlotOf("A"), 0);
  EXPECT_EQ(SlotOf("B"), 1);
  EXPECT_TRUE(Named("A").Get<PuzzlePieceDrag>().IsEnabled());
}

}  // namespace
}  // namespace quorbit
