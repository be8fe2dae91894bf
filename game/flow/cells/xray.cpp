/*
 * Judges answers by whether the proof is in sight, and keeps a hidden picture still while the lens
 * that carries it moves. The controller's trigger events set the script's flag, which
 * OnOptionSelected reads; its drag handlers switch the per-frame work of LensFollow on and off.
 * The image position has to be recorded before the picture is first held there.
 */
#include "game/flow/cells/xray.h"

#include "game/levels/level_script.h"

namespace quorbit {

void XRayBaseCellManager::Describe(Type<XRayBaseCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("showYourProofText", &XRayBaseCellManager::showYourProofText)
      .Field("effectedObject", &XRayBaseCellManager::effectedObject)
      .Field("effectTime", &XRayBaseCellManager::effectTime)
      .Field("correctSelection", &XRayBaseCellManager::correctSelection)
      .Handler("OnProofFound", &XRayBaseCellManager::OnProofFound)
      .Handler("OnOptionSelected", &XRayBaseCellManager::OnOptionSelected);
}

void XRayBaseCellManager::OnOptionSelected(int selectedIndex) {
  if (isFinalized) return;
  // An answer given before the proof is in sight only plays the prompt; it is not reported as a
  // failure.
  if (!isProofRevealed) {
    PlaySetOfFirstTransition(showYourProofText);
  } else if (selectedIndex == correctSelection) {
    Success();
  } else {
    ReportFailure();
  }
}

void XRayBaseCellManager::Success() {
  // Set before the transitions play, so a second call or a late answer cannot win the level twice.
  if (std::exchange(isFinalized, true)) return;
  if (effectedObject) {
    StartFinalSequence(effectedObject, 0, effectTime);
  } else {
    ReportSuccess();
  }
}

void XRayController::Describe(Type<XRayController>& type) {
  type.Field("hiddenImage", &XRayController::hiddenImage)
      .Field("hiddenImagePositionIndicator", &XRayController::hiddenImagePositionIndicator)
      .Field("cellManager", &XRayController::cellManager)
      .Handler("OnDragBegin", &XRayController::OnDragBegin)
      .Handler("OnDragEnd", &XRayController::OnDragEnd);
}

void LensFollow::FindConstraint(const SceneObject& lens) { localPositionConstraints = lens.Find<PositionConstraint>(); }

void LensFollow::RecordImagePosition(const Handle<SceneObject>& indicator) {
  if (indicator) imagePosition = indicator->ToWorld().Point(Vec2(0));
}

void LensFollow::Follow(SceneObject& lens, const Handle<Image>& hiddenImage) const {
  if (localPositionConstraints) {
    lens.position =
        glm::clamp(lens.position, localPositionConstraints->minPosition, localPositionConstraints->maxPosition);
  }
  // After the clamp, because moving the lens carries the picture along.
  HoldHiddenImage(hiddenImage);
}

void LensFollow::HoldHiddenImage(const Handle<Image>& hiddenImage) const {
  if (!hiddenImage) return;
  SceneObject& picture = hiddenImage->Owner();
  const SceneObject* parent = picture.Parent();
  if (!parent) return;
  if (const auto toParent = parent->ToWorld().Inverse()) {
    // Both points are taken into the parent's space, so scale is allowed for: when a lens of scale
    // 2 is dragged 30 world units to the right, -15 is added to the picture's position.
    picture.position += toParent->Point(imagePosition) - toParent->Point(picture.ToWorld().Point(Vec2(0)));
  }
}

void XRayController::OnStart() {
  follow.RecordImagePosition(hiddenImagePositionIndicator);
  follow.HoldHiddenImage(hiddenImage);
}

void XRayController::OnUpdate() {
  if (isDragging) follow.Follow(Owner(), hiddenImage);
}

void XRayController::OnTriggerEnter(Collider&) {
  if (cellManager) cellManager->OnProofFound(true);
}

void XRayController::OnTriggerExit(Collider&) {
  if (cellManager) cellManager->OnProofFound(false);
}

}  // namespace quorbit
