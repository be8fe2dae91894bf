/*
 * Swaps the slots of two puzzle pieces when a dragged one touches another. The touch goes from
 * OnTriggerEnter to Swap, which exchanges the slot numbers at once and works out both new
 * positions. OnUpdate then glides the displaced piece over, and SecondObjectCollider ends the
 * swap, called by a timer or by PutDown. lastPosition is the slot a piece belongs in, and puzzle
 * scripts outside this class read and reset it.
 */
#include "game/levels/puzzle_piece_drag.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/levels/level_script.h"
#include "game/startup/app_constants.h"

namespace quorbit {
namespace {

float WidthOf(const SceneObject& piece) { return piece.LocalRect().Size().x; }

void SetBoxEnabled(SceneObject& piece, bool enabled) {
  if (BoxCollider* box = piece.Find<BoxCollider>()) box->SetEnabled(enabled);
}

}  // namespace

void PuzzleParts::Describe(Type<PuzzleParts>& type) {
  type.Field("transformNumber", &PuzzleParts::transformNumber)
      .Field("transformUp", &PuzzleParts::transformUp)
      .Field("transformDown", &PuzzleParts::transformDown);
}

void PuzzlePieceDrag::Describe(Type<PuzzlePieceDrag>& type) {
  type.Base<Draggable>()
      .Field("beginTransitions", &PuzzlePieceDrag::beginTransitions)
      .Field("endTransitions", &PuzzlePieceDrag::endTransitions)
      .Handler("SecondObjectCollider", &PuzzlePieceDrag::SecondObjectCollider);
}

void PuzzlePieceDrag::OnStart() {
  interactable = true;
  firstPositionOnStart = firstPosition = lastPosition = Target().position;
  if (const PuzzleParts* parts = Owner().Find<PuzzleParts>()) firstTransformNumber = parts->transformNumber;
}

void PuzzlePieceDrag::PickUp(const PointerEvent&) {
  move = move2 = false;
  firstPosition = Target().position;
  dragging = true;
  PlaySetOfFirstTransition(beginTransitions);
}

void PuzzlePieceDrag::PutDown(const PointerEvent&) {
  dragging = false;
  PlaySetOfFirstTransition(endTransitions);
  // The owner hears onEnd next, with the piece already in its slot.
  SecondObjectCollider();
  // SecondObjectCollider clears move, so it is set only after that call. It stays set at rest, and
  // OnUpdate keeps drawing the piece to lastPosition.
  move = true;
  Target().position = lastPosition;
}

void PuzzlePieceDrag::SetColliders(SceneObject& other, bool enabled) const {
  SetBoxEnabled(other, enabled);
  SetBoxEnabled(Owner(), enabled);
}

void PuzzlePieceDrag::OnTriggerEnter(Collider& other) {
  // Should the touched piece hear of the contact too, its dragging flag is false and it returns
  // here, so the numbers are not exchanged twice.
  if (!dragging || other.Owner().tag != AppConstants::TagPlayer || &other.Owner() == &Owner()) return;
  Swap(other.Owner());
}

void PuzzlePieceDrag::Swap(SceneObject& other) {
  SetColliders(other, false);
  PuzzleParts* mine = Owner().Find<PuzzleParts>();
  PuzzleParts* theirs = other.Find<PuzzleParts>();
  if (mine && theirs) {
    std::swap(mine->transformNumber, theirs->transformNumber);
    std::swap(mine->transformUp, theirs->transformUp);
  }
  PuzzlePieceDrag* otherDrag = other.Find<PuzzlePieceDrag>();
  if (otherDrag) otherDrag->move = false;
  lastPosition = other.position;
  secondObject = &other;

  // The row keeps its outer edges: each piece takes its new slot from the side it came from.
  const float mineWide = WidthOf(Owner());
  const float otherWide = WidthOf(other);
  // Both centres shift by half the difference in width. Say this piece is 100 wide at x 0 and the
  // other 60 wide at x 90: d is 20 and shift -20, so the other goes to -20 and this one to 70. The
  // row still runs from -50 to 120. Equal widths give no shift.
  const float d = std::abs(otherWide - mineWide) / 2;
  const bool right = other.position.x > firstPosition.x;
  const bool left = other.position.x < firstPosition.x;
  float shift = 0;
  if (mineWide < otherWide && right) shift = d;
  if (mineWide > otherWide && right) shift = -d;
  if (mineWide < otherWide && left) shift = -d;
  if (mineWide > otherWide && left) shift = d;
  secondPosition = {firstPosition.x + shift, firstPosition.y};
  lastPosition.x += shift;
  // The same drag may go on to a third piece, which must be sent to the slot just taken, not to
  // the one the drag began in.
  firstPosition = lastPosition;

  move2 = true;
  Invoke("SecondObjectCollider", kSettleDelay);
  if (otherDrag) otherDrag->lastPosition = otherDrag->firstPosition = secondPosition;
}

void PuzzlePieceDrag::SecondObjectCollider() {
  if (!secondObject) return;
  SetColliders(*secondObject, true);
  move = move2 = false;
  if (PuzzlePieceDrag* otherDrag = secondObject->Find<PuzzlePieceDrag>()) otherDrag->move = otherDrag->move2 = false;
  secondObject->position = secondPosition;
  secondObject = nullptr;
}

void PuzzlePieceDrag::Follow() {
  move = false;
  Draggable::Follow();
}

// Both glides are held to the whole way, so that a slow frame cannot throw a piece past its slot.
void PuzzlePieceDrag::OnUpdate() {
  // At 60 frames a second the step is 30/60 = 0.5, half the remaining distance; from 1/30 s a
  // frame upwards it is 1 and the piece lands at once.
  const float step = std::min(1.0f, kGlideRate * The<Clock>().DeltaTime());
  if (move) Target().position += (lastPosition - Target().position) * step;
  if (move2 && secondObject) {
    if (PuzzlePieceDrag* otherDrag = secondObject->Find<PuzzlePieceDrag>()) otherDrag->move = otherDrag->move2 = false;
    secondObject->position += (secondPosition - secondObject->position) * step;
  }
}

PuzzlePieceDrag* DragOf(const Handle<SceneObject>& piece) { return piece ? piece->Find<PuzzlePieceDrag>() : nullptr; }

void SetPieceDrags(const std::vector<Handle<SceneObject>>& pieces, bool enabled, const SceneObject* except) {
  for (const Handle<SceneObject>& piece : pieces) {
    if (PuzzlePieceDrag* drag = DragOf(piece); drag && piece.Get() != except) drag->SetEnabled(enabled);
  }
}

void PutPiecesBack(const std::vector<Handle<SceneObject>>& pieces) {
  for (const Handle<SceneObject>& piece : pieces) {
    PuzzlePieceDrag* drag = DragOf(piece);
    if (!drag) continue;
    // lastPosition has to be reset with the position: a released piece keeps move set, and
    // OnUpdate would glide it away again.
    drag->firstPosition = drag->lastPosition = drag->firstPositionOnStart;
    piece->position = drag->firstPositionOnStart;
    if (PuzzleParts* parts = piece->Find<PuzzleParts>()) parts->transformNumber = drag->firstTransformNumber;
  }
}

}  // namespace quorbit
