/*
 * Runs a swapping puzzle from drag to verdict. Each frame OnUpdate looks for a piece in hand,
 * blocks the other drags and rocks the pieces, while two timed effects keep calling each other to
 * flip the tilt. When a check handler is called, it compares the slot numbers held by the pieces'
 * PuzzleParts with the rules switched on for the level. A match goes to EndDragControl, which
 * freezes the pieces and marks the puzzle finished; a losing arrangement plays a failure
 * transition.
 */
#include "game/flow/puzzles/puzzle_part_controller.h"

#include "engine/core/clock.h"
#include "game/levels/level_script.h"
#include "game/startup/platform/skeleton_control.h"

namespace quorbit {

// The two wobble handlers are registered under the very names that the Invoke calls pass, so
// renaming one means changing both places.
void PuzzlePartController::Describe(Type<PuzzlePartController>& type) {
  type.Field("puzzleParts", &PuzzlePartController::puzzleParts)
      .Field("puzzleUpParts", &PuzzlePartController::puzzleUpParts)
      .Field("puzzleDownParts", &PuzzlePartController::puzzleDownParts)
      .Field("puzzleNavigationParts", &PuzzlePartController::puzzleNavigationParts)
      .Field("activeFalseWhenDrag", &PuzzlePartController::activeFalseWhenDrag)
      .Field("destroyObject", &PuzzlePartController::destroyObject)
      .Field("transitionObject", &PuzzlePartController::transitionObject)
      .Field("failTransitionObject", &PuzzlePartController::failTransitionObject)
      .Field("failTransitionObject2", &PuzzlePartController::failTransitionObject2)
      .Field("firstProof", &PuzzlePartController::firstProof)
      .Field("secondProof", &PuzzlePartController::secondProof)
      .Field("thirdProof", &PuzzlePartController::thirdProof)
      .Field("oneProof", &PuzzlePartController::oneProof)
      .Field("changeOnePuzzle", &PuzzlePartController::changeOnePuzzle)
      .Field("classicPuzzle", &PuzzlePartController::classicPuzzle)
      .Field("countValueForClassicPuzzle", &PuzzlePartController::countValueForClassicPuzzle)
      .Field("skeletonAnimNotChangeable", &PuzzlePartController::skeletonAnimNotChangeable)
      .Field("skeletonAnimChangeNumber", &PuzzlePartController::skeletonAnimChangeNumber)
      .Handler("PuzzleController", &PuzzlePartController::PuzzleController)
      .Handler("PuzzlePartControllerForDifference", &PuzzlePartController::PuzzlePartControllerForDifference)
      .Handler("PuzzlePartControllerForDifferenceDown", &PuzzlePartController::PuzzlePartControllerForDifferenceDown)
      .Handler("RestartPuzzle", &PuzzlePartController::RestartPuzzle)
      .Handler("PuzzlesDragEnable", &PuzzlePartController::PuzzlesDragEnable)
      .Handler("PuzzlePartEffectLeft", &PuzzlePartController::PuzzlePartEffectLeft)
      .Handler("PuzzlePartEffectRight", &PuzzlePartController::PuzzlePartEffectRight);
}

// The slot of piece k; a rule that names more pieces than the level has is not met.
int PuzzlePartController::Slot(int piece) const {
  // A missing piece, or one without PuzzleParts, gives -1. The rules compare with slots from 0 up,
  // so -1 meets none of them.
  if (piece < 0 || piece >= static_cast<int>(puzzleParts.size()) || !puzzleParts[piece]) return -1;
  const PuzzleParts* parts = puzzleParts[piece]->Find<PuzzleParts>();
  return parts ? parts->transformNumber : -1;
}

void PuzzlePartController::SetDrags(bool enabled, const SceneObject* except) const {
  SetPieceDrags(puzzleParts, enabled, except);
}

void PuzzlePartController::ShowAll(const std::vector<Handle<SceneObject>>& objects, bool shown) const {
  for (const Handle<SceneObject>& object : objects) {
    if (object) object->SetActive(shown);
  }
}

void PuzzlePartController::OnUpdate() {
  for (const Handle<SceneObject>& piece : puzzleParts) {
    PuzzlePieceDrag* drag = DragOf(piece);
    if (!drag) continue;
    if (!drag->dragging) {
      // isDragging stays true after the first drag, so from then on idle pieces no longer hide the
      // navigation parts here and PuzzleController does it when it runs.
      if (!isDragging) ShowAll(puzzleNavigationParts, false);
      continue;
    }
    isDragging = updateControl = true;
    // Repeated every frame of the drag, so that two fingers cannot move two pieces at once.
    SetDrags(false, piece.Get());
    ShowAll(activeFalseWhenDrag, false);
    ShowAll(puzzleNavigationParts, true);
    // Starts the rocking once per puzzle run; after that the two effects schedule each other.
    if (std::exchange(firstMove, false)) PuzzlePartEffectLeft();
    // The flags are equal when both are off, which means that no wobble is under way.
    if (rightEffect == leftEffect) continue;
    const float goal = rightEffect ? kWobbleDegrees : -kWobbleDegrees;
    // Each frame covers a share of the remaining angle: at 1/60 second it is 20/60, a third of the
    // way. The cap of 1 below makes a slow frame, say 0.1 second with a share of 2, land on the
    // goal instead of swinging past it.
    const float share = The<Clock>().DeltaTime() * kWobbleRate;
    // The piece in hand is in this list too, so it tilts along with the rest.
    for (const Handle<SceneObject>& other : puzzleParts) {
      if (other) other->rotation += (goal - other->rotation) * std::min(1.0f, share);
    }
  }
}

// Each effect holds for 0.1 second before calling its opposite, so a full swing there and back
// takes 0.2 second.
void PuzzlePartController::PuzzlePartEffectLeft() {
  leftEffect = true;
  rightEffect = false;
  Invoke("PuzzlePartEffectRight", kWobbleSwing);
}

void PuzzlePartController::PuzzlePartEffectRight() {
  rightEffect = true;
  leftEffect = false;
  Invoke("PuzzlePartEffectLeft", kWobbleSwing);
}

// Holds all pieces still until PuzzlesDragEnable, or another check, frees them.
void PuzzlePartController::Fail(const Handle<SceneObject>& transition) {
  PlaySetOfFirstTransition(transition);
  SetDrags(false);
}

// The traces of the drag are undone and the drags enabled before any rule is tested, because a met
// rule may disable them again. Enabling them afterwards would free the pieces of a puzzle just
// solved or failed.
void PuzzlePartController::PuzzleController() {
  ShowAll(puzzleNavigationParts, false);
  ShowAll(activeFalseWhenDrag, true);
  for (const Handle<SceneObject>& piece : puzzleParts) {
    if (piece) piece->rotation = 0;
  }
  SetDrags(true);

  // Each rule is tested whatever the ones before it found.
  if (firstProof && Slot(0) == 0 && Slot(1) == 1) EndDragControl();
  // With secondProof the pair of pieces 0 and 1 also wins one place further along, in slots 1 and
  // 2.
  if (firstProof && secondProof && Slot(0) == 1 && Slot(1) == 2) EndDragControl();
  // In slots 2 and 3 the same pair only plays a transition; unlike Fail, this leaves the drags
  // enabled.
  if (firstProof && secondProof && thirdProof && Slot(0) == 2 && Slot(1) == 3) {
    PlaySetOfFirstTransition(failTransitionObject2);
  }
  if (changeOnePuzzle && Slot(0) == 0 && Slot(2) == 1) EndDragControl();
  if (oneProof && Slot(0) == 2) EndDragControl();
  if (failTransitionObject && Slot(0) == 1 && Slot(1) == 0) Fail(failTransitionObject);
  if (failTransitionObject2 && !thirdProof && Slot(2) == 2) Fail(failTransitionObject2);
  if (failTransitionObject && changeOnePuzzle && Slot(0) == 0 && Slot(3) == 1) Fail(failTransitionObject);
  if (failTransitionObject && changeOnePuzzle && Slot(0) == 0 && Slot(4) == 1) Fail(failTransitionObject);
  if (classicPuzzle) {
    // A count of 0 asks for every piece. With six pieces and a count of 4, only pieces 0 to 3 have
    // to sit in slots 0 to 3.
    const int count =
        countValueForClassicPuzzle > 0 ? countValueForClassicPuzzle : static_cast<int>(puzzleParts.size());
    // A count larger than the list can never be met, and the loop is then skipped.
    bool inPlace = count <= static_cast<int>(puzzleParts.size());
    for (int piece = 0; inPlace && piece < count; ++piece) inPlace = Slot(piece) == piece;
    if (inPlace) EndDragControl();
  }
}

// The up row is compared with the down row only once all its pieces are up. An empty row passes
// this test but is turned away by upDownController.
void PuzzlePartController::PuzzlePartControllerForDifference() {
  const auto up = std::ranges::count_if(puzzleUpParts, [](const Handle<SceneObject>& piece) {
    const PuzzleParts* parts = piece ? piece->Find<PuzzleParts>() : nullptr;
    return parts && parts->transformUp;
  });
  if (up == static_cast<long>(puzzleUpParts.size())) upDownController();
}

void PuzzlePartController::PuzzlePartControllerForDifferenceDown() {
  const auto down = std::ranges::count_if(puzzleDownParts, [](const Handle<SceneObject>& piece) {
    const PuzzleParts* parts = piece ? piece->Find<PuzzleParts>() : nullptr;
    return parts && !parts->transformUp;
  });
  if (down == static_cast<long>(puzzleUpParts.size())) upDownController();
}

// Pairs the rows by index: piece k above must have the same transformNumber as piece k below. One
// mismatch or missing part leaves the puzzle unsolved, and down pieces beyond the length of the up
// row are not looked at.
void PuzzlePartController::upDownController() {
  if (puzzleUpParts.empty() || puzzleDownParts.size() < puzzleUpParts.size()) return;
  for (std::size_t k = 0; k < puzzleUpParts.size(); ++k) {
    const PuzzleParts* up = puzzleUpParts[k] ? puzzleUpParts[k]->Find<PuzzleParts>() : nullptr;
    const PuzzleParts* down = puzzleDownParts[k] ? puzzleDownParts[k]->Find<PuzzleParts>() : nullptr;
    if (!up || !down || up->transformNumber != down->transformNumber) return;
  }
  EndDragControl();
}

void PuzzlePartController::EndDragControl() {
  if (destroyObject) destroyObject->SetActive(false);
  for (const Handle<SceneObject>& piece : puzzleParts) {
    PuzzlePieceDrag* drag = DragOf(piece);
    if (!drag) continue;
    piece->rotation = 0;
    drag->SetEnabled(false);
    // Puts the piece at the position its drag last recorded, so it does not stay where the finger
    // left it.
    piece->position = drag->lastPosition;
    SkeletonControl* skeleton = piece->FindInChildren<SkeletonControl>(Search::IncludeInactive);
    if (skeleton && classicPuzzle && !skeletonAnimNotChangeable)
      skeleton->SkeletonAnimChanged(skeletonAnimChangeNumber);
  }
  PlaySetOfFirstTransition(transitionObject);
  // From here on PuzzlesDragEnable does nothing, which keeps a solved puzzle still.
  finishPuzzle = true;
  // Equal flags stop the tilting in OnUpdate, and firstMove is made ready to start it afresh.
  rightEffect = leftEffect = false;
  firstMove = true;
  updateControl = false;
}

void PuzzlePartController::RestartPuzzle() { PutPiecesBack(puzzleParts); }

void PuzzlePartController::PuzzlesDragEnable() {
  if (!finishPuzzle) SetDrags(true);
}

}  // namespace quorbit
