#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/render/image.h"
#include "game/flow/cells/base_cell_manager.h"

// The small mechanics that single parts of the bonus levels of parts carry. Each reports through the transitions it
// plays, which the level's scene passes on to the level script.
namespace quorbit {

// A drop of a dragged object on a target plays the target's transition. The drop listeners report to it as to a
// level script; it counts nothing.
class BonusLevel6DragControl : public BaseCellManager {
 public:
  static void Describe(Type<BonusLevel6DragControl>& type) { type.Base<BaseCellManager>(); }

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
};

class BonusLevel7DragControl : public BonusLevel6DragControl {
 public:
  static void Describe(Type<BonusLevel7DragControl>& type) { type.Base<BonusLevel6DragControl>(); }
};

// A drag control that also counts the actions a part needs: each one short of the count plays the not-yet
// transition, the last plays the done one and starts the count again.
class BonusLevel8DragControl : public BonusLevel6DragControl {
 public:
  static void Describe(Type<BonusLevel8DragControl>& type);

  void CountControl();

  int counterValue = 0;
  int proofCount = 0;
  Handle<SceneObject> transitionObject;
  Handle<SceneObject> failTransitionObject;
};

// A gauge filled while held: a full fill takes a quarter of `waitTime` of holding, and a release keeps what was filled.
// Full, it hides its target and plays the next step, once.
class BonusLevel6FillMount : public Component {
 public:
  static void Describe(Type<BonusLevel6FillMount>& type);

  void FillAmountControl(bool fillAmountBool);
  bool IsFull() const { return full; }

  Handle<Image> target;
  bool coolingDown = false;
  float waitTime = 30;
  Handle<SceneObject> targetObject;
  Handle<SceneObject> nextStep;

 protected:
  void OnUpdate() override;

 private:
  bool full = false;
};

// A piece that turns while the pointer is held, a quarter turn ahead of pointing away from it.
class BonusLevel7CableControl : public Component {
 public:
  static constexpr float kAhead = 90;

  static void Describe(Type<BonusLevel7CableControl>& type) { (void)type; }

  // The turn, in degrees, for a piece at `piece` and a pointer at `pointer`.
  static float Angle(Vec2 piece, Vec2 pointer);

 protected:
  void OnUpdate() override;
};

// A sliding picture: one piece moves at a time, and with every piece on its home place (its place in the list) the
// picture locks and plays its transition.
class BonusLevel7Controller : public Component {
 public:
  static void Describe(Type<BonusLevel7Controller>& type);

  // After a drop: every piece may move again, and the picture is checked.
  void PuzzleController();
  void EndDragControl();
  // The starting shuffle again.
  void RestartPuzzle();
  void PuzzlesDragEnable();

  std::vector<Handle<SceneObject>> puzzleParts;
  Handle<SceneObject> transitionObject;
  bool classicPuzzle = false;
  bool finishPuzzle = false;
  int skeletonAnimChangeNumber = 0;

 protected:
  void OnUpdate() override;

 private:
  void SetDrags(bool enabled, const SceneObject* except = nullptr) const;
};

// A bar that moves between two answers: where it stands decides which of the two buttons is live.
class BonusLevel11BarControl : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<BonusLevel11BarControl>& type);

  void OnTriggerEnter(Collider& other) override;

  Handle<SceneObject> FailButton;
  Handle<SceneObject> CorrectButton;
};

}  // namespace quorbit
