/*
 * Tests stroke drawing from the line's geometry up to the verdict on a whole level. The line
 * renderer is first fed points by hand to check its length, loop test and centre. The other tests
 * build a level with Board(), draw over named objects with a scripted finger, and let Won() wait
 * for the outcome in the game state. The level's transitions leave marks in rotation or position,
 * which tell whose answer played. Tests that try several strokes destroy the level and set the
 * state back to Playing after each.
 */
#include "engine/core/format.h"
#include "game/flow/game_manager.h"
#include "game/flow/puzzles/draw_complete_cell_manager.h"
#include "game/startup/settings.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

class AdditiveUILineRendererTest : public RuntimeTest {};

TEST_F(AdditiveUILineRendererTest, ALoopIsACircleWhenItIsLongEnoughAndItsEndsMeet) {
  AdditiveUILineRenderer& line = Spawn("AdditiveUILineRenderer: {}").Get<AdditiveUILineRenderer>();
  line.AddNewPoint({0, 0});
  EXPECT_EQ(line.DrawingLength, 0);
  // A single point has its ends together, but its length of 0 is not more than the distance of 0,
  // so it is no circle.
  EXPECT_FALSE(line.IsLineFormsCircle(0));
  for (const Vec2 point : {Vec2(100, 0), Vec2(100, 100), Vec2(0, 100), Vec2(0, 10)}) line.AddNewPoint(point);
  // The four segments measure 100 + 100 + 100 + 90 = 390; the last point stops 10 short of the
  // first.
  EXPECT_FLOAT_EQ(line.DrawingLength, 390);
  EXPECT_TRUE(line.IsLineFormsCircle(20));
  EXPECT_FALSE(line.IsLineFormsCircle(5)) << "the ends are 10 apart";
  EXPECT_FALSE(line.IsLineFormsCircle(400)) << "a stroke no longer than the distance is a scribble";
  // The centre is the average of the points, not the middle of their bounds: x is 200 / 5 = 40 and
  // y is 210 / 5 = 42, where the bounds would give 50 and 50.
  EXPECT_EQ(line.GetCenterOfPoints(), Vec2(40, 42));

  line.ResetPoints();
  // Joined to the old stroke, this point would add the way from (0, 10) to (500, 500).
  line.AddNewPoint({500, 500});
  EXPECT_EQ(line.DrawingLength, 0) << "a new stroke does not join the last";
}

// A drawing area over most of the screen, its line, and the stroke's script.
class DrawingTest : public DriverTest {
 protected:
  // Won() looks for Success, so every test has to begin in another state.
  DrawingTest() { StartedGameManager().SetState(GameState::Playing); }

  // The layout goes through Format, so its own braces are doubled. The manager and circles texts
  // are put in as arguments and keep single braces; the lines of circles must be indented to fit
  // under children.
  DrawCompleteCellManager& Board(std::string_view manager, std::string_view circles) {
    Show(Format(R"(
Level:
  anchor: fill
  DrawLineController: {{LineRendererGo: Line, UpRightLimit: UpRight, DownLeftLimit: DownLeft, MinDrawThreshold: 30}}
  {0}
  plays: [{{turn: Level, by: 1, in: 0}}, {{scale: Level, by: 0, in: 0}}]
  children:
    Line: {{anchor: fill, AdditiveUILineRenderer: {{}}}}
    UpRight: {{anchor: top-right, at: [-20, -20]}}
    DownLeft: {{anchor: bottom-left, at: [20, 20]}}
{1}
)",
                manager, circles));
    Step();
    return Named("Level").Get<DrawCompleteCellManager>();
  }

  DrawLineController& Drawer() { return Named("Level").Get<DrawLineController>(); }
  // Waits out the outcome of a stroke, and answers whether it won.
  bool Won() {
    RunFor(1);
    return StartedGameManager().State() == GameState::Success;
  }
  // The level's first transition turns it by 1 without delay, so the rotation tells whether that
  // transition played.
  float Shakes() { return Named("Level").rotation; }
};

constexpr std::string_view kThreeTargets = R"(
    A: {at: [-400, 0], size: 160, Image: {}}
    B: {at: [0, 0], size: 160, Image: {}}
    C: {at: [400, 0], size: 160, Image: {}}
    Aside: {at: [0, 700], size: 100, TouchArea: {}}
)";
constexpr std::string_view kStartToFinish =
    "DrawCompleteCellManager: {DrawCompleteMode: StartToFinish, TargetCircles: [A, B, C]}";

// The way over Aside passes about 347 from B's centre, well clear of B, which reaches 80 to each
// side. The other losing strokes leave out A or end away from the last target.
TEST_F(DrawingTest, AStrokeThroughTheTargetsInOrderWinsFromEitherEnd) {
  for (const auto& [stroke, wins] : {std::pair{"draw A B C", true},
                                     {"draw C B A", true},
                                     {"draw A Aside C", false},
                                     {"draw B C", false},
                                     {"draw A B C Aside", false}}) {
    DrawCompleteCellManager& board = Board(kStartToFinish, kThreeTargets);
    Play(stroke);
    EXPECT_EQ(Won(), wins) << stroke;
    EXPECT_NE(board.CurrentState, DRAW_COMPLETE_STATE::FailureFinal) << stroke;
    EXPECT_EQ(Shakes(), 1) << stroke << ": the first transition plays on either outcome";
    Named("Level").Destroy();
    // A win leaves the state at Success, which the next round's Won() would take for its own.
    StartedGameManager().SetState(GameState::Playing);
    Step();
  }
}

TEST_F(DrawingTest, ACircleMustStayInItsLimitsAndEndWhereItBegan) {
  const std::string_view circles = R"(
    Ring: {at: [0, 0], size: 900, Image: {}}
    Hole: {at: [0, 0], size: 200, Image: {}}
    N: {at: [0, 300], size: 120, Image: {}}
    S: {at: [0, -300], size: 120, Image: {}}
    E: {at: [300, 0], size: 120, Image: {}}
    W: {at: [-300, 0], size: 120, Image: {}}
    Far: {at: [0, 800], size: 100, TouchArea: {}}
)";
  const std::string_view manager =
      "DrawCompleteCellManager: {DrawCompleteMode: Circular, LimitCircles: [Ring], ForbiddenCircles: [Hole], "
      "TargetCircles: [N, E, S, W]}";
  // Targets lie 300 from the centre, and a straight line between neighbours comes no nearer than
  // about 212, clear of the hole's 100. Far, at 800, is beyond the ring's 450. The second stroke
  // stays within the limits but ends at W, about 424 from its start.
  for (const auto& [stroke, wins] : {std::pair{"draw N E S W N", true},
                                     {"draw N E S W", false},
                                     {"draw N Far E S W N", false},
                                     {"draw N E Hole S W N", false}}) {
    Board(manager, circles);
    Play(stroke);
    EXPECT_EQ(Won(), wins) << stroke;
    Named("Level").Destroy();
    StartedGameManager().SetState(GameState::Playing);
    Step();
  }
}

TEST_F(DrawingTest, AStrokeThatGoesWrongInAFailurePlaceGetsThatPlacesOwnAnswer) {
  // Each place marks itself; the level's own first transition turns it.
  const std::string_view circles = R"(
    Ring: {at: [0, 0], size: 900, Image: {}}
    Hole: {at: [0, 0], size: 200, Image: {}, plays: {move: Hole, by: [0, 1], in: 0}}
    Sky: {at: [0, 800], size: 300, Image: {}, plays: {move: Sky, by: [0, 1], in: 0}}
    N: {at: [0, 300], size: 120, Image: {}}
    S: {at: [0, -300], size: 120, Image: {}}
    E: {at: [300, 0], size: 120, Image: {}}
    W: {at: [-300, 0], size: 120, Image: {}}
    Up: {at: [0, 800], size: 10, TouchArea: {}}
    Up2: {at: [100, 850], size: 10, TouchArea: {}}
    Aside: {at: [600, -700], size: 10, TouchArea: {}}
)";
  const std::string_view manager =
      "DrawCompleteCellManager: {DrawCompleteMode: Circular, LimitCircles: [Ring], ForbiddenCircles: [Hole], "
      "TargetCircles: [N, E, S, W], FailurePlaces: [Hole, Sky]}";
  struct Case {
    const char* stroke;
    bool hole, sky, level;
  };
  // The place where the stroke first goes wrong decides, not where it ends: the third stroke
  // finishes in the sky, yet the level answers because it began outside every failure place. Up
  // and Up2 both lie inside Sky, which spans 650 to 950 in height.
  for (const Case& wrong : {Case{"draw N E Hole S W N", true, false, false},  // Into the hole, then on round.
                            Case{"draw Up Up2 Up", false, true, false},       // Begun in the sky.
                            Case{"draw Aside Up2", false, false, true},       // Begun in no place.
                            Case{"draw N E S", false, false, true}}) {        // Let go short, on the ring.
    Board(manager, circles);
    Play(wrong.stroke);
    EXPECT_FALSE(Won()) << wrong.stroke;
    // Each place moves up by 1 when its answer plays: Hole from 0 to 1, Sky from 800 to 801.
    // Checking all three marks also shows that no second answer played.
    EXPECT_EQ(Named("Hole").position.y, wrong.hole ? 1 : 0) << wrong.stroke;
    EXPECT_EQ(Named("Sky").position.y, wrong.sky ? 801 : 800) << wrong.stroke;
    EXPECT_EQ(Shakes(), wrong.level ? 1 : 0) << wrong.stroke;
    Named("Level").Destroy();
    StartedGameManager().SetState(GameState::Playing);
    Step();
  }
}

TEST_F(DrawingTest, ALoopMustLieOnTheAskedSideOfItsTarget) {
  const std::string_view circles = R"(
    Sun: {at: [300, 0], size: 200, Image: {}}
    P1: {at: [-300, 100], size: 10, TouchArea: {}}
    P2: {at: [-200, 0], size: 10, TouchArea: {}}
    P3: {at: [-300, -100], size: 10, TouchArea: {}}
    P4: {at: [-400, 0], size: 10, TouchArea: {}}
    Q1: {at: [600, 100], size: 10, TouchArea: {}}
    Q2: {at: [700, 0], size: 10, TouchArea: {}}
    Q3: {at: [600, -100], size: 10, TouchArea: {}}
    Q4: {at: [500, 0], size: 10, TouchArea: {}}
)";
  const std::string_view manager =
      "DrawCompleteCellManager: {DrawCompleteMode: CircularAndInLineWithTarget, TargetCircles: [Sun], "
      "TargetDirection: E, CircleMaxAcceptableDistanceOfStartAndFinish: 60}";
  // The P loop is centred on (-300, 0) and has the sun to its east, as TargetDirection asks; the Q
  // loop, around (600, 0), has it to the west. The last stroke stays open: P4 is about 141 from
  // P1, more than the accepted 60.
  for (const auto& [stroke, wins] :
       {std::pair{"draw P1 P2 P3 P4 P1", true}, {"draw Q1 Q2 Q3 Q4 Q1", false}, {"draw P1 P2 P3 P4", false}}) {
    Board(manager, circles);
    Play(stroke);
    EXPECT_EQ(Won(), wins) << stroke;
    Named("Level").Destroy();
    StartedGameManager().SetState(GameState::Playing);
    Step();
  }
}

TEST_F(DrawingTest, APopupMidStrokeClearsTheLineAndAFingerLiftedMeanwhileIsLetGo) {
  DrawCompleteCellManager& board = Board(kStartToFinish, kThreeTargets);
  Play("press A\nmove to B");
  EXPECT_FALSE(Drawer().LineRenderer->Points().empty());
  // No step follows before the checks, so the line must be cleared and the stroke interrupted
  // within this call.
  Settings::SetIsPopupActive(true);
  EXPECT_TRUE(Drawer().LineRenderer->Points().empty());
  EXPECT_EQ(board.CurrentState, DRAW_COMPLETE_STATE::Interrupted);
  Play("release");
  Settings::SetIsPopupActive(false);
  EXPECT_FALSE(Drawer().IsInputOn()) << "the finger lifted while drawing was off is not held";
  // The same board, left Interrupted by the popup, must accept a fresh stroke and win with it.
  Play("draw A B C");
  EXPECT_TRUE(Won());
}

TEST_F(DrawingTest, AFingerOutsideTheAreaDrawsNothingAndOneThatLeavesItEndsItsStroke) {
  // The upper limit lies 20 below the top edge and Outside only 5 below it, so a press there falls
  // 15 beyond the drawing area.
  Board(kStartToFinish,
        std::string(kThreeTargets) + "    Outside: {anchor: top, at: [0, -5], size: 10, TouchArea: {}}\n");
  Play("press Outside");
  EXPECT_FALSE(Drawer().IsInputOn());
  EXPECT_FALSE(Drawer().IsInsideTarget({0, 0}, 1e9f, false)) << "with no finger and no last position, nothing is near";
  Play("release\npress A");
  EXPECT_TRUE(Drawer().IsInputOn());
  EXPECT_EQ(Drawer().LineRenderer->Points().size(), 1U);
  // The finger is still down here: leaving the area ends the input without a lift.
  Play("move to Outside");
  EXPECT_FALSE(Drawer().IsInputOn());
  Play("release");
}

}  // namespace
}  // namespace quorbit
