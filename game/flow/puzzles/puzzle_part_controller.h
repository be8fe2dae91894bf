#pragma once

#include <vector>

#include "game/levels/puzzle_piece_drag.h"

namespace quorbit {

// Watches the pieces of a swapping puzzle: while one is dragged the others wobble, and when a drag ends the
// arrangement is checked against the level's rules. A solved puzzle snaps its pieces home and plays
// `transitionObject`; some wrong arrangements play a failure transition and hold the pieces still. The level binds
// the checks to the pieces' drag ends, and the restart and the unfreezing to its buttons.
class PuzzlePartController : public Component {
 public:
  static void Describe(Type<PuzzlePartController>& type);

  void PuzzleController();
  void PuzzlePartControllerForDifference();
  void PuzzlePartControllerForDifferenceDown();
  void RestartPuzzle();
  void PuzzlesDragEnable();

  void EndDragControl();
  void upDownController();
  void PuzzlePartEffectLeft();
  void PuzzlePartEffectRight();

  bool IsFinished() const { return finishPuzzle; }

  std::vector<Handle<SceneObject>> puzzleParts, puzzleUpParts, puzzleDownParts;
  std::vector<Handle<SceneObject>> puzzleNavigationParts, activeFalseWhenDrag;
  Handle<SceneObject> destroyObject;
  Handle<SceneObject> transitionObject, failTransitionObject, failTransitionObject2;
  bool firstProof = false, secondProof = false, thirdProof = false, oneProof = false, changeOnePuzzle = false;
  bool classicPuzzle = false;
  int countValueForClassicPuzzle = 0;
  bool skeletonAnimNotChangeable = false;
  int skeletonAnimChangeNumber = 0;

 protected:
  void OnStart() override { firstMove = true; }
  void OnUpdate() override;

 private:
  static constexpr float kWobbleDegrees = 2;
  static constexpr float kWobbleRate = 20;
  static constexpr double kWobbleSwing = 0.1;

  int Slot(int piece) const;
  void SetDrags(bool enabled, const SceneObject* except = nullptr) const;
  void ShowAll(const std::vector<Handle<SceneObject>>& objects, bool shown) const;
  void Fail(const Handle<SceneObject>& transition);

  bool rightEffect = false;
  bool leftEffect = false;
  bool firstMove = true;
  bool updateControl = false;
  bool finishPuzzle = false;
  bool isDragging = false;
};

}  // namespace quorbit
