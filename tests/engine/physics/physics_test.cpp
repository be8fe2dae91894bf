/*
 * Spawns small layouts of bodies and colliders, runs them, and compares what was touched, in which
 * order, and where things came to rest. Feeler turns contacts into short texts that a test can
 * list, and its react hook lets a test destroy things in the middle of a contact.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

// Writes "+name" and "-name" for entering and leaving a trigger, and "name(x,y)" with the normal
// in whole numbers for a collision.
class Feeler : public Component, public ITriggerHandler, public ICollisionHandler {
 public:
  void OnTriggerEnter(Collider& other) override { Feel("+" + other.Owner().name); }
  void OnTriggerExit(Collider& other) override { Feel("-" + other.Owner().name); }
  void OnCollisionEnter(const Collision& collision) override {
    Feel(Format("{0}({1:0},{2:0})", collision.other->Owner().name, collision.normal.x, collision.normal.y));
  }

  std::vector<std::string> felt;
  std::function<void()> react;

 private:
  // Records before it reacts, so the contact is on the list even if react destroys the collider or
  // its owner.
  void Feel(std::string what) {
    felt.push_back(std::move(what));
    if (react) react();
  }
};

using PhysicsTest = RuntimeTest;

TEST_F(PhysicsTest, TriggersWorkBetweenThingsThatAreOnlyPutInPlace) {
  SceneObject& root = Spawn(R"(
children:
  Lens: {size: 100, Rigidbody: , BoxCollider: }
  Coin: {at: [500, 0], size: 100, CircleCollider: }
  Twin: {at: [500, 0], size: 100, CircleCollider: {enabled: false}}
)");
  SceneObject& lens = root.Child(0);
  Feeler& feeler = lens.Add<Feeler>();
  // Beyond the coin, then into the corner of its bounds, then onto it.
  const std::pair<Vec2, std::size_t> moves[] = {{{0, 0}, 0},   {{1000, 0}, 0}, {{410, 90}, 0},
                                                {{410, 0}, 1}, {{420, 0}, 1},  {{0, 0}, 2}};
  // The counts are running totals. The jump from 0 to 1000 passes over the coin unnoticed, as
  // placed things are not swept. At (410, 90) the bounds overlap, but the nearest corner, (460,
  // 40), is 56.6 from the coin's centre and its radius is 50.
  for (const auto& [position, contacts] : moves) {
    lens.position = position;
    Step();
    EXPECT_EQ(feeler.felt.size(), contacts) << position.x;
  }
  EXPECT_THAT(feeler.felt, ElementsAre("+Coin", "-Coin"));
  EXPECT_EQ(The<Physics>().ColliderAt({540, 0}), root.Child(1).Find<Collider>());
  EXPECT_EQ(The<Physics>().ColliderAt({545, 45}), nullptr);

  feeler.felt.clear();
  feeler.react = [&] { lens.Get<Collider>().Destroy(); };
  root.Child(2).Get<Collider>().SetEnabled(true);
  lens.position = {500, 0};
  Step(2);
  // Coin and Twin lie in the same place, yet destroying the collider at the first contact stops
  // the second one, and no exit follows.
  EXPECT_THAT(feeler.felt, ElementsAre("+Coin"));
}

TEST_F(PhysicsTest, ABodyReportsNormalsCrossesThinTriggersAndCanEndItselfOnContact) {
  SceneObject& root = Spawn(R"(
children:
  Arrow: {size: 20, Rigidbody: {motion: dynamic, gravityScale: 0, mass: 2}, BoxCollider: {solid: true, bounciness: 1}}
  Gate: {at: [500, 0], size: [2, 400], BoxCollider: }
  Board: {at: [1000, 0], size: [20, 400], BoxCollider: {solid: true}}
  Wall: {EdgeCollider: {points: [[-300, -200], [-300, 200]], solid: true}}
)");
  const Handle<SceneObject> arrow = root.Child(0);
  Feeler& feeler = arrow->Add<Feeler>();
  // 12000 / mass 2 gives 6000 units per second. Even at 100 steps a second that is 60 units a step
  // against a gate 2 units wide.
  arrow->Get<Rigidbody>().AddImpulse({12000, 0});
  EXPECT_TRUE(RunUntil([&] { return feeler.felt.size() == 5; }, 1));
  EXPECT_THAT(feeler.felt, ElementsAre("+Gate", "-Gate", "Board(-1,0)", "+Gate", "-Gate"));
  EXPECT_NEAR(arrow->Get<Rigidbody>().velocity.x, -6000, 100);
  // After the fifth event only the wall at x = -300 is ahead, so that contact destroys the arrow.
  feeler.react = [&] { arrow->Destroy(); };
  RunFor(1);
  EXPECT_FALSE(arrow);
}

TEST_F(PhysicsTest, JointsHoldAndAKinematicBodyStaysWhereItIsPut) {
  SceneObject& root = Spawn(R"(
children:
  Paddle: {size: [300, 20], pivot: [0, 0.5], Rigidbody: , BoxCollider: {solid: true}, HingeJoint: {limits: [-30, 0]}}
  Bob: {at: [1200, 0], size: 40, Rigidbody: dynamic, CircleCollider: {solid: true}, DistanceJoint: {connectedPoint: [1000, 0]}}
)");
  SceneObject& paddle = root.Child(0);
  RunFor(0.5);
  // Gravity does not move the paddle while it is kinematic, though the hinge would let it fall.
  EXPECT_EQ(paddle.rotation, 0);
  EXPECT_LT(root.Child(1).position.y, -150);
  EXPECT_NEAR(glm::distance(root.Child(1).position, Vec2(1000, 0)), 200, 3);

  paddle.Get<Rigidbody>().SetMotion(Rigidbody::Motion::Dynamic);
  RunFor(2);
  EXPECT_NEAR(paddle.rotation, -30, 3);
  EXPECT_LT(glm::length(paddle.position), 2);
  paddle.Get<Rigidbody>().SetMotion(Rigidbody::Motion::Kinematic);
  paddle.rotation = 0;
  root.Child(1).Destroy();
  // Back in kinematic motion the paddle must keep the angle it is given, with no speed left from
  // its swing. Bob goes in the same run, together with its joint.
  RunFor(1);
  EXPECT_EQ(paddle.rotation, 0);
}

TEST_F(PhysicsTest, ABallDroppedThroughPegsLandsWhereItsSeedSays) {
  const auto drop = [&](std::uint64_t seed) {
    // The seed has to be set before Restart(), so that the new runtime draws its random numbers
    // from it.
    options.seed = seed;
    Restart();
    SceneObject& board = Spawn(R"(
PhysicsSpace: {gravity: [0, -9.81], unitsPerMeter: 1}
EdgeCollider: {points: [[-5, 9], [-5, -2], [5, -2], [5, 9]], solid: true}
children: {Ball: {size: 0.5, Rigidbody: {motion: dynamic, damping: 0.3}, CircleCollider: {solid: true, bounciness: 0.4}}}
)");
    for (int row = 0; row < 6; ++row) {
      for (int column = -3; column <= 3; ++column) {
        Spawn(Format("{{at: [{0}, {1}], size: 0.2, CircleCollider: {{solid: true}}}}", column + row % 2 * 0.5, row),
              &board);
      }
    }
    SceneObject& ball = board.Child(0);
    const Feeler& feeler = ball.Add<Feeler>();
    ball.position = {The<Random>().Range(-2.0f, 2.0f), 7};
    RunFor(15);
    EXPECT_GT(feeler.felt.size(), 3u);
    // The floor is at y = -2 and the ball's radius is 0.25.
    EXPECT_NEAR(ball.position.y, -1.75, 0.05);
    return ball.position.x;
  };
  // Exact equality is meant: the same seed has to repeat every bounce.
  EXPECT_EQ(drop(1), drop(1));
  EXPECT_NE(drop(1), drop(2));
}

}  // namespace
}  // namespace quorbit
