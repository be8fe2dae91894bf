/*
 * Runs the levels in which a lens has to find a hidden proof. A lens' trigger callback tells its
 * level's cell manager, which plays the transitions and reports the win; one lens reports the win
 * itself, and the key level also waits for the right choice. The lenses with a single picture
 * record and hold it at start, then follow the drag in each update while `isDragging` is set. The
 * lit lenses share that path in a base class, and their levels' endings call back into the lens to
 * end the drag.
 */
#include "game/levels/xray/xray_levels.h"

#include <algorithm>
#include <cmath>

#include "engine/input/draggable.h"
#include "engine/motion/tweens.h"
#include "game/flow/game_manager.h"
#include "game/levels/level_script.h"

namespace quorbit {
namespace {

constexpr int kKeyFound = 0;
constexpr int kKeyLost = 1;
constexpr int kKeyWon = 2;
constexpr int kShow = 0;
constexpr int kHide = 1;
constexpr float kQuarterTurn = 90;

}  // namespace

void Level3011Xray::Describe(Type<Level3011Xray>& type) {
  type.Base<RegionLens>()
      .Field("cellManager", &Level3011Xray::cellManager)
      .Field("colliderIndexWithKey", &Level3011Xray::colliderIndexWithKey);
}

void Level3011Xray::OnRegionEntered() {
  // The base lens settles activeColliderIndex before it calls this hook, so with the default of 2
  // the third entry of `colliders` has to be the active place for the proof to be revealed.
  if (activeColliderIndex == colliderIndexWithKey && cellManager) cellManager->OnProofFound(true);
}

void Level3011Xray::OnRegionLeft() {
  if (activeColliderIndex == colliderIndexWithKey && cellManager) cellManager->OnProofFound(false);
}

void Level3011CellManager::Describe(Type<Level3011CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("showYourProofText", &Level3011CellManager::showYourProofText)
      .Field("correctSelection", &Level3011CellManager::correctSelection)
      .Field("hiddenKey", &Level3011CellManager::hiddenKey)
      .Handler("OnProofFound", &Level3011CellManager::OnProofFound)
      .Handler("OnOptionSelected", &Level3011CellManager::OnOptionSelected);
}

void Level3011CellManager::OnProofFound(bool isFound) {
  // The key stays where the win shows it.
  if (isFinalized) return;
  isProofRevealed = isFound;
  PlayTransition(hiddenKey, isFound ? kKeyFound : kKeyLost);
}

void Level3011CellManager::OnOptionSelected(int selectedIndex) {
  // A choice tapped while the win plays out would show a failure over it.
  if (isFinalized) return;
  // The proof is tested before the choice: while the lens is off the key even the right answer
  // only plays showYourProofText, and a wrong one costs nothing.
  if (!isProofRevealed) {
    PlaySetOfFirstTransition(showYourProofText);
  } else if (selectedIndex != correctSelection) {
    ReportFailure();
  } else {
    PlayTransition(hiddenKey, kKeyWon);
    Success();
  }
}

void Level3011CellManager::Success() {
  // The exchange returns the old flag and sets it in one step, so a second call reports nothing;
  // from then on OnProofFound and OnOptionSelected return early.
  if (!std::exchange(isFinalized, true)) ReportSuccess();
}

void Level3115XRayController::Describe(Type<Level3115XRayController>& type) {
  type.Base<BaseCellManager>()
      .Field("hiddenImage", &Level3115XRayController::hiddenImage)
      .Field("hiddenImagePositionIndicator", &Level3115XRayController::hiddenImagePositionIndicator)
      .Field("cellManager", &Level3115XRayController::cellManager)
      .Field("finalTransition", &Level3115XRayController::finalTransition)
      .Handler("OnDragBegin", &Level3115XRayController::OnDragBegin)
      .Handler("OnDragEnd", &Level3115XRayController::OnDragEnd);
}

void Level3115XRayController::OnCreate() {
  BaseCellManager::OnCreate();
  follow.FindConstraint(Owner());
}

void Level3115XRayController::OnStart() {
  BaseCellManager::OnStart();
  follow.RecordImagePosition(hiddenImagePositionIndicator);
  follow.HoldHiddenImage(hiddenImage);
}

void Level3115XRayController::OnUpdate() {
  if (isDragging) follow.Follow(Owner(), hiddenImage);
}

void Level3115XRayController::OnTriggerEnter(Collider&) {
  if (cellManager) cellManager->isProofRevealed = true;
  PlayTransition(finalTransition);
  TakeDragAway(Owner());
  // Cleared here so that the lens follow stops with this touch, whether or not a drag end arrives.
  isDragging = false;
  // On real time, and whatever is chosen meanwhile: the game manager takes the first win only.
  DelayedCall(*this, kSuccessDelay, [this] { ReportSuccess(); });
}

void LitXRayController::Describe(Type<LitXRayController>& type) {
  type.Field("hiddenImage", &LitXRayController::hiddenImage)
      .Field("hiddenImagePositionIndicator", &LitXRayController::hiddenImagePositionIndicator)
      .Field("light", &LitXRayController::light)
      .Handler("OnDragBegin", &LitXRayController::OnDragBegin)
      .Handler("OnDragEnd", &LitXRayController::OnDragEnd);
}

void LitXRayController::OnStart() {
  // Collected once, before a drag can ask for them. Without a light the list stays empty, and
  // PlayLight's size check then makes both switches do nothing.
  if (light) lightTransitions = Transition::ChainsOf(*light);
  follow.RecordImagePosition(hiddenImagePositionIndicator);
  follow.HoldHiddenImage(hiddenImage);
}

void LitXRayController::OnDragBegin() {
  isDragging = true;
  PlayLight(kShow);
  // The handle is captured by value, so the call needs nothing from the lens when it comes due. A
  // drag that ends after 0.05 s still shows the picture at 0.2 s and hides it at 0.35 s, because
  // the hide starts later and waits longer.
  DelayedCall(*this, kShowDelay, [image = hiddenImage] {
    if (image) image->Owner().SetActive(true);
  });
}

void LitXRayController::OnDragEnd() {
  isDragging = false;
  PlayLight(kHide);
  DelayedCall(*this, kHideDelay, [image = hiddenImage] {
    if (image) image->Owner().SetActive(false);
  });
}

void LitXRayController::PlayLight(int index) const {
  if (static_cast<std::size_t>(index) < lightTransitions.size()) lightTransitions[index]->Play();
}

void LitXRayController::OnUpdate() {
  if (!isDragging) return;
  follow.Follow(Owner(), hiddenImage);
  // Comes after the follow so that a subclass works from the position the lens has in this frame.
  AfterFollow();
}

void LitXRayController::OnTriggerEnter(Collider&) {
  // `isDragging` is left as it is here: the level's ending calls OnDragEnd on the lens, which
  // clears it, plays the light's second transition and hides the picture.
  TakeDragAway(Owner());
  ProofFound();
}

void Level3155XRayController::Describe(Type<Level3155XRayController>& type) {
  type.Base<LitXRayController>()
      .Field("cellManager", &Level3155XRayController::cellManager)
      .Field("minVertical", &Level3155XRayController::minVertical)
      .Field("maxVertical", &Level3155XRayController::maxVertical);
}

float Level3155XRayController::AngleAt(float x) const {
  // Equal bounds would make the division below divide by zero; such a lens stays upright.
  if (maxVertical == minVertical) return 0;
  // With the default bounds, x = 0 gives (0 - 263) / (-263 - 263) = 0.5 and so 45 degrees, while
  // 263 gives 0 and -263 gives 90. The clamp holds a lens beyond either bound at that bound's
  // angle.
  return kQuarterTurn * std::clamp((x - minVertical) / (maxVertical - minVertical), 0.0f, 1.0f);
}

void Level3155XRayController::AfterFollow() {
  const float angle = AngleAt(Owner().position.x);
  Owner().rotation = angle;
  // The picture gets the opposite angle, so that the two turns cancel: a lens at 30 degrees has
  // its picture at -30.
  if (hiddenImage) hiddenImage->Owner().rotation = -angle;
}

void Level3155XRayController::ProofFound() {
  if (cellManager) cellManager->OnProofFound();
}

void Level3170XRayController::Describe(Type<Level3170XRayController>& type) {
  type.Base<LitXRayController>().Field("cellManager", &Level3170XRayController::cellManager);
}

void Level3170XRayController::ProofFound() {
  if (cellManager) cellManager->OnProofFound();
}

void Level3155CellManager::Describe(Type<Level3155CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTransitions", &Level3155CellManager::finalTransitions)
      .Field("xrayController", &Level3155CellManager::xrayController)
      .Handler("OnProofFound", &Level3155CellManager::OnProofFound);
}

void Level3155CellManager::OnProofFound() { StartTask(C_Ending()); }

// Counted from the touch, the first transition plays at 0 s, the drag ends at 0.5 s, the second
// transition plays at 0.75 s and the win comes at 1.25 s. OnDragEnd's own delay of 0.3 s is a
// little longer than the 0.25 s wait, so the second transition starts just before the picture
// goes.
Task Level3155CellManager::C_Ending() {
  if (!finalTransitions.empty()) PlayTransition(finalTransitions[0]);
  co_await Seconds(0.5);
  if (xrayController) xrayController->OnDragEnd();
  co_await Seconds(0.25);
  // A list with fewer than two entries only leaves out the transition; the waits and the win stay
  // the same.
  if (finalTransitions.size() > 1) PlayTransition(finalTransitions[1]);
  co_await Seconds(0.5);
  ReportSuccess();
}

void Level3170CellManager::Describe(Type<Level3170CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTransitions", &Level3170CellManager::finalTransitions)
      .Field("xrayController", &Level3170CellManager::xrayController)
      .Handler("OnProofFound", &Level3170CellManager::OnProofFound);
}

void Level3170CellManager::OnProofFound() { StartTask(C_Ending()); }

// Unlike the ending above, this one has no wait between the drag end and the second transition:
// both happen at 0.5 s, so the picture is still up for the first 0.3 s of that transition.
Task Level3170CellManager::C_Ending() {
  if (!finalTransitions.empty()) PlayTransition(finalTransitions[0]);
  co_await Seconds(0.5);
  if (xrayController) xrayController->OnDragEnd();
  if (finalTransitions.size() > 1) PlayTransition(finalTransitions[1]);
  co_await Seconds(0.5);
  ReportSuccess();
}

}  // namespace quorbit
