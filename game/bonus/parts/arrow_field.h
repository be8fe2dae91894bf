#pragma once

#include "engine/physics/colliders.h"

namespace quorbit {

// The launcher of the arrow field: it fires a copy of its arrow a second after the part starts, then one every 2.5 s,
// until an arrow reaches the goal. One `byHand` keeps no rhythm and fires only when told (`InstantiateArrow`), as an
// archer shoots when tapped. Its success transition carries the result to the level.
class BonusLevel24ArrowController : public Component {
 public:
  static constexpr double kFirstArrow = 1;
  static constexpr double kArrowPeriod = 2.5;

  static void Describe(Type<BonusLevel24ArrowController>& type);
  // The launcher in play: the latest one enabled.
  static Handle<BonusLevel24ArrowController> Instance();

  void InstantiateArrow();
  // An arrow reached the goal. Only the first counts: the part is solved once.
  void SuccesTransitionRun();
  // Takes the launcher and its arrows away.
  void IsFinishedTrue() { Owner().Destroy(); }

  Handle<SceneObject> arrow;
  Handle<SceneObject> newArrow;
  bool isFinished = false;
  bool byHand = false;
  Handle<SceneObject> succesPuzzleTransition;

 protected:
  void OnEnable() override;
  void OnStart() override;
};

// An arrow. It starts to the right and bounces off the boards in its way, leaving each at the speed it came with and
// turning to the nearest of the four directions just after. An absorber ("Target") takes it; the goal ("Player")
// solves the part. Something in its way that is no board leaves it to the physics.
class BonusLevel24Arrow : public Component, public ICollisionHandler {
 public:
  static constexpr float kPush = 1470;
  static constexpr double kTurnDelay = 0.01;

  static void Describe(Type<BonusLevel24Arrow>& type);

  // Points the arrow along the axis nearest to the way it goes now.
  void ArrowRotation();
  // Makes the board that this arrow opens solid, and shows what comes with it.
  void ColliderEnabledTrue();

  void OnCollisionEnter(const Collision& collision) override;

  Handle<SceneObject> targetObjectOfArrow;
  Handle<Rigidbody> arrowRigidbody;
  Vec2 lastVelocity{0};
  Vec2 initialVelocity{0};
  Vec2 directionArrow{0};

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};

// Marks a board that arrows bounce off.
class BonusLevel24AngleNumber : public Component {
 public:
  static void Describe(Type<BonusLevel24AngleNumber>& type);

  Handle<SceneObject> friendObject;           // Shown when an arrow opens the board.
  Handle<SceneObject> targetBoardTransition;  // Played at each bounce.
};

}  // namespace quorbit
