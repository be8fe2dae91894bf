/*
 * Drives an arrow launcher, its arrows and the marked boards through a small scene and reads the
 * results from the objects. The launcher copies an inactive template into the field, on a rhythm
 * or by hand. A board bounces an arrow and plays its transition, an object tagged Target removes
 * the arrow, and the one tagged Player solves the part. A played transition turns its object by 10
 * degrees at once, so a rotation counts the plays. One test calls the collision handler itself in
 * order to choose velocity and normal.
 */
#include "game/bonus/parts/arrow_field.h"

#include <string>

#include "engine/physics/bodies.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

// A launcher firing to the right at a board, which sends the arrows back to the goal on the left. Below it, a wall
// that no board marks, an absorber, and a board that an arrow opens.
constexpr std::string_view kField = R"yaml(
Field:
  size: 1200
  children:
    Launcher:
      BonusLevel24ArrowController: {arrow: Arrow, succesPuzzleTransition: Solved}
      children:
        Arrow:
          active: false
          size: [40, 10]
          BoxCollider: {solid: true}
          Rigidbody: {motion: dynamic, gravityScale: 0, fixedRotation: true}
          BonusLevel24Arrow: {initialVelocity: [600, 0], targetObjectOfArrow: Gate}
    Board: {at: [300, 0], size: [20, 400], BoxCollider: {solid: true}, BonusLevel24AngleNumber: {targetBoardTransition: Knock}}
    Goal: {at: [-300, 0], size: [20, 400], tag: Player, BoxCollider: {solid: true}}
    Wall: {at: [0, -400], size: [20, 100], BoxCollider: {solid: true}}
    Sink: {at: [0, 400], size: [20, 100], tag: Target, BoxCollider: {solid: true}}
    Gate: {at: [500, 500], size: 20, BoxCollider: {solid: true, enabled: false}, BonusLevel24AngleNumber: {friendObject: Light}}
    Light: {active: false}
    Knock: {plays: {turn: Knock, by: 10, in: 0}}
    Solved: {plays: {turn: Solved, by: 10, in: 0}}
)yaml";

class ArrowFieldTest : public DriverTest {
 protected:
  BonusLevel24ArrowController& Launcher() { return Named("Launcher").Get<BonusLevel24ArrowController>(); }
  // The arrows in flight, the template aside.
  int Arrows() { return Named("Launcher").ChildCount() - 1; }
  // newArrow is a handle to the last arrow fired and turns false once that arrow is destroyed, so
  // call this only while the arrow exists.
  BonusLevel24Arrow& Latest() { return Launcher().newArrow->Get<BonusLevel24Arrow>(); }
  // An arrow at the origin, flying as given, meeting `other` with that normal.
  static void Meet(BonusLevel24Arrow& arrow, Vec2 velocity, std::string_view other, Vec2 normal) {
    // The handler takes the bounce from lastVelocity, so it has to be set before the call.
    arrow.lastVelocity = velocity;
    arrow.OnCollisionEnter({.other = Named(other).Find<Collider>(), .normal = normal});
  }
};

TEST_F(ArrowFieldTest, ArrowsComeAtTheirRhythmBounceBackAtTheirSpeedAndTheGoalSolvesThePartOnce) {
  Show(kField);
  RunFor(0.9);
  EXPECT_EQ(Arrows(), 0);
  RunFor(0.2);
  ASSERT_EQ(Arrows(), 1);
  BonusLevel24Arrow& arrow = Latest();
  // Knock turns at the hit, so lastVelocity is read while it still holds the speed of arrival.
  RunUntil([&] { return Named("Knock").rotation > 0; }, 2);
  const float speed = glm::length(arrow.lastVelocity);
  EXPECT_GT(speed, 600);
  RunFor(0.05);
  EXPECT_NEAR(arrow.arrowRigidbody->velocity.x, -speed, 1) << "it leaves to the left at the speed it came with";
  EXPECT_FLOAT_EQ(arrow.Owner().rotation, -180);

  RunUntil([&] { return Launcher().isFinished; }, 2);
  EXPECT_FLOAT_EQ(Named("Solved").rotation, 10);
  EXPECT_TRUE(arrow.Owner().IsActiveInHierarchy()) << "the arrow stays at the goal";
  // A second arrow at the goal adds nothing, and none follows.
  Launcher().SuccesTransitionRun();
  // Five seconds would leave room for two more shots at 2.5 s apart.
  RunFor(5);
  EXPECT_FLOAT_EQ(Named("Solved").rotation, 10);
  EXPECT_EQ(Arrows(), 1);
}

TEST_F(ArrowFieldTest, TheNextArrowsFollowEveryTwoAndAHalfSecondsWhileNoneHasArrived) {
  Show(kField);
  // Tagged like the absorber, the goal takes the arrows and the part stays unsolved, so the rhythm
  // can be watched past the first arrow.
  Named("Goal").tag = "Target";
  RunFor(1.1);
  const Handle<SceneObject> first = Launcher().newArrow;
  // 1.1 s and 2.3 s make 3.4 s, just short of the second shot, which comes 2.5 s after the first
  // at 1 s.
  RunFor(2.3);
  EXPECT_EQ(Launcher().newArrow, first);
  RunFor(0.2);
  EXPECT_NE(Launcher().newArrow, first) << "the second at 3.5 s";
  EXPECT_FALSE(first) << "the absorber took the first";
  RunFor(2.5);
  EXPECT_FALSE(Launcher().isFinished);
  EXPECT_FLOAT_EQ(Named("Solved").rotation, 0);
}

TEST_F(ArrowFieldTest, ALauncherByHandFiresOnlyWhenToldAndNotOnceTheGoalIsReached) {
  std::string field(kField);
  const std::string_view wired = "succesPuzzleTransition: Solved}";
  // The field differs in this one launcher setting. Should the wording in kField change, find
  // gives npos and replace throws instead of testing the wrong field.
  field.replace(field.find(wired), wired.size(), "succesPuzzleTransition: Solved, byHand: true}");
  Show(field);
  RunFor(5);
  EXPECT_EQ(Arrows(), 0) << "no rhythm";
  Launcher().InstantiateArrow();
  RunFor(0.05);
  ASSERT_EQ(Arrows(), 1);
  RunUntil([&] { return Launcher().isFinished; }, 3);
  RunFor(3);
  EXPECT_EQ(Arrows(), 1) << "still none by itself";
  Launcher().InstantiateArrow();
  EXPECT_EQ(Arrows(), 1) << "the part is solved";
}

TEST_F(ArrowFieldTest, AnArrowTurnsToTheNearestAxisXFirstAndAnUnmarkedThingChangesNothing) {
  Show(kField);
  RunFor(1.05);
  BonusLevel24Arrow& arrow = Latest();
  // Contacts do not push a kinematic body, so the bounces below come from Meet alone.
  arrow.arrowRigidbody->SetMotion(Rigidbody::Motion::Kinematic);
  // Up the board at 45 degrees, out at 45 the other way: x is tested first.
  Meet(arrow, Vec2(300, 300), "Board", glm::normalize(Vec2(-1, 0)));
  RunFor(0.05);
  // (300, 300) against the normal (-1, 0) becomes (-300, 300), at unit length (-0.707, 0.707).
  // Both axes are equally near, and x decides for -180.
  EXPECT_NEAR(arrow.directionArrow.x, -0.707, 0.01);
  EXPECT_FLOAT_EQ(arrow.Owner().rotation, -180);
  // The bounce turns (0, -400) into (0, 400), so the arrow points up at 90. It is the second hit
  // on the board, which puts Knock at 20.
  Meet(arrow, Vec2(0, -400), "Board", Vec2(0, 1));
  RunFor(0.05);
  EXPECT_FLOAT_EQ(arrow.Owner().rotation, 90);
  EXPECT_FLOAT_EQ(Named("Knock").rotation, 20);

  const Vec2 before = arrow.arrowRigidbody->velocity;
  // Wall has neither a tag nor a BonusLevel24AngleNumber, so the handler finds nothing to act on.
  Meet(arrow, Vec2(0, -400), "Wall", Vec2(0, 1));
  RunFor(0.05);
  EXPECT_EQ(arrow.arrowRigidbody->velocity, before);
  EXPECT_FLOAT_EQ(arrow.Owner().rotation, 90);
  EXPECT_FLOAT_EQ(Named("Knock").rotation, 20);

  // Gate is the arrow's targetObjectOfArrow and Light is the gate's friendObject: one call enables
  // the collider and shows the light.
  arrow.ColliderEnabledTrue();
  EXPECT_TRUE(Named("Gate").Get<BoxCollider>().IsEnabled());
  EXPECT_TRUE(Named("Light").IsActive());
  Meet(arrow, Vec2(0, 400), "Sink", Vec2(0, -1));
  RunFor(0.05);
  // Only about 1.25 s have passed, so no second arrow can hide the removal.
  EXPECT_EQ(Arrows(), 0) << "the absorber takes it";
}

TEST_F(ArrowFieldTest, TheLauncherFinishedGoesWithItsArrows) {
  Show(kField);
  RunFor(1.1);
  // An arrow that reached the goal stays there; this call has to clear the one in flight as well.
  Launcher().IsFinishedTrue();
  RunFor(0.1);
  EXPECT_EQ(The<World>().Find<BonusLevel24Arrow>(), nullptr);
}

}  // namespace
}  // namespace quorbit
