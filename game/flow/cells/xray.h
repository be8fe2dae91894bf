#pragma once

#include "engine/input/draggable.h"
#include "engine/physics/colliders.h"
#include "engine/render/image.h"
#include "game/flow/cells/base_cell_manager.h"

// The x-ray: a lens dragged over the scene shows, through it, a hidden picture of what lies inside things. The proof
// is seen only while the lens rests on it, and only then does an answer count.
namespace quorbit {

class XRayBaseCellManager : public BaseCellManager {
 public:
  static void Describe(Type<XRayBaseCellManager>& type);

  void OnProofFound(bool isFound) { isProofRevealed = isFound; }
  void OnOptionSelected(int selectedIndex);
  // Once. With an `effectedObject`, its transitions play first and the level is won when they have had their time;
  // answers given meanwhile count for nothing.
  void Success();

  bool isProofRevealed = false;

 protected:
  Handle<SceneObject> showYourProofText;
  Handle<SceneObject> effectedObject;
  float effectTime = 1.5f;
  int correctSelection = 0;
  bool isFinalized = false;
};

// The lens. While it is dragged it stays within its constraint, and the hidden picture below it is held where it
// belongs over the scene, so the lens is a window moving over it. Touching anything tells the script the proof is in
// sight: the proof is the one thing of the level the lens can touch.
class XRayController : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<XRayController>& type);

  void OnDragBegin() { isDragging = true; }
  void OnDragEnd() { isDragging = false; }

  Handle<Image> hiddenImage;
  Handle<SceneObject> hiddenImagePositionIndicator;
  Handle<XRayBaseCellManager> cellManager;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void HoldHiddenImage();

  Handle<PositionConstraint> localPositionConstraints;
  Vec2 imagePosition{0};
  bool isDragging = false;
};

}  // namespace quorbit
