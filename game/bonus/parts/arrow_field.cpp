/*
 * Fires arrows, reflects them off boards and reports the one that reaches the goal. The launcher
 * clones its arrow under itself, so an arrow can find its launcher among its parents and goes away
 * with it. An arrow records its velocity at each update, and a collision with a board uses that
 * record to set the new way and, shortly after, the rotation. A hit on the goal runs the
 * launcher's success transition.
 */
#include "game/bonus/parts/arrow_field.h"

#include <glm/geometric.hpp>

#include "engine/physics/bodies.h"
#include "engine/scene/world.h"
#include "game/levels/level_script.h"

namespace quorbit {
namespace {

constexpr float kStill = 1e-5f;
constexpr float kAxis = 0.5f;

// Remembers the launcher enabled last, so that Instance need not search the world at each call.
struct LauncherRecord {
  Handle<BonusLevel24ArrowController> latest;
};

}  // namespace

void BonusLevel24ArrowController::Describe(Type<BonusLevel24ArrowController>& type) {
  type.Field("arrow", &BonusLevel24ArrowController::arrow)
      .Field("newArrow", &BonusLevel24ArrowController::newArrow)
      .Field("isFinished", &BonusLevel24ArrowController::isFinished)
      .Field("byHand", &BonusLevel24ArrowController::byHand)
      .Field("succesPuzzleTransition", &BonusLevel24ArrowController::succesPuzzleTransition)
      .Handler("InstantiateArrow", &BonusLevel24ArrowController::InstantiateArrow)
      .Handler("SuccesTransitionRun", &BonusLevel24ArrowController::SuccesTransitionRun)
      .Handler("IsFinishedTrue", &BonusLevel24ArrowController::IsFinishedTrue);
}

Handle<BonusLevel24ArrowController> BonusLevel24ArrowController::Instance() {
  LauncherRecord& record = The<LauncherRecord>();
  // With no launcher recorded, a search of the world fills the record for later calls.
  if (!record.latest) record.latest = The<World>().Find<BonusLevel24ArrowController>();
  return record.latest;
}

void BonusLevel24ArrowController::OnEnable() { The<LauncherRecord>().latest = this; }

void BonusLevel24ArrowController::OnStart() {
  isFinished = false;
  if (byHand) return;
  // The name here and in CancelInvoke is the handler name registered in Describe; all three must
  // agree, or the firing does not start or stop.
  InvokeRepeating("InstantiateArrow", kFirstArrow, kArrowPeriod);
}

void BonusLevel24ArrowController::InstantiateArrow() {
  if (isFinished || !arrow) return;
  SceneObject& copy = The<World>().Clone(*arrow, &Owner());
  copy.SetActive(true);
  newArrow = &copy;
}

void BonusLevel24ArrowController::SuccesTransitionRun() {
  // Arrows already in flight may still hit the goal. The first takes the flag and the rest return
  // here.
  if (std::exchange(isFinished, true)) return;
  CancelInvoke("InstantiateArrow");
  PlayTransition(succesPuzzleTransition);
}

void BonusLevel24Arrow::Describe(Type<BonusLevel24Arrow>& type) {
  type.Field("targetObjectOfArrow", &BonusLevel24Arrow::targetObjectOfArrow)
      .Field("initialVelocity", &BonusLevel24Arrow::initialVelocity)
      .Handler("ArrowRotation", &BonusLevel24Arrow::ArrowRotation)
      .Handler("ColliderEnabledTrue", &BonusLevel24Arrow::ColliderEnabledTrue);
}

void BonusLevel24Arrow::OnCreate() {
  arrowRigidbody = Owner().Find<Rigidbody>();
  if (arrowRigidbody) arrowRigidbody->velocity = initialVelocity;
}

void BonusLevel24Arrow::OnStart() {
  if (arrowRigidbody) arrowRigidbody->AddForce(Vec2(kPush, 0));
}

void BonusLevel24Arrow::OnUpdate() {
  // Kept for OnCollisionEnter, by which time the physics may already have altered the body's own
  // velocity.
  if (arrowRigidbody) lastVelocity = arrowRigidbody->velocity;
}

void BonusLevel24Arrow::OnCollisionEnter(const Collision& collision) {
  if (!collision.other) return;
  SceneObject& other = collision.other->Owner();
  if (other.tag == "Target") {
    Owner().Destroy();
    return;
  }
  if (other.tag == "Player") {
    // The launcher that fired it, or else the one in play.
    Handle<BonusLevel24ArrowController> launcher = Owner().FindInParents<BonusLevel24ArrowController>();
    if (!launcher) launcher = BonusLevel24ArrowController::Instance();
    if (launcher) launcher->SuccesTransitionRun();
    return;
  }
  const BonusLevel24AngleNumber* board = other.Find<BonusLevel24AngleNumber>();
  if (!board) return;
  const float speed = glm::length(lastVelocity);
  // Below kStill the length is too near zero to divide by, so the way, and with it the bounce
  // velocity, becomes zero.
  const Vec2 way = speed > kStill ? lastVelocity / speed : Vec2(0);
  const Vec2 normal = collision.normal;
  // Mirrors the way at the board. An arrow going right, (1, 0), against a normal of (-0.707,
  // 0.707) leaves along (0, 1), for which ArrowRotation sets 90.
  directionArrow = way - 2 * glm::dot(way, normal) * normal;
  if (arrowRigidbody) arrowRigidbody->velocity = directionArrow * speed;
  PlayTransition(board->targetBoardTransition);
  After(kTurnDelay, [this] { ArrowRotation(); });
}

void BonusLevel24Arrow::ArrowRotation() {
  // A unit direction has a component of at least 0.707 in size, so one of the branches is taken; a
  // zero direction keeps the old rotation.
  if (directionArrow.x > kAxis) {
    Owner().rotation = 0;
  } else if (directionArrow.x < -kAxis) {
    Owner().rotation = -180;
  } else if (directionArrow.y > kAxis) {
    Owner().rotation = 90;
  } else if (directionArrow.y < -kAxis) {
    Owner().rotation = -90;
  }
}

// The two effects are independent: a target without a board component still gets its collider
// enabled.
void BonusLevel24Arrow::ColliderEnabledTrue() {
  if (!targetObjectOfArrow) return;
  if (auto* collider = targetObjectOfArrow->Find<BoxCollider>()) collider->SetEnabled(true);
  const auto* board = targetObjectOfArrow->Find<BonusLevel24AngleNumber>();
  if (board && board->friendObject) board->friendObject->SetActive(true);
}

void BonusLevel24AngleNumber::Describe(Type<BonusLevel24AngleNumber>& type) {
  type.Field("friendObject", &BonusLevel24AngleNumber::friendObject)
      .Field("targetBoardTransition", &BonusLevel24AngleNumber::targetBoardTransition);
}

}  // namespace quorbit
