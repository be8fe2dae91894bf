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

// The rule every x-ray lens moves by. While it is dragged the lens stays within its constraint, and the hidden picture
// below it is held where it belongs over the scene, so that the lens is a window moving over that picture.
class LensFollow {
 public:
  // When the lens is created: the constraint on its own object, if it has one.
  void FindConstraint(const SceneObject& lens);
  // When it starts: where the hidden picture belongs, in the world.
  void RecordImagePosition(const Handle<SceneObject>& indicator);
  // Each frame of a drag.
  void Follow(SceneObject& lens, const Handle<Image>& hiddenImage) const;
  // Puts the hidden picture back where it belongs; the picture's parent is the lens, whose move this undoes.
  void HoldHiddenImage(const Handle<Image>& hiddenImage) const;

 private:
  Handle<PositionConstraint> localPositionConstraints;
  Vec2 imagePosition{0};
};

// The lens of an `XRayBaseCellManager` level. Touching anything tells the script the proof is in sight, and leaving it
// that it is not: the proof is the one thing of the level the lens can touch.
class XRayController : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<XRayController>& type);

  void OnDragBegin() { isDragging = true; }
  void OnDragEnd() { isDragging = false; }

  Handle<Image> hiddenImage;
  Handle<SceneObject> hiddenImagePositionIndicator;
  Handle<XRayBaseCellManager> cellManager;

 protected:
  void OnCreate() override { follow.FindConstraint(Owner()); }
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  LensFollow follow;
  bool isDragging = false;
};

}  // namespace quorbit
