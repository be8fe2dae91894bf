/*
 * Plays an x-ray level in which an answer counts only once the proof is revealed. Dragging the
 * lens onto the proof reveals it and dragging it away hides it again; OnOptionSelected then judges
 * the chosen number against correctSelection. A right answer leads to a win, at once or after an
 * effect, and a wrong one shows the failure effect. One fixture builds the full scene with the
 * lens, the other a bare script that is told of the proof directly.
 */
#include "game/flow/cells/xray.h"

#include "game/flow/game_manager.h"
#include "tests/game/levels/level_in_play.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

class XRayTest : public LevelInPlayTest {
 protected:
  XRayTest() {
    Show(R"(
Level:
  anchor: fill
  XRayBaseCellManager: {showYourProofText: Find, correctSelection: 2}
  children:
    Find: {plays: {turn: Find, by: 10, in: 0}}
    Bone: {at: [300, 300], size: 150, BoxCollider: {}}
    Spot: {at: [0, 0], size: 20, TouchArea: {}}
    Lens:
      at: [-300, -300]
      size: 300
      Draggable: {onBegin: Lens.OnDragBegin, onEnd: Lens.OnDragEnd}
      PositionConstraint: {minPosition: [-400, -400], maxPosition: [400, 400]}
      XRayController: {hiddenImage: Inside, hiddenImagePositionIndicator: Spot, cellManager: Level}
      Rigidbody: {}
      BoxCollider: {}
      Image: {}
      children:
        Inside: {size: 600, Image: {}}
    Far: {at: [-700, -900], size: 40, TouchArea: {}}
)");
  }

  XRayBaseCellManager& Script() { return Named("Level").Get<XRayBaseCellManager>(); }
};

TEST_F(XRayTest, AnAnswerCountsOnlyWhileTheLensRestsOnTheProof) {
  // The right number without the proof wins nothing; it plays the Find hint, which turns by 10.
  Script().OnOptionSelected(2);
  Step();
  EXPECT_FLOAT_EQ(Named("Find").rotation, 10);
  EXPECT_EQ(successes, 0);

  Play("drag Lens to Bone");
  EXPECT_TRUE(Script().isProofRevealed);
  Script().OnOptionSelected(1);
  Step(2);
  EXPECT_TRUE(FailureShown());
  // The second right answer comes after the win and must not count as another.
  Script().OnOptionSelected(2);
  Script().OnOptionSelected(2);
  EXPECT_EQ(successes, 1);

  Play("drag Lens to Spot");
  EXPECT_FALSE(Script().isProofRevealed) << "leaving the proof hides it again";
}

TEST_F(XRayTest, TheLensStopsAtItsLimitsAndTheHiddenPictureStaysOverTheScene) {
  // Measured before the drag, as the place the hidden picture has to keep. Inside is a child of
  // the lens, so it must be shifted against the lens's movement to stay there.
  const Vec2 spot = Named("Spot").ToWorld().Point(Vec2(0));
  // Far lies beyond minPosition on both axes, so x and y are each held at -400.
  Play("drag Lens to Far");
  EXPECT_EQ(Named("Lens").position, Vec2(-400, -400));
  const Vec2 inside = Named("Inside").ToWorld().Point(Vec2(0));
  EXPECT_NEAR(inside.x, spot.x, 0.01);
  EXPECT_NEAR(inside.y, spot.y, 0.01);
}

class XRayEffectTest : public DriverTest {};

TEST_F(XRayEffectTest, AWinWithAnEffectPlaysItFirstAndLaterAnswersCountForNothing) {
  SetContent("templates/effects/oops", "{}");
  // The index entry makes the address known to the catalog, so a failure could really load the
  // effect and its absence below means something.
  SetContent(std::string(AssetCatalog::kIndex), "{address: effects/oops, guid: 00000000000000000000000000000007}");
  StartedGameManager().failureAssetRef.name = "effects/oops";
  StartedGameManager().SetState(GameState::Playing);
  int successes = 0;
  GameManager::GameStateChanged().Subscribe([&](GameState state, GameState) {
    if (state == GameState::Success) ++successes;
  });
  Show(R"(
Level:
  anchor: fill
  XRayBaseCellManager: {correctSelection: 1, effectedObject: Open, effectTime: 1}
  children:
    Open: {plays: {turn: Open, by: 10, in: 0}}
)");
  XRayBaseCellManager& script = Named("Level").Get<XRayBaseCellManager>();
  // There is no lens in this scene, so the proof is reported by hand.
  script.OnProofFound(true);
  script.OnOptionSelected(1);
  Step(2);
  EXPECT_FLOAT_EQ(Named("Open").rotation, 10) << "the effect plays at once";
  EXPECT_EQ(successes, 0) << "and the win waits for it";
  // A wrong answer inside the effect's one second; it must neither show the failure nor cancel the
  // win.
  script.OnOptionSelected(0);
  RunFor(1.2);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(The<World>().FindByName("oops"), nullptr) << "a wrong answer during the effect is not a failure";
}

}  // namespace
}  // namespace quorbit
