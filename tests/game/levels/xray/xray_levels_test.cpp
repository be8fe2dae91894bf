/*
 * Tests levels in which a lens or torch is dragged over a scene to reveal hidden things. The
 * scripts work in pairs: a controller on the lens reacts to what its collider meets and tells the
 * level's cell manager, which decides whether a proof is revealed and when the level is won. Most
 * tests put the lens in place directly and step physics, then read transitions from the rotation
 * of their objects. The later tests share one scene text, filled in with the names of the script
 * pair under test, and check the timing of the light, the picture and the ending.
 */
#include "game/levels/xray/xray_levels.h"

#include "engine/input/draggable.h"
#include "engine/scene/asset_catalog.h"
#include "game/flow/game_manager.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

// A level in play, whose wins are counted and whose failures show the failure effect.
class XRayLevelTest : public DriverTest {
 protected:
  XRayLevelTest() {
    // The failure effect is an empty template registered under an address, so that a failure
    // creates a findable object named "oops" and needs no real asset.
    SetContent("templates/effects/oops", "{}");
    SetContent(std::string(AssetCatalog::kIndex), "{address: effects/oops, guid: 00000000000000000000000000000007}");
    StartedGameManager().failureAssetRef.name = "effects/oops";
    StartedGameManager().SetState(GameState::Playing);
    // Each change into Success is counted, not just remembered, so a level that wins twice is
    // caught.
    GameManager::GameStateChanged().Subscribe([this](GameState state, GameState) {
      if (state == GameState::Success) ++successes;
    });
  }

  static SceneObject& Inside() { return *Named("Lens").FindChild("Inside"); }
  void CheckEnding(std::string_view script, std::string_view lens, double winsAfter);
  static bool FailureShown() { return The<World>().FindByName("oops") != nullptr; }
  // Puts the lens on something and lets physics see it.
  void Touch(std::string_view lens, std::string_view what) {
    // Moving the lens directly bypasses Draggable, so this works even when dragging is disabled.
    // Contacts are found only when physics steps.
    Named(lens).position = Named(what).position;
    Step(2);
  }

  int successes = 0;
};

// Three boxes; the key is in the last. Each hidden picture turns by 10 to show and back to hide; the key's three
// transitions turn it to 10, 0 and 90.
constexpr std::string_view kBoxes = R"(
Level:
  anchor: fill
  Level3011CellManager: {showYourProofText: LookFirst, correctSelection: 2, hiddenKey: Key}
  children:
    LookFirst: {plays: {turn: LookFirst, by: 10, in: 0}}
    Key: {plays: [[{turn: Key, to: 10, in: 0}], [{turn: Key, to: 0, in: 0}], [{turn: Key, to: 90, in: 0}]]}
    BoxA: {at: [-300, 0], size: 100, BoxCollider: {}}
    BoxB: {at: [0, 0], size: 100, BoxCollider: {}}
    BoxC: {at: [300, 0], size: 100, BoxCollider: {}}
    Crumb: {at: [0, 400], size: 100, BoxCollider: {}}
    Nowhere: {at: [0, -600]}
    InA: {plays: [[{turn: InA, to: 10, in: 0}], [{turn: InA, to: 0, in: 0}]]}
    InB: {plays: [[{turn: InB, to: 10, in: 0}], [{turn: InB, to: 0, in: 0}]]}
    InC: {plays: [[{turn: InC, to: 10, in: 0}], [{turn: InC, to: 0, in: 0}]]}
    Torch:
      at: [0, -600]
      size: 60
      Draggable: {}
      Level3011Xray: {cellManager: Level, hiddenImages: [InA, InB, InC], colliders: [BoxA, BoxB, BoxC]}
      Rigidbody: {}
      BoxCollider: {}
)";

TEST_F(XRayLevelTest, TheKeyCountsOnlyWhileTheTorchIsOnIt) {
  Show(kBoxes);
  auto& script = Named("Level").Get<Level3011CellManager>();
  // Option 2 is the right answer, but without a revealed proof it only plays the reminder. It
  // neither wins nor fails.
  script.OnOptionSelected(2);
  Step();
  EXPECT_FLOAT_EQ(Named("LookFirst").rotation, 10) << "nothing revealed: look first";

  // BoxC has index 2, the same as correctSelection, so the torch reveals both the box's own
  // picture and the key.
  Touch("Torch", "BoxC");
  EXPECT_TRUE(script.IsProofRevealed());
  EXPECT_FLOAT_EQ(Named("InC").rotation, 10);
  EXPECT_FLOAT_EQ(Named("Key").rotation, 10);

  // Passing through an empty place ends the contact with one box before the next begins, so that
  // leaving and entering are seen separately.
  Touch("Torch", "Nowhere");
  Touch("Torch", "BoxA");
  EXPECT_FALSE(script.IsProofRevealed()) << "leaving the key hides it again";
  EXPECT_FLOAT_EQ(Named("InC").rotation, 0);
  EXPECT_FLOAT_EQ(Named("InA").rotation, 10);
  script.OnOptionSelected(2);
  Step();
  EXPECT_FLOAT_EQ(Named("LookFirst").rotation, 20);
  EXPECT_EQ(successes, 0);

  Touch("Torch", "Nowhere");
  Touch("Torch", "BoxC");
  // With the proof revealed a wrong option fails, but it does not end the level: the right one
  // still wins straight after.
  script.OnOptionSelected(0);
  Step(2);
  EXPECT_TRUE(FailureShown());
  script.OnOptionSelected(2);
  // The repeated answer must not add a second win.
  script.OnOptionSelected(2);
  Step();
  EXPECT_FLOAT_EQ(Named("Key").rotation, 90);
  EXPECT_EQ(successes, 1);
  // The effect is removed first, so that finding "oops" later could only mean a new failure.
  Named("oops").Destroy();
  script.OnOptionSelected(0);
  Step(2);
  EXPECT_FALSE(FailureShown()) << "once won, answers do nothing";
}

TEST_F(XRayLevelTest, SomethingThatIsNoHidingPlaceShowsTheLastPlaceAgain) {
  Show(kBoxes);
  Touch("Torch", "BoxB");
  Touch("Torch", "Nowhere");
  ASSERT_FLOAT_EQ(Named("InB").rotation, 0);
  // Crumb has a collider but is not in the torch's list. The active index therefore stays at 1,
  // from BoxB, and that box's picture is shown again although the torch is elsewhere.
  Touch("Torch", "Crumb");
  EXPECT_EQ(Named("Torch").Get<Level3011Xray>().ActiveColliderIndex(), 1);
  EXPECT_FLOAT_EQ(Named("InB").rotation, 10);
}

TEST_F(XRayLevelTest, ALensThatIsAHelperRevealsTheProofAndWinsTwoSecondsLater) {
  Show(R"(
Level:
  anchor: fill
  XRayBaseCellManager: {correctSelection: 1}
  children:
    Spot: {}
    Bone: {at: [300, 300], size: 100, BoxCollider: {}}
    Glow: {plays: {turn: Glow, by: 10, in: 0}}
    Lens:
      at: [-300, -300]
      size: 100
      Draggable: {}
      Level3115XRayController: {hiddenImage: Inside, hiddenImagePositionIndicator: Spot, cellManager: Level, finalTransition: Glow}
      Rigidbody: {}
      BoxCollider: {}
      children:
        Inside: {size: 600, Image: {}}
)");
  // One touch does everything: it reveals the proof, plays the final transition and takes the lens
  // from the player. The win follows between 1.8 and 2.2 s later with no answer to choose.
  Touch("Lens", "Bone");
  EXPECT_TRUE(Named("Level").Get<XRayBaseCellManager>().isProofRevealed);
  EXPECT_FLOAT_EQ(Named("Glow").rotation, 10);
  EXPECT_FALSE(Named("Lens").Get<Draggable>().IsEnabled());
  RunFor(1.8);
  EXPECT_EQ(successes, 0);
  RunFor(0.4);
  EXPECT_EQ(successes, 1);
}

// A lit lens: its light turns to 10 when on and back to 0 when off; the proof is a button far to the right.
constexpr std::string_view kLitLens = R"(
Level:
  anchor: fill
  ${script}: {finalTransitions: [Open, Close], xrayController: Lens}
  children:
    Spot: {}
    Proof: {at: [250, 500], size: 100, BoxCollider: {}}
    Open: {plays: {turn: Open, by: 10, in: 0}}
    Close: {plays: {turn: Close, by: 10, in: 0}}
    Light: {plays: [[{turn: Light, to: 10, in: 0}], [{turn: Light, to: 0, in: 0}]]}
    Lens:
      size: 100
      Draggable: {onBegin: Lens.OnDragBegin, onEnd: Lens.OnDragEnd}
      PositionConstraint: {minPosition: [-263, -600], maxPosition: [263, 600]}
      ${lens}: {hiddenImage: Inside, hiddenImagePositionIndicator: Spot, light: Light, cellManager: Level}
      Rigidbody: {}
      BoxCollider: {}
      Image: {}
      children:
        Inside: {size: 600, active: false, Image: {}}
)";

std::string LitLens(std::string_view script, std::string_view lens) {
  std::string yaml(kLitLens);
  // The counts 9 and 7 are the lengths of the two placeholders and must change with them. Each
  // placeholder must be present, since replace throws when find returns npos. Plain replacement is
  // used so that the YAML braces need no escaping, as they would with Format.
  yaml.replace(yaml.find("${script}"), 9, script);
  yaml.replace(yaml.find("${lens}"), 7, lens);
  return yaml;
}

TEST_F(XRayLevelTest, TheTiltedLensTurnsWithItsPlaceWhileItsPictureStaysUpright) {
  Show(LitLens("Level3155CellManager", "Level3155XRayController"));
  auto& lens = Named("Lens").Get<Level3155XRayController>();
  // The angle follows x across the constraint's range: 0 degrees at the right end (263), 45 in the
  // middle and 90 at the left end. Beyond the range it is held, so -900 still gives 90.
  EXPECT_FLOAT_EQ(lens.AngleAt(263), 0);
  EXPECT_FLOAT_EQ(lens.AngleAt(0), 45);
  EXPECT_FLOAT_EQ(lens.AngleAt(-900), 90);

  Play("drag Lens by -150 0");
  EXPECT_NEAR(Named("Lens").rotation, lens.AngleAt(Named("Lens").position.x), 0.01);
  EXPECT_GT(Named("Lens").rotation, 45);
  // The picture is a child of the lens, so turning it by the opposite angle cancels the lens's
  // tilt and keeps it upright.
  EXPECT_FLOAT_EQ(Inside().rotation, -Named("Lens").rotation);
}

TEST_F(XRayLevelTest, TheLightComesOnWithTheDragAndThePictureAMomentLater) {
  Show(LitLens("Level3170CellManager", "Level3170XRayController"));
  auto& lens = Named("Lens").Get<Level3170XRayController>();
  lens.OnDragBegin();
  Step();
  EXPECT_FLOAT_EQ(Named("Light").rotation, 10);
  EXPECT_FALSE(Inside().IsActive());
  // Light and picture are staggered both ways. The picture appears within 0.25 s of the drag's
  // start; after the drag ends the light is off by 0.2 s while the picture remains until about 0.3
  // s.
  RunFor(0.25);
  EXPECT_TRUE(Inside().IsActive());
  lens.OnDragEnd();
  RunFor(0.2);
  EXPECT_FLOAT_EQ(Named("Light").rotation, 0);
  EXPECT_TRUE(Inside().IsActive());
  RunFor(0.15);
  EXPECT_FALSE(Inside().IsActive());
}

// After the touch: the first final transition at once, the lens let go half a second later (its picture goes 0.3 s
// after that), then the second final transition, and the win.
void XRayLevelTest::CheckEnding(std::string_view script, std::string_view lens, double winsAfter) {
  Show(LitLens(script, lens));
  // LitXRayController is the common base, so the same steps serve both lens types.
  auto& controller = Named("Lens").Get<LitXRayController>();
  controller.OnDragBegin();
  // The picture needs this time to appear; the checks below rely on it being up when the proof is
  // touched.
  RunFor(0.25);
  Touch("Lens", "Proof");
  EXPECT_FALSE(Named("Lens").Get<Draggable>().IsEnabled()) << "it can no longer be dragged";
  EXPECT_FLOAT_EQ(Named("Open").rotation, 10);
  RunFor(0.45);
  EXPECT_TRUE(Inside().IsActive());
  // Together with the 0.45 s above this stops 0.1 s before the expected win, and the last wait
  // ends 0.1 s after it. For 1.25 the checks fall at about 1.15 and 1.35 s. The value must stay
  // above 0.9, or the picture, which goes 0.8 s after the touch, would still be up here.
  RunFor(winsAfter - 0.55);
  // The test never calls OnDragEnd, so the ending itself must have let go of the lens.
  EXPECT_FALSE(controller.IsDragging());
  EXPECT_FALSE(Inside().IsActive());
  EXPECT_FLOAT_EQ(Named("Close").rotation, 10);
  EXPECT_EQ(successes, 0);
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
}

TEST_F(XRayLevelTest, TheTiltedLensLevelEndsByItselfOnceTheProofIsTouched) {
  CheckEnding("Level3155CellManager", "Level3155XRayController", 1.25);
}

TEST_F(XRayLevelTest, TheUprightLensLevelEndsByItselfOnceTheProofIsTouched) {
  CheckEnding("Level3170CellManager", "Level3170XRayController", 1.0);
}

TEST_F(XRayLevelTest, ALevelLeftDuringItsEndingWinsNothing) {
  Show(LitLens("Level3155CellManager", "Level3155XRayController"));
  Named("Lens").Get<LitXRayController>().OnDragBegin();
  Touch("Lens", "Proof");
  // At 0.6 s the ending is under way: the lens has been let go, but the win at 1.25 s is still to
  // come. Destroying the level must cancel the rest, and the 2 s that follow leave ample time for
  // a stray win to show.
  RunFor(0.6);
  Named("Level").Destroy();
  RunFor(2);
  EXPECT_EQ(successes, 0);
}

}  // namespace
}  // namespace quorbit
