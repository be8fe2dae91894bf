/*
 * Runs the logic of a shaken can, a leaning object that pushes a target, a held button with a
 * climbing number, and a bar that shows or hides a button. The can and its level work as a pair:
 * Level3300Coke counts shakes and calls Success on the manager above it, and Level3300CellManager
 * reads the can's state back before it accepts a win or a failure. The others keep their own state
 * and are driven by updates, triggers and handlers.
 */
#include "game/levels/timed/timed_levels.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/input/draggable.h"
#include "engine/input/fingers.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"

namespace quorbit {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

bool IsGameWon() {
  const Handle<GameManager> manager = GameManager::Instance();
  return manager && manager->State() == GameState::Success;
}

// Into (-180, 180].
float Normalized(float degrees) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
  // -90, and -180 becomes 180.
  degrees = std::fmod(degrees, kFullTurn);
  if (degrees > kHalfTurn) degrees -= kFullTurn;
  if (degrees <= -kHalfTurn) degrees += kFullTurn;
  return degrees;
}

}  // namespace

void Level3300Coke::Describe(Type<Level3300Coke>& type) {
  type.Field("distance", &Level3300Coke::distance)
      .Field("maxShakeTime", &Level3300Coke::maxShakeTime)
      .Field("successEvent", &Level3300Coke::successEvent)
      .Handler("Activate", &Level3300Coke::Activate)
      .Handler("DefaultVariables", &Level3300Coke::DefaultVariables);
}

void Level3300Coke::OnStart() { startPosition = Top(); }

Vec2 Level3300Coke::Top() const { return Owner().WorldPosition() + Vec2(0, Owner().WorldBounds().Size().y / 2); }

void Level3300Coke::DefaultVariables() {
  isFinish = false;
  isActive = false;
  std::fill(shakeCounter.begin(), shakeCounter.end(), false);
}

int Level3300Coke::CountedShakes() const {
  return static_cast<int>(std::count(shakeCounter.begin(), shakeCounter.end(), true));
}

// Even entries want the can up, odd ones down: with `distance` 50, a rise of 50 meets entry 0 and
// a rise of -50 meets entry 1.
bool Level3300Coke::IsMet(int index) const {
  // The same point as the start, so that a can at rest is neither up nor down.
  const float rise = Top().y - startPosition.y;
  return index % 2 == 0 ? rise >= distance : rise <= -distance;
}

void Level3300Coke::OnUpdate() {
  if (isFinish) return;
  const double now = The<Clock>().Time();
  // `maxShakeTime` works as the shortest gap between two counted shakes. It holds after the last
  // one too, so Finish comes that much later.
  if (now - lastShakeTime <= maxShakeTime) return;
  for (int i = 0; i < static_cast<int>(shakeCounter.size()); ++i) {
    // While the can is up the odd entries are passed over, so entries need not fill in order; at
    // most one is taken per update.
    if (shakeCounter[i] || !IsMet(i)) continue;
    shakeCounter[i] = true;
    lastShakeTime = now;
    return;
  }
  if (CountedShakes() == static_cast<int>(shakeCounter.size())) Finish();
}

void Level3300Coke::Finish() {
  // Set before the call, since Success turns away a can that is not finished.
  isFinish = true;
  if (SceneObject* parent = Owner().Parent()) {
    if (auto* script = parent->FindInParents<Level3300CellManager>()) script->Success();
  }
  if (successEvent) successEvent->Play();
}

void Level3300CellManager::Describe(Type<Level3300CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("loopTransition", &Level3300CellManager::loopTransition)
      .Field("failTransition", &Level3300CellManager::failTransition)
      .Field("successTransition", &Level3300CellManager::successTransition)
      .Field("coke", &Level3300CellManager::coke)
      .Handler("SetUpdateFail", &Level3300CellManager::SetUpdateFail)
      .Handler("SetFail", &Level3300CellManager::SetFail)
      .Handler("Correct", &Level3300CellManager::Correct)
      .Handler("Success", &Level3300CellManager::Success)
      .Handler("Fail", &Level3300CellManager::Fail);
}

bool Level3300CellManager::IsWon() { return IsGameWon(); }

void Level3300CellManager::OnUpdate() {
  // A request made by SetUpdateFail(true) is used up here, on the next update, even when Fail then
  // refuses it.
  if (std::exchange(updateFail, false)) Fail();
  if (!coke) return;
  SceneObject& can = coke->Owner();
  if (isFail) can.SetActive(true);
  if (!isSuccess) return;
  Draggable* drag = can.Find<Draggable>();
  // The first frame takes the can from the player; from the next on its flight plays, again whenever it has ended.
  if (drag && !drag->IsEnabled()) {
    if (Transition* flight = TransitionOf(can); flight && !flight->IsPlaying()) flight->Play();
  }
  if (drag) drag->SetEnabled(false);
}

void Level3300CellManager::Fail() {
  if (IsWon() || !coke) return;
  if (coke->IsFinish() || !coke->IsActive() || isFail) return;
  isFail = true;
  PlaySetOf(failTransition);
  coke->DefaultVariables();
}

void Level3300CellManager::Success() {
  if (IsWon() || !coke) return;
  if (!coke->IsFinish() || isFail || isSuccess) return;
  isSuccess = true;
  PlaySetOf(successTransition);
}

void Level3300CellManager::SetUpdateFail(bool value) {
  updateFail = value;
  if (value) return;
  isFail = false;
  After(kLoopRestart, [this] {
    // Checked again after the wait, as the can may have been finished or failed meanwhile.
    if (coke && !coke->IsFinish() && !isFail) PlaySetOf(loopTransition);
  });
}

void level296CellManager::Describe(Type<level296CellManager>& type) {
  type.Field("target", &level296CellManager::target).Handler("OnPointerDown", &level296CellManager::OnPointerDown);
}

float level296CellManager::PointerAngle(Vec2 object, Vec2 pointer) {
  // The quarter turn puts 0 at a pointer straight above the object: left of it gives 90, right of
  // it -90 (from 270), straight below 180.
  const Vec2 away = object - pointer;
  return Normalized(glm::degrees(std::atan2(away.y, away.x)) + kQuarterTurn);
}

// The two sides mirror each other. Within `kLean` the lean follows the angle and the push grows
// with the distance; beyond it both stay at fixed values.
level296CellManager::Swing level296CellManager::SwingFor(float angle, float distance) {
  if (angle > 0 && angle < kLean) return {angle, -distance / kDistanceDivisor, true};
  if (angle >= kLean && angle < kHalfTurn) return {kLean, -kFullPush, true};
  if (angle < 0 && angle > -kLean) return {angle, distance / kDistanceDivisor, true};
  if (angle <= -kLean && angle > -kHalfTurn) return {-kLean, kFullPush, true};
  // Straight above or straight below.
  return {};
}

void level296CellManager::OnUpdate() {
  const Finger* finger = The<Fingers>().Primary();
  if (!finger || finger->up) {
    // Letting go re-arms the start point for the next press, stands the object upright and stops
    // these updates until the component is enabled again.
    clicked = true;
    Owner().rotation = 0;
    SetEnabled(false);
    return;
  }
  // The first update of a press takes the finger's place as the start, so the distance begins at
  // 0.
  if (std::exchange(clicked, false)) mouseTransform = finger->position;
  distance = glm::distance(mouseTransform, finger->position);
  const Swing swing = SwingFor(PointerAngle(Owner().WorldPosition(), finger->position), distance);
  if (!swing.moves) return;
  TurnTowards(swing.lean);
  if (target) target->SetWorldPosition(target->WorldPosition() + Vec2(swing.push, 0));
}

void level296CellManager::TurnTowards(float degrees) {
  const float from = Owner().ToWorld().Degrees();
  // Capped at 1 so that a long frame can't turn past the goal. Normalizing the difference takes
  // the short way: from 350 to 10 it is 20, not -340.
  const float factor = std::min(1.0f, The<Clock>().DeltaTime() * kTurnRate);
  Owner().rotation = from + Normalized(degrees - from) * factor;
}

void level296CellManagerCollider::Describe(Type<level296CellManagerCollider>& type) {
  type.Base<TargetAnswersCellManager>();
}

void Level3242HoldButton::Describe(Type<Level3242HoldButton>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTransitions", &Level3242HoldButton::finalTransitions)
      .Field("sound", &Level3242HoldButton::sound)
      .Field("weigherValue", &Level3242HoldButton::weigherValue)
      .Field("holdValue", &Level3242HoldButton::holdValue)
      .Field("correctControl", &Level3242HoldButton::correctControl)
      .Handler("holdControl", &Level3242HoldButton::holdControl)
      .Handler("holdControl2", &Level3242HoldButton::holdControl2);
}

void Level3242HoldButton::holdControl() {
  if (IsCorrect()) return;
  holdClick = true;
  soundActive = true;
}

// Ends a hold early: the number falls back to `kStartValue`, so the whole climb must be made in
// one hold.
void Level3242HoldButton::holdControl2() {
  if (IsCorrect()) return;
  soundActive = false;
  if (sound) sound->Stop();
  holdValue = kStartValue;
  holdClick = false;
  ShowValue();
}

void Level3242HoldButton::OnUpdate() {
  if (soundActive && sound && !sound->IsPlaying()) sound->Play();
  if (!holdClick) return;
  if (holdValue < kTargetValue) {
    holdValue += The<Clock>().DeltaTime() * kRate;
    ShowValue();
  } else if (!IsCorrect()) {
    // The last step can carry the value past the target; it is pinned here on the following
    // update. The sound isn't stopped, only no longer restarted.
    holdValue = kTargetValue;
    holdClick = false;
    soundActive = false;
    ShowValue();
    if (correctControl) correctControl->SetActive(true);
    PlaySetOf(finalTransitions);
  }
}

void Level3242HoldButton::ShowValue() {
  if (weigherValue) weigherValue->SetText(Format("{0:F1}", holdValue));
}

void Level3215BarControl::Describe(Type<Level3215BarControl>& type) {
  type.Field("TapButton", &Level3215BarControl::TapButton);
}

void Level3215BarControl::OnTriggerEnter(Collider& other) {
  if (!TapButton) return;
  // Only entering counts, so the button stays as the last tagged collider left it; other tags
  // change nothing.
  const std::string& tag = other.Owner().tag;
  if (tag == AppConstants::TagTarget) TapButton->SetActive(false);
  if (tag == AppConstants::TagPlayer) TapButton->SetActive(true);
}

void Level3215CellManager::Describe(Type<Level3215CellManager>& type) {
  type.Handler("IncreaseSteps", &Level3215CellManager::IncreaseSteps);
}

void Level3215CellManager::IncreaseSteps(int index) {
  // Calls with another index leave the counter as it is.
  if (index == kCountedIndex) ++stepCounter;
}

}  // namespace quorbit
