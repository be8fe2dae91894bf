#pragma once

#include <vector>

#include "engine/input/draggable.h"
#include "engine/physics/colliders.h"

namespace quorbit {

// The slot a piece of a sliding puzzle stands in, which the puzzle's script reads to know the order of the pieces.
class PuzzleParts : public Component {
 public:
  static void Describe(Type<PuzzleParts>& type);

  int transformNumber = 0;
  bool transformUp = false;    // An upper-row slot; it travels with the number.
  bool transformDown = false;  // Read by the scripts that use it.
};

// The drag of a sliding-puzzle piece. A dragged piece that touches another piece swaps slots with it: the other glides
// into the slot the dragged one came from, and the dragged one drops into the other's on release. Pieces of unequal
// widths keep the row's outer edges, each taking its new slot from the same side. One touch makes one swap: both
// pieces stop touching until the swap settles, 0.35 s later or at the release.
//
// Positions are those of the pieces in their common parent.
class PuzzlePieceDrag : public Draggable, public ITriggerHandler {
 public:
  static void Describe(Type<PuzzlePieceDrag>& type);

  // The settling of a swap: the displaced piece stands in its new slot, and both pieces touch again.
  void SecondObjectCollider();

  Handle<SceneObject> beginTransitions, endTransitions;
  Vec2 firstPosition{0};
  Vec2 secondPosition{0};
  Vec2 lastPosition{0};
  Vec2 firstPositionOnStart{0};
  bool dragging = false;
  bool move = false;
  bool move2 = false;
  Handle<SceneObject> secondObject;
  int firstTransformNumber = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void PickUp(const PointerEvent& event) override;
  void PutDown(const PointerEvent& event) override;
  void Follow() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  static constexpr float kGlideRate = 30;
  static constexpr double kSettleDelay = 0.35;

  void SetColliders(SceneObject& other, bool enabled) const;
  void Swap(SceneObject& other);
};

// For the puzzles built of such pieces: a piece's drag, if it has one; every piece's drag on or off but one; and each
// piece back where the starting shuffle laid it.
PuzzlePieceDrag* DragOf(const Handle<SceneObject>& piece);
void SetPieceDrags(const std::vector<Handle<SceneObject>>& pieces, bool enabled, const SceneObject* except = nullptr);
void PutPiecesBack(const std::vector<Handle<SceneObject>>& pieces);

}  // namespace quorbit
