/*
 * Drives small bonus-level parts by calling their handlers directly, in place of touches and
 * physics. The scene tests show a YAML scene, fetch a part from its root, call it and then look at
 * the objects the part is wired to. Reactions are counted through rotation: a played object turns
 * by ten degrees, and Turns converts that back into a number of plays. The puzzle test builds its
 * scenes with Picture, whose arguments set the shuffle and the completion mode.
 */
#include "game/bonus/parts/part_props.h"

#include "engine/core/format.h"
#include "game/levels/puzzle_piece_drag.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

// Three tests share this scene and use one of the root's parts each. The bar test tells Red, Green
// and Grey apart by their tags, and Grey has none.
constexpr std::string_view kProps = R"yaml(
Props:
  size: 1000
  BonusLevel6FillMount: {target: Gauge, targetObject: Lid, nextStep: Open}
  BonusLevel8DragControl: {proofCount: 3, transitionObject: Done, failTransitionObject: NotYet}
  BonusLevel11BarControl: {FailButton: No, CorrectButton: Yes}
  children:
    Gauge: {Image: {fillAmount: 0}}
    Lid: {}
    Open: {plays: {turn: Open, by: 10, in: 0}}
    Done: {plays: {turn: Done, by: 10, in: 0}}
    NotYet: {plays: {turn: NotYet, by: 10, in: 0}}
    Cup: {}
    Saucer: {plays: {turn: Saucer, by: 10, in: 0}}
    No: {active: false}
    Yes: {active: false}
    Red: {tag: Target, BoxCollider: {}}
    Green: {tag: Player, BoxCollider: {}}
    Grey: {BoxCollider: {}}
)yaml";

class PartPropsTest : public DriverTest {
 protected:
  // A rotation of 30 reads as 3 plays. The step comes first so that a turn just started has
  // reached the rotation.
  float Turns(std::string_view name) {
    Step();
    return Named(name).rotation / 10;
  }
  static Handle<SceneObject> H(std::string_view name) { return &Named(name); }
};

TEST_F(PartPropsTest, TheGaugeFillsOnlyWhileHeldAndOpensOnceWhenFull) {
  Show(kProps);
  auto& gauge = Named("Props").Get<BonusLevel6FillMount>();
  gauge.FillAmountControl(true);
  RunFor(3);
  gauge.FillAmountControl(false);
  RunFor(2);
  EXPECT_NEAR(Named("Gauge").Get<Image>().fillAmount, 0.4, 0.01) << "a release keeps what was filled";
  gauge.FillAmountControl(true);
  // Three held seconds filled 0.4, so a full gauge takes about 7.5. This brings the hold to 7.4,
  // still short, and the next 0.15 takes it past the edge.
  RunFor(4.4);
  EXPECT_FALSE(gauge.IsFull());
  RunFor(0.15);
  EXPECT_TRUE(gauge.IsFull());
  EXPECT_FALSE(Named("Props").FindChild("Lid")->IsActive());
  EXPECT_FLOAT_EQ(Turns("Open"), 1);
  gauge.FillAmountControl(true);
  RunFor(1);
  EXPECT_FLOAT_EQ(Turns("Open"), 1) << "full once";
}

TEST_F(PartPropsTest, ADropOfTwoPlaysTheTargetAndTheCounterPlaysDoneAtItsCount) {
  Show(kProps);
  auto& drops = Named("Props").Get<BonusLevel8DragControl>();
  // Lists of one and of three are ignored. With exactly two, the second entry is played, here
  // Saucer.
  drops.NextStepWithInteraction({H("Cup")});
  drops.NextStepWithInteraction({H("Cup"), H("Saucer"), H("Lid")});
  EXPECT_FLOAT_EQ(Turns("Saucer"), 0);
  drops.NextStepWithInteraction({H("Cup"), H("Saucer")});
  EXPECT_FLOAT_EQ(Turns("Saucer"), 1);

  // With proofCount 3, calls one and two play NotYet, the third plays Done and starts the count
  // over, and the fourth plays NotYet and leaves the counter at 1.
  for (int action = 0; action < 4; ++action) drops.CountControl();
  EXPECT_FLOAT_EQ(Turns("NotYet"), 3) << "two before the count, and the first of the next";
  EXPECT_FLOAT_EQ(Turns("Done"), 1);
  EXPECT_EQ(drops.counterValue, 1);
}

TEST_F(PartPropsTest, TheBarMakesTheButtonOfWhereItStandsLive) {
  Show(kProps);
  auto& bar = Named("Props").Get<BonusLevel11BarControl>();
  bar.OnTriggerEnter(Named("Red").Get<Collider>());
  EXPECT_TRUE(Named("Props").FindChild("No")->IsActive());
  EXPECT_FALSE(Named("Props").FindChild("Yes")->IsActive());
  // Green shows Yes and also takes back the No that Red had shown; Grey must then leave that
  // choice alone.
  bar.OnTriggerEnter(Named("Green").Get<Collider>());
  bar.OnTriggerEnter(Named("Grey").Get<Collider>());
  EXPECT_FALSE(Named("Props").FindChild("No")->IsActive());
  EXPECT_TRUE(Named("Props").FindChild("Yes")->IsActive());
}

TEST_F(PartPropsTest, TheTurningPieceIsAQuarterAheadOfPointingAwayFromThePointer) {
  const Vec2 piece(500, 800);
  // With the pointer to the right, pointing away is 180, and a quarter more gives 270. With it to
  // the left, away is 0, which gives 90.
  EXPECT_FLOAT_EQ(BonusLevel7CableControl::Angle(piece, piece + Vec2(300, 0)), 270);
  EXPECT_FLOAT_EQ(BonusLevel7CableControl::Angle(piece, piece - Vec2(300, 0)), 90);
}

// Four pieces, each in the place given; the list order is their home.
std::string Picture(std::array<int, 4> places, bool classic) {
  std::string pieces;
  for (int k = 0; k < 4; ++k) {
    // Doubled braces come out as literal YAML braces. The indentation and the closing newline
    // belong to the text, because the pieces are pasted in directly before Whole in the children
    // list.
    pieces += Format(
        "    Piece{0}: {{at: [{1}, 0], size: 100, Image: {{}}, BoxCollider: {{}}, "
        "PuzzleParts: {{transformNumber: {2}}}, PuzzlePieceDrag: {{}}}}\n",
        k, k * 150, places[k]);
  }
  return Format(R"yaml(
Picture:
  size: 1000
  BonusLevel7Controller: {{puzzleParts: [Piece0, Piece1, Piece2, Piece3], transitionObject: Whole, classicPuzzle: {0}}}
  children:
{1}    Whole: {{plays: {{turn: Whole, by: 10, in: 0}}}}
)yaml",
                classic ? "true" : "false", pieces);
}

TEST_F(PartPropsTest, ThePictureIsWholeWithEveryPieceHomeAndARestartBringsBackTheShuffle) {
  Show(Picture({0, 1, 2, 3}, false));
  Named("Picture").Get<BonusLevel7Controller>().PuzzleController();
  EXPECT_FLOAT_EQ(Turns("Whole"), 0) << "without the home test it never completes by itself";
  // Both scenes call their root Picture, so the first has to be gone before Named can find the
  // second.
  Named("Picture").Destroy();
  Step();

  Show(Picture({1, 0, 2, 3}, true));
  auto& picture = Named("Picture").Get<BonusLevel7Controller>();
  picture.PuzzleController();
  EXPECT_FALSE(picture.finishPuzzle);
  // Pieces 0 and 1 started in each other's places; writing their own list indexes brings all four
  // home without a drag.
  Named("Piece0").Get<PuzzleParts>().transformNumber = 0;
  Named("Piece1").Get<PuzzleParts>().transformNumber = 1;
  picture.PuzzleController();
  EXPECT_TRUE(picture.finishPuzzle);
  EXPECT_FLOAT_EQ(Turns("Whole"), 1);
  EXPECT_FALSE(Named("Piece2").Get<PuzzlePieceDrag>().IsEnabled());
  picture.PuzzlesDragEnable();
  EXPECT_FALSE(Named("Piece2").Get<PuzzlePieceDrag>().IsEnabled()) << "a whole picture stays locked";

  // The restart goes back to the starting numbers, not the home ones: Piece0 has 1 again, and
  // Piece1 stands at x 150, where the scene put it.
  picture.RestartPuzzle();
  EXPECT_EQ(Named("Piece0").Get<PuzzleParts>().transformNumber, 1);
  EXPECT_EQ(Named("Piece1").position, Vec2(150, 0));
}

}  // namespace
}  // namespace quorbit
