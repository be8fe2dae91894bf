/*
 * Judges the order of a three-piece row and wobbles the row while a piece is dragged. OnUpdate
 * polls the drags: the first frame of one starts two timed handlers that call each other in turn,
 * and the first frame without one cancels them. PuzzleController reads slot numbers, which the
 * drags exchange as pieces meet, rather than positions. A win locks the drags and sets the pieces
 * in their slots; Level323PuzzleControl also has losses, which reset the row after a delay.
 */
#include "game/levels/sliding/sliding_puzzles.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game/levels/level_script.h"

namespace quorbit {
namespace {

constexpr int kFirst = 0;
constexpr int kMiddle = 1;
constexpr int kLast = 2;

PuzzlePieceDrag* DragOf(const SceneObject* piece) { return piece ? piece->Find<PuzzlePieceDrag>() : nullptr; }

}  // namespace

void ThreePiecePuzzle::Describe(Type<ThreePiecePuzzle>& type) {
  type.Field("puzzlePart", &ThreePiecePuzzle::puzzlePart)
      .Field("puzzlePart2", &ThreePiecePuzzle::puzzlePart2)
      .Field("puzzlePart3", &ThreePiecePuzzle::puzzlePart3)
      .Handler("PuzzlePartEffectLeft", &ThreePiecePuzzle::PuzzlePartEffectLeft)
      .Handler("PuzzlePartEffectRight", &ThreePiecePuzzle::PuzzlePartEffectRight);
}

int ThreePiecePuzzle::SlotOf(int piece) const {
  // Pieces count from 1 and the array from 0; at() throws for a number outside 1 to 3. The -1 for
  // a piece without parts equals none of the slot constants.
  const SceneObject* object = Pieces().at(piece - 1);
  const PuzzleParts* parts = object ? object->Find<PuzzleParts>() : nullptr;
  return parts ? parts->transformNumber : -1;
}

bool ThreePiecePuzzle::AnyDragged() const {
  const auto pieces = Pieces();
  return std::any_of(pieces.begin(), pieces.end(), [](const SceneObject* piece) {
    const PuzzlePieceDrag* drag = DragOf(piece);
    return drag && drag->dragging;
  });
}

void ThreePiecePuzzle::OnUpdate() {
  if (!AnyDragged()) {
    // The alternation stops with the drag, so that the next drag starts the only one.
    if (!std::exchange(firstMove, true)) {
      CancelInvoke("PuzzlePartEffectLeft");
      CancelInvoke("PuzzlePartEffectRight");
    }
    rightEffect = leftEffect = false;
    for (SceneObject* piece : Pieces()) {
      if (piece) piece->rotation = 0;
    }
    return;
  }
  // firstMove is true while nothing is dragged. Clearing it here lets only the first frame of a
  // drag start the alternation; a start on each frame would pile up timers.
  if (std::exchange(firstMove, false)) PuzzlePartEffectLeft();
  if (rightEffect == leftEffect) return;
  Tilt(rightEffect ? kTiltDegrees : -kTiltDegrees);
}

void ThreePiecePuzzle::Tilt(float degrees) const {
  // At 60 frames a second the step is 20/60, a third of what is left: from level towards 5
  // degrees, the pieces stand at about 1.67 after one frame and 2.78 after two. The limit of 1
  // keeps a slow frame from overshooting.
  const float step = std::min(1.0f, kTiltRate * The<Clock>().DeltaTime());
  for (SceneObject* piece : Pieces()) {
    if (piece) piece->rotation += (degrees - piece->rotation) * step;
  }
}

void ThreePiecePuzzle::PuzzlePartEffectLeft() {
  leftEffect = true;
  rightEffect = false;
  Invoke("PuzzlePartEffectRight", kTiltPeriod);
}

void ThreePiecePuzzle::PuzzlePartEffectRight() {
  rightEffect = true;
  leftEffect = false;
  Invoke("PuzzlePartEffectLeft", kTiltPeriod);
}

void ThreePiecePuzzle::LockPieces() const {
  for (const SceneObject* piece : Pieces()) {
    if (PuzzlePieceDrag* drag = DragOf(piece)) drag->SetEnabled(false);
  }
}

void ThreePiecePuzzle::PartsLastPosition() const {
  for (SceneObject* piece : Pieces()) {
    if (const PuzzlePieceDrag* drag = DragOf(piece)) {
      // A piece may still be gliding when the row is judged; lastPosition is where it is headed,
      // so the row is in order at once.
      piece->position = drag->lastPosition;
      piece->rotation = 0;
    }
  }
}

void Level322PuzzleControl::Describe(Type<Level322PuzzleControl>& type) {
  type.Base<ThreePiecePuzzle>()
      .Field("destroyObject", &Level322PuzzleControl::destroyObject)
      .Field("transitionObject", &Level322PuzzleControl::transitionObject)
      .Handler("PuzzleController", &Level322PuzzleControl::PuzzleController);
}

void Level322PuzzleControl::PuzzleController() {
  const int one = SlotOf(1);
  const int three = SlotOf(3);
  // Two rows win: 1, 3, 2 gives slots 0 and 1, and 2, 1, 3 gives slots 1 and 2. In 3, 1, 2 the two
  // are neighbours the wrong way round, and nothing happens.
  const bool oneBeforeThree = (one == kFirst && three == kMiddle) || (one == kMiddle && three == kLast);
  if (!oneBeforeThree) return;
  LockPieces();
  PartsLastPosition();
  PlayTransition(transitionObject);
  if (destroyObject) destroyObject->SetActive(false);
}

void Level323PuzzleControl::Describe(Type<Level323PuzzleControl>& type) {
  type.Base<ThreePiecePuzzle>()
      .Field("correctTransitionObject", &Level323PuzzleControl::correctTransitionObject)
      .Field("FailTransitionObject", &Level323PuzzleControl::FailTransitionObject)
      .Field("FailTransitionObject2", &Level323PuzzleControl::FailTransitionObject2)
      .Handler("PuzzleController", &Level323PuzzleControl::PuzzleController)
      .Handler("RestartPuzzle", &Level323PuzzleControl::RestartPuzzle);
}

// Three tests, in turn: piece 3 first always has piece 1 in the middle beside it, so that order loses twice.
void Level323PuzzleControl::PuzzleController() {
  const int one = SlotOf(1);
  if (one == kLast) {
    LockPieces();
    PartsLastPosition();
    // A loss just before must not put the winning row back.
    CancelInvoke("RestartPuzzle");
    PlayTransition(correctTransitionObject);
  }
  if (one == kMiddle) Lose(FailTransitionObject);
  // The row 3, 2, 1 also has piece 3 first but has just won, so it is left out here. With piece 1
  // first no test holds, and the player goes on.
  if (SlotOf(3) == kFirst && one != kLast) Lose(FailTransitionObject2);
}

void Level323PuzzleControl::Lose(const Handle<Transition>& transition) {
  PartsLastPosition();
  PlayTransition(transition);
  Invoke("RestartPuzzle", kRestartDelay);
}

void Level323PuzzleControl::RestartPuzzle() {
  const auto pieces = Pieces();
  for (int slot = 0; slot < kPieces; ++slot) {
    SceneObject* piece = pieces[slot];
    PuzzlePieceDrag* drag = DragOf(piece);
    if (!drag) continue;
    drag->firstPosition = drag->lastPosition = drag->firstPositionOnStart;
    piece->position = drag->firstPositionOnStart;
    // The place in the array serves as the slot number, which holds because pieces 1, 2 and 3
    // start in slots 0, 1 and 2.
    if (PuzzleParts* parts = piece->Find<PuzzleParts>()) parts->transformNumber = slot;
  }
}

}  // namespace quorbit
