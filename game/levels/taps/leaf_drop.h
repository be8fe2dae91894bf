#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "game/flow/cells/base_cell_manager.h"

// A riddle solved by a double tap, two taps less than `timeBetweenTaps` apart on either of two areas. Every tap on
// them lets a leaf fall from where the finger came down, so a single tap is seen and solves nothing. The double tap
// raises OnDoubleTap for the asset's own effects and takes the level's step `finalTime` later.
namespace quorbit {

class Level44CellManager : public BaseCellManager, public IPressHandler {
 public:
  static constexpr float kLeafFadeTime = 0.25f;
  static constexpr float kLeafFallDelay = 0.1f;
  static constexpr float kLeafFallTime = 1.35f;

  static void Describe(Type<Level44CellManager>& type);

  void OnPointerDown(const PointerEvent& event) override;

  void FinalTransitions();
  // One leaf, falling from a screen point, or from the spawn height when that point is lower.
  void DropLeaf(Vec2 screenPoint);
  void InstantiateLeaf() {}

  bool IsCompleted() const { return isCompleted; }

  Signal<> OnDoubleTap;

 private:
  bool InTouchArea(Vec2 screenPoint) const;
  Task C_ForgetFirstTap();
  Task C_Step();

  float finalTime = 2;
  std::vector<Handle<SceneObject>> leafs;
  Handle<SceneObject> touchArea_1, touchArea_2;
  Handle<SceneObject> finalDropPos;
  Handle<SceneObject> leafSpawn;
  Handle<SceneObject> leafParent;
  double firstTapTime = 0;
  float timeBetweenTaps = 1;
  bool doubleTapInitialized = false;
  bool isCompleted = false;
};

}  // namespace quorbit
