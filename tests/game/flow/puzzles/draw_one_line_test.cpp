#include "engine/core/format.h"
#include "engine/render/hit_test.h"
#include "engine/scene/resources.h"
#include "game/flow/game_manager.h"
#include "game/flow/puzzles/single_stroke_drawer.h"
#include "game/screens/popups/extra_time_popup.h"
#include "game/startup/init.h"
#include "sdk/framework/popups/basalto.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

using OrteliaGames::BasaltoCore::Basalto;

// A draw-one-line level in its cell, as the gameplay screen shows it, run out by hearts, by a stopwatch or by neither.
class DrawOneLineTest : public DriverTest {
 protected:
  void Open(std::string_view question, int levelType) {
    GameManager& manager = StartedGameManager();
    manager.SetState(GameState::Playing);
    Init::Instance()->Config->DrawOneTouchLevelType = levelType;
    Show("Top: {tag: TopCanvas, anchor: fill, children: {Cell: {use: puzzles/draw-one-line-cell, active: true}}}");
    SceneObject& world = The<Resources>().Spawn(std::string(question));
    Cell().SetWorldObject(world);
    Cell().Initialize();
    Step(2);
  }

  static CanvasCellController& Cell() { return Named("Cell").Get<CanvasCellController>(); }
  static SingleStrokeDrawer& Drawer() { return *Named("Strokes").Find<SingleStrokeDrawer>(); }
  static DrawOneLineWorldController& World() {
    return dynamic_cast<DrawOneLineWorldController&>(*Cell().WorldControllerInUse());
  }
  // The world takes no touches of its own: a finger goes where the mirror shows a node.
  static std::string At(std::string_view node) {
    const Vec2 point = ToScreen(Named(node))->origin;
    return Format("{0} {1}", point.x, point.y);
  }
  // The letter's flap opens, as when the writer slips her letter in: its two lines join the figure.
  static void OpenFlap() {
    for (const char* path : {"Figure/Lines/Roof", "Figure/Nodes/E", "Letter/Flap"}) {
      Named("401").FindChild(path)->SetActive(true);
    }
  }
  static bool Won() { return GameManager::Instance()->State() == GameState::Success; }
  static ExtraTimePopUpControllerController* Offer() {
    return Basalto::Instance()->FindFirst<ExtraTimePopUpControllerController>().Get();
  }
};

TEST_F(DrawOneLineTest, TheLastLineWinsWhileTheFingerIsStillDown) {
  Open("401", CanvasCellController::kNoLimit);
  OpenFlap();
  Play("press " + At("A"));
  Play("move to B\nmove to C\nmove to E\nmove to D\nmove to C\nmove to A\nmove to D");
  // At D the seventh line is still the one in hand: it counts once the stroke heads on.
  EXPECT_EQ(Drawer().Traversed().size(), 6u);
  ASSERT_NE(Drawer().Current(), nullptr);
  EXPECT_EQ(Drawer().Current()->Path.Id, "A-D");
  EXPECT_FALSE(Won());
  Play("move to B");
  RunFor(0.1);
  EXPECT_GT(Named("Seal").scale.x, 0) << "no lift is needed once every line is drawn";
  // The sealed letter is seen on the stage before the panel covers it.
  EXPECT_FALSE(Won());
  RunFor(World().payoffTime);
  EXPECT_TRUE(Won());
  EXPECT_EQ(Drawer().CurrentColor(), Drawer().successColor);
  Play("release");
}

// The level's payoff (the letter sealed and posted) plays for the finished figure, its answer to a failed stroke (the
// writer's sigh) for a stroke lifted early, and its dead end (a blot of ink) where a stroke runs out of lines.
TEST_F(DrawOneLineTest, OnlyTheFinishedFigurePlaysThePayoffAndAStuckStrokeBlotsItsCorner) {
  Open("401", CanvasCellController::kNoLimit);
  Play("draw D C B A D");
  RunFor(0.5);
  EXPECT_EQ(Named("Seal").scale.x, 0);
  EXPECT_GT(Named("Puff").scale.x, 0.5f) << "the failed stroke is answered";
  EXPECT_GT(Named("OopsBubble").scale.x, 0.5f) << "and the writer says what a stroke must do";
  EXPECT_EQ(Named("Blot").scale.x, 0) << "a lifted stroke is no dead end";
  RunFor(1.5);

  // The shut envelope, each corner meeting three lines: the stroke is stuck at C with the line from B to D left.
  Play("draw A B C D A C");
  RunFor(0.4);
  EXPECT_GT(Named("Blot").scale.x, 0.5f);
  EXPECT_LT(glm::distance(Named("Blot").WorldPosition(), Named("C").WorldPosition()), 0.01f);
  EXPECT_EQ(Drawer().Current(), nullptr) << "the stuck stroke is wiped";
  RunFor(2);
  OpenFlap();
  Play("draw A B C E D C A D B");
  RunFor(0.4);
  EXPECT_GT(Named("Seal").scale.x, 0.5f);
  RunFor(World().payoffTime);
  EXPECT_TRUE(Won());
  RunFor(1.5);
  EXPECT_TRUE(Named("Sparks").IsActive()) << "the sealed letter is posted";
}

// A line switched off is no part of the figure: the shut envelope is complete without the flap's two lines, and a
// stroke cannot take them; switched on, they must be drawn too.
TEST_F(DrawOneLineTest, OnlyTheLinesSwitchedOnMakeTheFigure) {
  Open("401", CanvasCellController::kNoLimit);
  // With the flap shut, a stroke from C up towards the flap's tip takes no line.
  Play("press " + At("C") + "\nmove by 0 150");
  EXPECT_EQ(Drawer().Current(), nullptr);
  Play("release");
  RunFor(2);
  OpenFlap();
  Play("press " + At("C") + "\nmove by 0 150");
  ASSERT_NE(Drawer().Current(), nullptr);
  EXPECT_EQ(Drawer().Current()->Path.Id.find('E') != std::string::npos, true) << "open, it takes the flap's edge";
  Play("release");
  RunFor(2);
  // Open, with one diagonal switched off, a stroke over the seven lines left is the whole figure.
  Named("Rise").SetActive(false);
  Play("draw B A D C E D B C");
  RunFor(World().payoffTime + 0.1);
  EXPECT_TRUE(Won());
}

TEST_F(DrawOneLineTest, WrongStrokesFailAndATapDrawsNothing) {
  Open("401", CanvasCellController::kHearts);
  OpenFlap();
  Play("tap " + At("A"));
  EXPECT_EQ(Cell().RemainingHearts(), 5) << "a tap is no try";
  EXPECT_EQ(Drawer().Current(), nullptr);

  // From an even corner the stroke is stuck at its start with lines left elsewhere.
  Play("draw D C B A D");
  EXPECT_EQ(Cell().RemainingHearts(), 4);
  // Going back along a drawn line.
  Play("draw A B A");
  EXPECT_EQ(Cell().RemainingHearts(), 3);
  // Lifting the finger early.
  Play("draw A B C");
  EXPECT_EQ(Cell().RemainingHearts(), 2);
  EXPECT_EQ(Drawer().Current(), nullptr) << "a failed stroke is wiped";
  EXPECT_FALSE(Won());
}

TEST_F(DrawOneLineTest, TheFifthFailureOffersFiveNewHeartsForAVideo) {
  Open("402", CanvasCellController::kHearts);
  for (int i = 0; i < 4; ++i) Play("draw A B C");
  EXPECT_EQ(Cell().RemainingHearts(), 1);
  EXPECT_EQ(Offer(), nullptr);
  Play("draw A B C");
  EXPECT_EQ(Cell().RemainingHearts(), 0);
  ASSERT_NE(Offer(), nullptr);
  RunFor(0.5);
  Play("expect visible Hearts/Watch\nexpect hidden Time/Watch");
  EXPECT_FALSE(World().CanDraw);
  Play("draw A C E B D A B C D E A");
  EXPECT_FALSE(Won()) << "no drawing while the hearts are out";

  Offer()->cellController->ResetCellManager();
  EXPECT_EQ(Cell().RemainingHearts(), 5);
  EXPECT_TRUE(World().CanDraw);
  Play("expect visible Heart5");
  Play("draw A C E B D A B C D E A");
  RunFor(0.1);
  EXPECT_TRUE(Won());
}

TEST_F(DrawOneLineTest, TheStopwatchRunsOutInThirtySecondsWithoutADuration) {
  Open("403", CanvasCellController::kStopwatch);
  Init::Instance()->Config->DrawOneTouchLevelDuration = 0;
  Cell().Initialize();
  RunFor(15.05);
  EXPECT_EQ(Cell().RemainingTime(), 15);
  EXPECT_NEAR(Named("Bar").Get<Image>().fillAmount, 0.5, 0.01);
  EXPECT_EQ(Offer(), nullptr);
  RunFor(15);
  EXPECT_FALSE(World().CanDraw);
  ASSERT_NE(Offer(), nullptr);
  Offer()->cellController->ResetCellManager();
  EXPECT_EQ(Cell().RemainingTime(), 30);
  EXPECT_TRUE(World().CanDraw);
}

// The fish's hint names T-H, which the figure built as H-T: it is drawn from H's far end all the same.
TEST_F(DrawOneLineTest, TheHintDrawsEveryLineOnceAndATouchStopsIt) {
  Open("403", CanvasCellController::kNoLimit);
  World().ShowHint();
  EXPECT_EQ(Drawer().CurrentColor(), Drawer().hintColor);
  const std::vector<std::string> ids = {"B-E", "H-B", "H-T", "T-J", "J-P", "P-Q", "J-Q", "J-B"};
  RunFor(ids.size() * 1.0 + 0.3);
  for (const std::string& id : ids) {
    const PathDrawer* drawer = Drawer().DrawerOf(id);
    ASSERT_NE(drawer, nullptr) << id;
    EXPECT_TRUE(drawer->IsVisible()) << id;
    EXPECT_DOUBLE_EQ(drawer->ClipFrom(), drawer->Path.StartPercent) << id;
    EXPECT_DOUBLE_EQ(drawer->ClipTo(), drawer->Path.FinishPercent) << id;
  }
  EXPECT_EQ(Drawer().DrawerOf("H-B")->Direction(), -Drawer().DrawerOf("H-B")->Path.AToBDirection)
      << "drawn from B, its B end";
  RunFor(0.5);
  EXPECT_FALSE(Drawer().DrawerOf("T-J")->IsVisible()) << "after a pause the drawing starts again";

  Play("press " + At("T"));
  EXPECT_FALSE(Drawer().IsHintShowing());
  EXPECT_EQ(Drawer().CurrentColor(), Drawer().drawColor);
  Play("release");
}

// The fish's net shows where a stroke went wrong: what was drawn stays red a moment while the lines it left out blink,
// and then the figure is clear for the next try. A touch meanwhile starts afresh.
TEST_F(DrawOneLineTest, AFailedStrokeShowsTheLinesItLeftOutBlinking) {
  Open("403", CanvasCellController::kNoLimit);
  ASSERT_TRUE(Drawer().showMissed);
  const std::vector<std::string> drawn = {"H-T", "T-J", "J-B", "H-B"};
  const std::vector<std::string> missed = {"J-P", "P-Q", "J-Q", "B-E"};
  const auto visible = [](const std::string& id) { return Drawer().DrawerOf(id)->IsVisible(); };
  // Round the body and back to the nose, where nothing is left to draw.
  Play("draw H T J B H");
  EXPECT_EQ(Drawer().CurrentColor(), Drawer().failColor);
  int shown = 0;
  int blank = 0;
  for (int frame = 0; frame < 16; ++frame) {
    for (const std::string& id : drawn) EXPECT_TRUE(visible(id)) << id << " stays";
    visible("B-E") ? ++shown : ++blank;
    EXPECT_DOUBLE_EQ(Drawer().DrawerOf("J-P")->ClipTo(), Drawer().DrawerOf("J-P")->Path.FinishPercent) << "whole";
    RunFor(0.05);
  }
  EXPECT_GT(shown, 2) << "the lines left out light up";
  EXPECT_GT(blank, 2) << "and blink";
  RunFor(1.2);
  for (const std::string& id : drawn) EXPECT_FALSE(visible(id)) << id;
  for (const std::string& id : missed) EXPECT_FALSE(visible(id)) << id;
  EXPECT_EQ(Drawer().CurrentColor(), Drawer().drawColor);

  Play("draw H T J B H\nwait 0.3\npress " + At("E") + "\nmove to B");
  for (const char* id : {"J-P", "P-Q", "J-Q"}) EXPECT_FALSE(visible(id)) << id << " is wiped by the new stroke";
  EXPECT_EQ(Drawer().CurrentColor(), Drawer().drawColor);
  Play("release");
}

}  // namespace
}  // namespace quorbit
