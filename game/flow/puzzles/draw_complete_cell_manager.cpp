/*
 * Judges a finger stroke against circles of the level with a state machine that OnUpdate moves on
 * by one state per frame. A touch leads from None to InputStarted, the collected targets lead to
 * TargetsCollected, and lifting the finger or breaking a rule leads to InputSuccess or
 * InputFailed, which play the answer and start a timer. When that timer runs out, a success ends
 * in Final, while a failure goes back to None for another stroke. The rules fail through Fail,
 * which also notes where the stroke went wrong. A popup holds the machine in Interrupted until it
 * closes.
 */
#include "game/flow/puzzles/draw_complete_cell_manager.h"

#include "engine/core/clock.h"
#include "engine/render/hit_test.h"
#include "game/flow/game_manager.h"
#include "game/startup/settings.h"

namespace quorbit {
namespace {

Vec2 ScreenCenterOf(const SceneObject& object) {
  const auto toScreen = ToScreen(object);
  return toScreen ? toScreen->Point(object.LocalRect().Center()) : Vec2(0);
}

// Keeps one radius per circle at the same index, with 0 for a missing circle, so that the checks
// can walk both lists together. The radius is half the height: a circle 120 high gives 60.
std::vector<float> RadiiOf(const std::vector<Handle<Image>>& circles) {
  std::vector<float> radii;
  for (const Handle<Image>& circle : circles) radii.push_back(circle ? circle->Owner().LocalRect().Size().y / 2 : 0);
  return radii;
}

}  // namespace

void DrawCompleteCellManager::Describe(Type<DrawCompleteCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("firstSfxSource", &DrawCompleteCellManager::firstSfxSource)
      .Field("LimitCircles", &DrawCompleteCellManager::LimitCircles)
      .Field("ForbiddenCircles", &DrawCompleteCellManager::ForbiddenCircles)
      .Field("TargetCircles", &DrawCompleteCellManager::TargetCircles)
      .Field("FailurePlaces", &DrawCompleteCellManager::FailurePlaces)
      .Field("DrawCompleteMode", &DrawCompleteCellManager::DrawCompleteMode)
      .Field("TargetDirection", &DrawCompleteCellManager::TargetDirection)
      .Field("CircleMaxAcceptableDistanceOfStartAndFinish",
             &DrawCompleteCellManager::CircleMaxAcceptableDistanceOfStartAndFinish)
      .Field("GiveFailImmediately", &DrawCompleteCellManager::GiveFailImmediately);
}

// The level's language and sound subscriptions are not this script's: it applies the sound setting once, at start.
void DrawCompleteCellManager::OnEnable() {
  Settings::PopupActiveEvent().Subscribe(this, &DrawCompleteCellManager::PopupActiveActions);
}

void DrawCompleteCellManager::OnDisable() {
  Settings::PopupActiveEvent().Unsubscribe(this, &DrawCompleteCellManager::PopupActiveActions);
}

void DrawCompleteCellManager::OnStart() {
  DrawLineControllerComponent = Owner().Find<DrawLineController>();
  MethodTransitions = Transition::ChainsOf(Owner());
  SoundFxActions(Settings::SoundFX());
  if (firstSfxSource) firstSfxSource->Play();
  // The radii are measured once, but IsInside asks for the centre at every check: a circle may
  // move during play, while a later change of its size goes unnoticed.
  LimitCircleRadius = RadiiOf(LimitCircles);
  ForbiddenCircleRadius = RadiiOf(ForbiddenCircles);
  TargetCircleRadius = RadiiOf(TargetCircles);
  FailurePlaceRadius = RadiiOf(FailurePlaces);
}

void DrawCompleteCellManager::SetDrawing(bool enabled) const {
  if (DrawLineControllerComponent) DrawLineControllerComponent->SetEnabled(enabled);
}

void DrawCompleteCellManager::PopupActiveActions(bool isPopupActive) {
  // Once the level is won, a closing popup must not put the state back to None, or the player
  // could draw and win again.
  if (CurrentState == DRAW_COMPLETE_STATE::Final) return;
  SetDrawing(!isPopupActive);
  // The state before the popup is not kept: after closing, a finger that is held counts as the
  // start of a new stroke.
  CurrentState = isPopupActive ? DRAW_COMPLETE_STATE::Interrupted : DRAW_COMPLETE_STATE::None;
}

bool DrawCompleteCellManager::IsInside(const Handle<Image>& circle, float radius, bool lastKnown) const {
  return circle && DrawLineControllerComponent &&
         DrawLineControllerComponent->IsInsideTarget(ScreenCenterOf(circle->Owner()), radius, lastKnown);
}

// The limit circles work as a union, so overlapping ones form a track and being in one is enough.
// A forbidden circle overrules them all. Without limit circles the answer is false, so the two
// modes that call this need at least one.
bool DrawCompleteCellManager::CheckForLimits(bool aCheckLastPositionIfThereIsNoInput) const {
  bool inLimit = false;
  for (std::size_t i = 0; i < LimitCircles.size(); ++i) {
    inLimit = inLimit || IsInside(LimitCircles[i], LimitCircleRadius[i], aCheckLastPositionIfThereIsNoInput);
  }
  for (std::size_t i = 0; i < ForbiddenCircles.size(); ++i) {
    if (IsInside(ForbiddenCircles[i], ForbiddenCircleRadius[i], aCheckLastPositionIfThereIsNoInput)) return false;
  }
  return inLimit;
}

bool DrawCompleteCellManager::CheckFoundTargetIndex(int aTargetIndex) const {
  const bool collected = std::ranges::find(CompletedTargetIndexList, aTargetIndex) != CompletedTargetIndexList.end();
  const int last = static_cast<int>(TargetCircles.size()) - 1;
  switch (DrawCompleteMode) {
    case DRAW_COMPLETE_MODE::StartToFinish:
      if (collected) return false;
      // The stroke may run either way, and its first target fixes the direction. With four targets
      // it begins at 0 or 3; after 3 only 2 is accepted, then 1, then 0.
      if (CompletedTargetIndexList.empty()) return aTargetIndex == 0 || aTargetIndex == last;
      return CompletedTargetIndexList.front() == 0 ? aTargetIndex == CompletedTargetIndexList.back() + 1
                                                   : aTargetIndex == CompletedTargetIndexList.back() - 1;
    case DRAW_COMPLETE_MODE::Circular:
    case DRAW_COMPLETE_MODE::CircularStartToFinish:
      // The order is free here, but no target may be met twice until all are collected; after that
      // only the first one counts, which closes the round.
      if (CompletedTargetIndexList.size() < TargetCircles.size()) return !collected;
      return aTargetIndex == CompletedTargetIndexList.front();
    default: return false;
  }
}

void DrawCompleteCellManager::OnUpdate() {
  switch (CurrentState) {
    case DRAW_COMPLETE_STATE::None: return UpdateCycleNoneState();
    case DRAW_COMPLETE_STATE::InputStarted: return UpdateCycleInputStartedState();
    case DRAW_COMPLETE_STATE::TargetsCollected: return UpdateCycleTargetsCollectedState();
    case DRAW_COMPLETE_STATE::InputSuccess: return UpdateCycleInputSuccessState();
    case DRAW_COMPLETE_STATE::InputFailed: return UpdateCycleInputFailedState();
    case DRAW_COMPLETE_STATE::SuccessFinal:
      UpdateTimer -= The<Clock>().DeltaTime();
      if (UpdateTimer > 0) return;
      // The step waits for the timer so that the transitions started by the success can be seen
      // first.
      NextStep();
      SetDrawing(false);
      CurrentState = DRAW_COMPLETE_STATE::Final;
      return;
    case DRAW_COMPLETE_STATE::FailureFinal:
      UpdateTimer -= The<Clock>().DeltaTime();
      if (UpdateTimer > 0) return;
      // The game may have left the playing state while the timer ran; the failure is then not
      // reported, but drawing is still made ready again.
      if (GameManager::IsCreated() && GameManager::Instance()->State() == GameState::Playing) ReportFailure();
      SetDrawing(true);
      CurrentState = DRAW_COMPLETE_STATE::None;
      return;
    case DRAW_COMPLETE_STATE::Final:
    case DRAW_COMPLETE_STATE::Interrupted: return;
  }
}

// `forgetTarget` drops the target the finger was in. Callers that leave it out lose nothing,
// because UpdateCycleNoneState resets the index before the next stroke reads it.
void DrawCompleteCellManager::Fail(bool forgetTarget) {
  if (forgetTarget) CurrentTargetIndex = -1;
  // Where the finger is now, or where it was last when the stroke failed by being let go.
  FailedPlaceIndex = -1;
  for (int index = 0; index < static_cast<int>(FailurePlaces.size()); ++index) {
    if (IsInside(FailurePlaces[index], FailurePlaceRadius[index], true)) {
      FailedPlaceIndex = index;
      break;
    }
  }
  CurrentState = DRAW_COMPLETE_STATE::InputFailed;
}

void DrawCompleteCellManager::UpdateCycleNoneState() {
  if (!IsHeld()) return;
  switch (DrawCompleteMode) {
    case DRAW_COMPLETE_MODE::Circular:
    case DRAW_COMPLETE_MODE::CircularStartToFinish:
      if (!CheckForLimits(false)) return Fail();
      // IsHeld has returned true above, so the controller is present. The point is kept because
      // the Circular mode compares it with the place where the finger is lifted.
      StartingPoint = DrawLineControllerComponent->currentFinger->position;
      break;
    case DRAW_COMPLETE_MODE::CircularAndInLineWithTarget: break;
    case DRAW_COMPLETE_MODE::StartToFinish: {
      if (TargetCircles.empty()) return Fail();
      const std::size_t last = TargetCircles.size() - 1;
      // Only the two ends are valid starts. The target itself is not collected here but in the
      // next frame, by UpdateCycleInputStartedState.
      if (!IsInside(TargetCircles[0], TargetCircleRadius[0]) &&
          !IsInside(TargetCircles[last], TargetCircleRadius[last])) {
        return Fail();
      }
      break;
    }
    case DRAW_COMPLETE_MODE::None: return Fail();
  }
  // The lists are cleared only for an accepted start, so each stroke collects its targets from
  // nothing.
  CompletedTargetIndexList.clear();
  CurrentTargetIndex = -1;
  CurrentState = DRAW_COMPLETE_STATE::InputStarted;
}

void DrawCompleteCellManager::UpdateCycleInputStartedState() {
  // This mode collects nothing on the way: the loop is judged as a whole when the finger is
  // lifted.
  if (DrawCompleteMode == DRAW_COMPLETE_MODE::CircularAndInLineWithTarget) {
    CurrentState = DRAW_COMPLETE_STATE::TargetsCollected;
    return;
  }
  // Lifting the finger before all targets are collected is a failure in the remaining modes.
  if (!IsHeld()) return Fail();
  const bool circular =
      DrawCompleteMode == DRAW_COMPLETE_MODE::Circular || DrawCompleteMode == DRAW_COMPLETE_MODE::CircularStartToFinish;
  // Stopping here keeps a target collected in this frame from turning the failure into a win.
  if (circular && !CheckForLimits(false)) return Fail();
  // While the finger stays in the target it has just collected, no search is made; otherwise the
  // next frame would find the same target again and fail the stroke as a repeat. Once it leaves,
  // the search resumes in the following frame.
  if (CurrentTargetIndex >= 0) {
    if (!IsInside(TargetCircles[CurrentTargetIndex], TargetCircleRadius[CurrentTargetIndex])) CurrentTargetIndex = -1;
    return;
  }
  for (int index = 0; index < static_cast<int>(TargetCircles.size()); ++index) {
    if (!IsInside(TargetCircles[index], TargetCircleRadius[index])) continue;
    // A target met out of turn or for a second time ends the stroke, instead of being ignored.
    if (!CheckFoundTargetIndex(index)) return Fail();
    CurrentTargetIndex = index;
    CompletedTargetIndexList.push_back(index);
    if (CompletedTargetIndexList.size() == TargetCircles.size()) CurrentState = DRAW_COMPLETE_STATE::TargetsCollected;
    return;
  }
}

// Tells whether the loop's centre lies on the side of the target that the direction asks for, and
// less than the target's radius off its axis. With 'N', a target at (0, 100) and radius 30, a
// centre at (20, 0) passes and one at (40, 0) fails. 'U' accepts any position, but still needs a
// target and a line.
bool DrawCompleteCellManager::IsLoopInLineWithTarget() const {
  if (TargetCircles.empty() || !TargetCircles[0] || !DrawLineControllerComponent->LineRenderer) return false;
  const Vec2 center = DrawLineControllerComponent->GetCenterOfPoints();
  // The target, in the line's own space, where the loop's points are.
  const SceneObject& line = DrawLineControllerComponent->LineRenderer->Owner();
  const auto lineToScreen = ToScreen(line);
  const auto screenToLine = lineToScreen ? lineToScreen->Inverse() : std::nullopt;
  const Vec2 target = screenToLine ? screenToLine->Point(ScreenCenterOf(TargetCircles[0]->Owner())) : Vec2(0);
  const float radius = TargetCircleRadius[0];
  switch (TargetDirection.empty() ? 'U' : TargetDirection.front()) {
    case 'N': return center.y < target.y && std::abs(center.x - target.x) < radius;
    case 'S': return center.y > target.y && std::abs(center.x - target.x) < radius;
    case 'E': return center.x < target.x && std::abs(center.y - target.y) < radius;
    case 'W': return center.x > target.x && std::abs(center.y - target.y) < radius;
    default: return true;
  }
}

void DrawCompleteCellManager::UpdateCycleTargetsCollectedState() {
  const bool held = IsHeld();
  switch (DrawCompleteMode) {
    case DRAW_COMPLETE_MODE::StartToFinish:
      if (held) {
        // The last target must hold the finger until it is lifted: drawing on past it fails. As
        // held frames check this, the lift itself needs no test.
        if (CurrentTargetIndex < 0 ||
            !IsInside(TargetCircles[CurrentTargetIndex], TargetCircleRadius[CurrentTargetIndex])) {
          Fail(true);
        }
      } else {
        CurrentState = DRAW_COMPLETE_STATE::InputSuccess;
      }
      return;
    // The loop counts as closed when the finger's last position is within the first target's
    // radius of the point where the stroke began, wherever on the track that was.
    case DRAW_COMPLETE_MODE::Circular:
      if (held) {
        if (!CheckForLimits(false)) Fail(true);
      } else if (DrawLineControllerComponent->IsInsideTarget(StartingPoint, TargetCircleRadius[0], true)) {
        CurrentState = DRAW_COMPLETE_STATE::InputSuccess;
      } else {
        Fail(true);
      }
      return;
    // Unlike Circular, this mode does not ask the stroke to return to its start: it may end
    // anywhere once all targets are collected and the limits were kept.
    case DRAW_COMPLETE_MODE::CircularStartToFinish:
      if (held) {
        if (!CheckForLimits(false)) Fail(true);
      } else {
        CurrentState = DRAW_COMPLETE_STATE::InputSuccess;
      }
      return;
    case DRAW_COMPLETE_MODE::CircularAndInLineWithTarget: {
      if (held) return;
      // The gap between the ends of the line is judged first, since the centre of an open line
      // says nothing about a loop.
      if (!DrawLineControllerComponent->IsLineFormsCircle(CircleMaxAcceptableDistanceOfStartAndFinish)) return Fail();
      const char direction = TargetDirection.empty() ? 'U' : TargetDirection.front();
      if (std::string_view("NSEWU").find(direction) == std::string_view::npos) return;
      if (IsLoopInLineWithTarget()) {
        CurrentState = DRAW_COMPLETE_STATE::InputSuccess;
      } else {
        Fail(true);
      }
      return;
    }
    case DRAW_COMPLETE_MODE::None: return Fail();
  }
}

void DrawCompleteCellManager::UpdateCycleInputSuccessState() {
  for (Transition* transition : MethodTransitions) transition->Play();
  UpdateTimer = kOutcomeTime;
  CurrentState = DRAW_COMPLETE_STATE::SuccessFinal;
}

void DrawCompleteCellManager::UpdateCycleInputFailedState() {
  // Unless the failure is to be given at once, the answer waits until the finger is lifted.
  if (!GiveFailImmediately && IsHeld()) return;
  std::vector<Transition*> answer = MethodTransitions;
  // The object's own transitions are the fallback: a failure place replaces them only if it still
  // exists and has some of its own.
  if (FailedPlaceIndex >= 0 && FailurePlaces[FailedPlaceIndex]) {
    if (std::vector<Transition*> own = Transition::ChainsOf(FailurePlaces[FailedPlaceIndex]->Owner()); !own.empty()) {
      answer = std::move(own);
    }
  }
  if (!answer.empty()) answer.front()->Play();
  UpdateTimer = kOutcomeTime;
  CurrentState = DRAW_COMPLETE_STATE::FailureFinal;
}

}  // namespace quorbit
