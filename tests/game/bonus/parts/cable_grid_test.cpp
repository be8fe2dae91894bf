/*
 * Plays a grid puzzle in which a person dragged over neighbouring cells lays a cable to a bag, and
 * then tries two small controllers that move a character and turn a planet. One test makes a real
 * drag; the others call the cell handlers directly in the order a drag gives: pick up, pass over
 * cells, let go. Won and Lost turn by 10 degrees a play, so their rotation counts the results. The
 * checks read both the lists of the grid and the state of the cells, as the two must agree.
 */
#include "game/bonus/parts/cable_grid.h"

#include "engine/core/format.h"
#include "engine/input/draggable.h"
#include "engine/render/image.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

// Four rows of five cells, 100 apart: a person at the start of each row, three dots, and a bag at the end. Row k's
// person has colour k; its bag belongs to the colour given.
std::string Grid(std::array<int, 4> bagColours) {
  std::string cells;
  std::string list;
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 5; ++y) {
      // x is the row, counted downwards, and y the column: C00 stands at (-200, 150) and C34 at
      // (200, -150).
      const std::string at = Format("at: [{0}, {1}], size: 60", y * 100 - 200, 150 - x * 100);
      const std::string index = Format("xIndex: {0}, yIndex: {1}", x, y);
      // Only a person has a body and can be dragged. Its onBegin and onEnd name the handlers that
      // the tests also call by hand.
      if (y == 0) {
        cells += Format(
            "    C{0}{1}: {{{2}, tag: Player, Image: {{}}, BoxCollider: {{}}, Rigidbody: {{}}, "
            "Draggable: {{onBegin: OnTouchHuman, onEnd: EndDragPlayer}}, "
            "MatrixVariables: {{{3}, isHuman: true, humanColor: {0}}}}}\n",
            x, y, at, index);
      } else if (y == 4) {
        cells += Format(
            "    C{0}{1}: {{{2}, Image: {{}}, BoxCollider: {{}}, MatrixVariables: {{{3}, isBag: true, "
            "bagColor: {4}}}}}\n",
            x, y, at, index, bagColours[x]);
      } else {
        cells += Format("    C{0}{1}: {{{2}, Image: {{}}, BoxCollider: {{}}, MatrixVariables: {{{3}, isDot: true}}}}\n",
                        x, y, at, index);
      }
      // Goes row by row, so cell (x, y) is entry x * 5 + y of matrixVariables, counted from 0.
      list += Format("{0}C{1}{2}", list.empty() ? "" : ", ", x, y);
    }
  }
  // Doubled braces come out of Format as single ones. The cells bring their own indent and line
  // ends, so their place is directly before Won.
  return Format(R"yaml(
Grid:
  size: 1000
  BonusLevel25Matrix:
    matrixVariables: [{0}]
    cableColors: ["#FF0000", "#00FF00", "#0000FF", "#FFFF00"]
    cableParentTransform: Cables
    succesTransition: Won
    failTransition: Lost
    circleImage: bonus/answer-right
  children:
    Cables: {{anchor: fill}}
{1}    Won: {{plays: {{turn: Won, by: 10, in: 0}}}}
    Lost: {{plays: {{turn: Lost, by: 10, in: 0}}}}
)yaml",
                list, cells);
}

class CableGridTest : public DriverTest {
 protected:
  // Hides the Show of the base class, so scene text has to go through DriverTest::Show. The step
  // lets the grid start before a test touches it.
  BonusLevel25Matrix& Show(std::array<int, 4> bagColours = {0, 1, 2, 3}) {
    DriverTest::Show(Grid(bagColours));
    Step();
    return Named("Grid").Get<BonusLevel25Matrix>();
  }
  static MatrixVariables& Cell(int x, int y) { return Named(Format("C{0}{1}", x, y)).Get<MatrixVariables>(); }
  // Row x's person picked up and passed over the cells of its row up to `y`, as a drag reports them.
  static void Lay(int x, int y) {
    // With y at 0 the person is only picked up. Nothing is let go here, so a cable short of its
    // bag stays as it is.
    Cell(x, 0).OnTouchHuman();
    for (int k = 1; k <= y; ++k) Pass(x, k);
  }
  // The collider is that of row x's person even while another is dragged. Whose cable grows
  // follows from the last OnTouchHuman: after Lay(1, 1), Pass(0, 1) is the second person stepping
  // onto the first row.
  static void Pass(int x, int y) { Cell(x, y).OnTriggerEnter(Named(Format("C{0}0", x)).Get<Collider>()); }
  static bool Draggable_(int x) { return Named(Format("C{0}0", x)).Get<Draggable>().IsEnabled(); }
  // The step lets a transition asked for just before take effect; 20 degrees are two plays.
  float Turns(std::string_view name) {
    Step();
    return Named(name).rotation / 10;
  }
};

TEST_F(CableGridTest, APersonDraggedToTheirOwnBagLaysACableOfTheirColourAndStaysHome) {
  BonusLevel25Matrix& grid = Show();
  const Vec2 home = Named("C00").position;
  // From -200 to 200: over three dots to the bag, which makes four steps and four pieces of cable.
  Play("drag C00 by 400 0");
  ASSERT_EQ(grid.cables[0].size(), 4u);
  EXPECT_EQ(grid.cablesMatrixIndexs[0], (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(grid.cables[0][0]->size, Vec2(100, 50)) << "a step along a row, 50 thick on a screen of 2778";
  EXPECT_EQ(grid.cables[0][0]->Get<Image>().tint, grid.cableColors[0]);
  const Image& dot = Named("C01").Get<Image>();
  EXPECT_EQ(dot.tint, grid.cableColors[0]);
  EXPECT_EQ(dot.art, grid.circleImage);
  MatrixVariables& person = Cell(0, 0);
  EXPECT_TRUE(person.isComplete);
  EXPECT_EQ(person.trueCable, 1);
  EXPECT_EQ(Named("C00").position, home);
  EXPECT_FALSE(Draggable_(0)) << "connected, the person is done";
  EXPECT_EQ(grid.trueColorCount, 1);
}

TEST_F(CableGridTest, ACableGrowsOneNeighbourAtATimeAndLetGoShortOfABagItGoes) {
  BonusLevel25Matrix& grid = Show();
  Lay(1, 0);
  Pass(1, 2);
  EXPECT_TRUE(grid.cables[1].empty()) << "two cells away is no neighbour";
  Pass(0, 1);
  EXPECT_TRUE(grid.cables[1].empty()) << "nor is a diagonal";
  Pass(1, 1);
  Pass(1, 2);
  EXPECT_EQ(grid.cables[1].size(), 2u);
  // Let go on the second dot with no bag reached. The cells have to be cleared along with the
  // pieces, or the next try would cross a cable that is gone; a cableColor of -1 stands for none.
  Cell(1, 0).EndDragPlayer();
  RunFor(0.1);
  EXPECT_TRUE(grid.cables[1].empty());
  EXPECT_EQ(Named("Cables").ChildCount(), 0);
  EXPECT_FALSE(Cell(1, 1).hasCable);
  EXPECT_EQ(Cell(1, 1).cableColor, -1);
  EXPECT_TRUE(Draggable_(1));
}

TEST_F(CableGridTest, CrossingACableOwnOrAnotherTakesAwayBothAndFails) {
  BonusLevel25Matrix& grid = Show();
  // Back onto the cable's own dot.
  Lay(1, 2);
  Pass(1, 1);
  EXPECT_TRUE(grid.cables[1].empty());
  EXPECT_FLOAT_EQ(Turns("Lost"), 1);

  // Across the first row's finished cable: both go, and its person may be dragged again.
  Lay(0, 4);
  // The first person is connected and counted by now. The crossing has to undo that as well, or
  // the row could not be played again.
  Lay(1, 1);
  Pass(0, 1);
  EXPECT_TRUE(grid.cables[0].empty());
  EXPECT_TRUE(grid.cables[1].empty());
  EXPECT_EQ(grid.trueColorCount, 0);
  EXPECT_FALSE(Cell(0, 0).isComplete);
  EXPECT_TRUE(Draggable_(0));
  EXPECT_FLOAT_EQ(Turns("Lost"), 2);
}

TEST_F(CableGridTest, FourOnTheirOwnBagsWinAndAnyWrongBagSetsTheGridAsItWas) {
  Show();
  for (int row = 0; row < 4; ++row) Lay(row, 4);
  EXPECT_FLOAT_EQ(Turns("Won"), 1);
  EXPECT_FLOAT_EQ(Turns("Lost"), 0);
  // The second grid uses the same names, so the first has to be gone before Named looks for them.
  Named("Grid").Destroy();
  Step();

  // Rows 2 and 3 have each other's bag: two right, two wrong. One play of Lost shows that the grid
  // waits for the fourth cable and judges once; judging at each wrong bag would give two.
  BonusLevel25Matrix& swapped = Show({0, 1, 3, 2});
  for (int row = 0; row < 4; ++row) Lay(row, 4);
  EXPECT_FLOAT_EQ(Turns("Won"), 0);
  EXPECT_FLOAT_EQ(Turns("Lost"), 1);
  EXPECT_EQ(swapped.trueColorCount, 0);
  // Both counters have to return to 0, or the next round would be judged too early.
  EXPECT_EQ(swapped.wrongColorCount, 0);
  for (int row = 0; row < 4; ++row) {
    EXPECT_TRUE(swapped.cables[row].empty()) << row;
    EXPECT_TRUE(Draggable_(row)) << row;
    EXPECT_FALSE(Cell(row, 4).isComplete) << "the bag is free again";
  }
  // And it can be played again.
  Lay(0, 4);
  EXPECT_EQ(swapped.trueColorCount, 1);
}

TEST_F(CableGridTest, TheCharacterGoesDownAtHalfSpeedAndThePlanetEasesToItsQuarterTurns) {
  DriverTest::Show(R"yaml(
Pad:
  BonusLevel25CharacterController: {characterForJoystick: Hero}
  BonusLevelPart5PlanetController: {planetSkeletonObject: Planet}
  children:
    Hero: {}
    Planet: {}
)yaml");
  auto& pad = Named("Pad").Get<BonusLevel25CharacterController>();
  pad.UpButtonClick();
  RunFor(0.2);
  // RightButtonClickEnd also stops a move up or down, so it serves as the release for both.
  pad.RightButtonClickEnd();
  const float up = Named("Hero").position.y;
  Named("Hero").position = Vec2(0);
  pad.DownButtonClick();
  RunFor(0.2);
  pad.RightButtonClickEnd();
  const float down = -Named("Hero").position.y;
  EXPECT_GT(up, 100);
  EXPECT_NEAR(down / up, 0.5, 0.1);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(-Named("Hero").position.y, down) << "let go, it stops";

  auto& planet = Named("Pad").Get<BonusLevelPart5PlanetController>();
  // Three turns asked for at once add up to a target of 270. One frame covers less than a tenth of
  // it, 27 degrees, and four seconds come within half a degree.
  for (int turn = 0; turn < 3; ++turn) planet.PlanetRightRotate();
  Step();
  const float first = Named("Planet").rotation;
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 270 * 0.1);
  RunFor(4);
  EXPECT_NEAR(Named("Planet").rotation, 270, 0.5);
  planet.PlanetSkeletonObjectNull();
  planet.PlanetLeftRotate();
  RunFor(1);
  EXPECT_NEAR(Named("Planet").rotation, 270, 0.5) << "forgotten, it turns no more";
}

}  // namespace
}  // namespace quorbit
