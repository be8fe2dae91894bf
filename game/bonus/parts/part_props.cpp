/*
 * Runs the small mechanics of single level parts: drops, a counter of actions, a gauge filled by
 * holding, a piece turned by the pointer, a picture to put in order and a bar that picks a button.
 * The counter builds on the drop control; otherwise they share no state. Handlers and triggers
 * change the state, and OnUpdate carries on from it where time or the pointer matters. Results go
 * out through PlayTransition, except for the turning piece and the bar, which act on their objects
 * directly.
 */
#include "game/bonus/parts/part_props.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/clock.h"
#include "engine/input/fingers.h"
#include "game/levels/level_script.h"
#include "game/levels/puzzle_piece_drag.h"
#include "game/startup/platform/skeleton_control.h"

namespace quorbit {
namespace {

constexpr std::size_t kPair = 2;

}  // namespace

// --- Drops and counts ---

void BonusLevel6DragControl::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  // The second object is the target, whose transition is played. Once stepSize reaches
  // questionStepSize, drops do nothing; stepSize is not raised here.
  if (stepSize >= questionStepSize || objects.size() != kPair || !objects[1]) return;
  PlayTransition(objects[1]);
}

void BonusLevel8DragControl::Describe(Type<BonusLevel8DragControl>& type) {
  type.Base<BonusLevel6DragControl>()
      .Field("counterValue", &BonusLevel8DragControl::counterValue)
      .Field("proofCount", &BonusLevel8DragControl::proofCount)
      .Field("transitionObject", &BonusLevel8DragControl::transitionObject)
      .Field("failTransitionObject", &BonusLevel8DragControl::failTransitionObject)
      .Handler("CountControl", &BonusLevel8DragControl::CountControl);
}

// With proofCount at 3, two calls play failTransitionObject, and the third plays transitionObject
// and sets counterValue back to 0. The count is raised before it is compared, so proofCount has to
// be at least 1.
void BonusLevel8DragControl::CountControl() {
  if (++counterValue == proofCount) {
    counterValue = 0;
    PlayTransition(transitionObject);
  } else {
    PlayTransition(failTransitionObject);
  }
}

// --- The gauge ---

void BonusLevel6FillMount::Describe(Type<BonusLevel6FillMount>& type) {
  type.Field("target", &BonusLevel6FillMount::target)
      .Field("waitTime", &BonusLevel6FillMount::waitTime)
      .Field("targetObject", &BonusLevel6FillMount::targetObject)
      .Field("nextStep", &BonusLevel6FillMount::nextStep)
      .Handler("FillAmountControl", &BonusLevel6FillMount::FillAmountControl);
}

// Once full is set, a new hold has no effect, which keeps nextStep from playing twice.
void BonusLevel6FillMount::FillAmountControl(bool fillAmountBool) { coolingDown = fillAmountBool && !full; }

void BonusLevel6FillMount::OnUpdate() {
  if (!coolingDown || !target || waitTime <= 0) return;
  // At the default waitTime of 30, an empty gauge fills in 30 / 4 = 7.5 of clock time. The clamp
  // keeps a long frame from overshooting 1.
  target->fillAmount = std::clamp(target->fillAmount + 4 / waitTime * The<Clock>().DeltaTime(), 0.0f, 1.0f);
  if (target->fillAmount < 1) return;
  full = true;
  coolingDown = false;
  if (targetObject) targetObject->SetActive(false);
  PlayTransition(nextStep);
}

// --- The turning piece ---

float BonusLevel7CableControl::Angle(Vec2 piece, Vec2 pointer) {
  // With the piece at (0, 0) and the pointer at (0, -10), away is (0, 10), which is 90 degrees,
  // and the result is 180.
  const Vec2 away = piece - pointer;
  return glm::degrees(std::atan2(away.y, away.x)) + kAhead;
}

void BonusLevel7CableControl::OnUpdate() {
  const Finger* finger = The<Fingers>().Primary();
  if (!finger || finger->up) return;
  // Both in screen units: the piece lies on a screen-space canvas.
  Owner().rotation = Angle(Owner().WorldPosition(), finger->position);
}

// --- The sliding picture ---

void BonusLevel7Controller::Describe(Type<BonusLevel7Controller>& type) {
  type.Field("puzzleParts", &BonusLevel7Controller::puzzleParts)
      .Field("transitionObject", &BonusLevel7Controller::transitionObject)
      .Field("classicPuzzle", &BonusLevel7Controller::classicPuzzle)
      .Field("skeletonAnimChangeNumber", &BonusLevel7Controller::skeletonAnimChangeNumber)
      .Handler("PuzzleController", &BonusLevel7Controller::PuzzleController)
      .Handler("EndDragControl", &BonusLevel7Controller::EndDragControl)
      .Handler("RestartPuzzle", &BonusLevel7Controller::RestartPuzzle)
      .Handler("PuzzlesDragEnable", &BonusLevel7Controller::PuzzlesDragEnable);
}

void BonusLevel7Controller::SetDrags(bool enabled, const SceneObject* except) const {
  SetPieceDrags(puzzleParts, enabled, except);
}

// Looks for a piece in hand every frame; PuzzleController frees the others after the drop, unless
// the picture is finished.
void BonusLevel7Controller::OnUpdate() {
  for (const Handle<SceneObject>& piece : puzzleParts) {
    PuzzlePieceDrag* drag = DragOf(piece);
    if (!drag || !drag->dragging) continue;
    // The others wait until the drop.
    drag->SetEnabled(true);
    SetDrags(false, piece.Get());
  }
}

void BonusLevel7Controller::PuzzleController() {
  for (const Handle<SceneObject>& piece : puzzleParts) {
    if (piece) piece->rotation = 0;
  }
  // A picture already complete stays locked.
  if (finishPuzzle) return;
  SetDrags(true);
  // A picture that is not classic is not checked here; it finishes only when EndDragControl is
  // called as a handler.
  if (!classicPuzzle) return;
  // Numbers 0, 1, 2 finish a picture of three, while 0, 2, 1 stop at place 1. A missing piece, or
  // one without PuzzleParts, counts as not home.
  for (int place = 0; place < static_cast<int>(puzzleParts.size()); ++place) {
    const PuzzleParts* parts = puzzleParts[place] ? puzzleParts[place]->Find<PuzzleParts>() : nullptr;
    if (!parts || parts->transformNumber != place) return;
  }
  EndDragControl();
}

void BonusLevel7Controller::EndDragControl() {
  for (const Handle<SceneObject>& piece : puzzleParts) {
    PuzzlePieceDrag* drag = DragOf(piece);
    if (!piece) continue;
    piece->rotation = 0;
    // The resting position is kept by the drag, so a piece without one is only straightened.
    if (!drag) continue;
    drag->SetEnabled(false);
    piece->position = drag->lastPosition;
    SkeletonControl* skeleton = piece->FindInChildren<SkeletonControl>(Search::IncludeInactive);
    if (classicPuzzle && skeleton) skeleton->SkeletonAnimChanged(skeletonAnimChangeNumber);
  }
  PlayTransition(transitionObject);
  // From here on PuzzleController and PuzzlesDragEnable leave the drags off.
  finishPuzzle = true;
}

void BonusLevel7Controller::RestartPuzzle() { PutPiecesBack(puzzleParts); }

void BonusLevel7Controller::PuzzlesDragEnable() {
  if (!finishPuzzle) SetDrags(true);
}

// --- The answer bar ---

void BonusLevel11BarControl::Describe(Type<BonusLevel11BarControl>& type) {
  type.Field("FailButton", &BonusLevel11BarControl::FailButton)
      .Field("CorrectButton", &BonusLevel11BarControl::CorrectButton);
}

void BonusLevel11BarControl::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Owner().tag;
  const bool onWrong = tag == "Target";
  // Other tags leave both buttons as they were.
  if (!onWrong && tag != "Player") return;
  if (FailButton) FailButton->SetActive(onWrong);
  if (CorrectButton) CorrectButton->SetActive(!onWrong);
}

}  // namespace quorbit
