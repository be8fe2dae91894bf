#pragma once

#include "engine/input/draggable.h"

namespace quorbit {

// The drag of the props a player picks up and carries: the object is held above the finger, by more for a press
// high on it and by less for a tall one, so that the finger does not cover it; it is put down again on release.
class DragUpper : public Draggable {
 public:
  static void Describe(Type<DragUpper>& type);

  Handle<SceneObject> beginTransitions, endTransitions;
  bool dragging = false;
  float tapAreaDiffrence = 0;  // The lift of this drag, as a share of the object's height.

 protected:
  void OnStart() override { interactable = true; }
  void PickUp(const PointerEvent& event) override;
  void Follow() override;
  void PutDown(const PointerEvent& event) override;

 private:
  float Height() const { return Owner().LocalRect().Size().y; }
};

}  // namespace quorbit
