/*
 * Connects props to level scripts: a drag, trigger or region event on a prop calls its level, and
 * the level decides whether the proof is revealed or the ending starts. Describe binds fields and
 * handlers by name, and OnStart then finds the level of a prop whose asset names none. In the
 * proof levels the props only raise isProofRevealed, while the drier and hair levels guard their
 * ending with isFinalized, since more than one event can reach it.
 */
#include "game/levels/options/option_levels.h"

#include <glm/geometric.hpp>

#include "engine/motion/tweens.h"
#include "game/levels/drag_upper.h"
#include "game/startup/app_constants.h"

namespace quorbit {
namespace {

// Positions in the transitions of a hidden image, so an asset has to list the showing one first
// and the hiding one second.
constexpr int kShow = 0;
constexpr int kHide = 1;

// A prop's level: the one set in the asset or, without it, the one above the prop.
template <class Level>
void FindLevel(const Component& prop, Handle<Level>& level) {
  // A level set in the asset is kept, so a prop may serve a level that is not among its parents.
  // The search may find none, which is why the props test the handle before they use it.
  if (!level) level = prop.Owner().FindInParents<Level>();
}

}  // namespace

// ---- The magnifier

void Level3046CellManager::Describe(Type<Level3046CellManager>& type) {
  type.Base<OptionCellManager>()
      .Field("proofTransitions", &Level3046CellManager::proofTransitions)
      .Handler("OnProofFound", &Level3046CellManager::OnProofFound);
}

// Has no guard: a second call leaves the flag true but plays the transitions again.
void Level3046CellManager::OnProofFound() {
  isProofRevealed = true;
  for (const Handle<Transition>& transition : proofTransitions) PlayTransition(transition);
}

void Level3046Magnifier::Describe(Type<Level3046Magnifier>& type) {
  type.Field("cellManager", &Level3046Magnifier::cellManager);
}

void Level3046Magnifier::OnStart() { FindLevel(*this, cellManager); }

// No tag is tested here, unlike in Level3077Bag, so the asset must keep unrelated colliders out of
// the magnifier's reach.
void Level3046Magnifier::OnTriggerEnter(Collider&) {
  if (cellManager) cellManager->OnProofFound();
}

// ---- The bottles

void Level3068CellManager::Describe(Type<Level3068CellManager>& type) {
  type.Base<OptionCellManager>().Handler("OnProofFound", &Level3068CellManager::OnProofFound);
}

// A wrong bottle leaves the flag as it was: with correctSelection 2, bottle 0 neither reveals the
// proof nor takes back one already revealed.
void Level3068CellManager::OnProofFound(int bottleIndex) {
  if (bottleIndex == correctSelection) isProofRevealed = true;
}

void Level3068Bottle::Describe(Type<Level3068Bottle>& type) {
  type.Field("cellManager", &Level3068Bottle::cellManager)
      .Field("bottleIndex", &Level3068Bottle::bottleIndex)
      .Field("transition", &Level3068Bottle::transition)
      .Handler("OnDragBegin", &Level3068Bottle::OnDragBegin)
      .Handler("OnDragEnd", &Level3068Bottle::OnDragEnd);
}

void Level3068Bottle::OnStart() {
  FindLevel(*this, cellManager);
  // Taken once at start and not at each drag, so several short drags in one direction add up to
  // the distance.
  initialPosition = Owner().position;
}

// Nothing restores the old order on release, so the bottle touched last stays on top.
void Level3068Bottle::OnDragBegin() { Owner().SetAsLastSibling(); }

void Level3068Bottle::OnDragEnd() {
  // The straight-line distance must be greater than 100: a bottle left 60 across and 80 down is
  // exactly 100 away and proves nothing, while 60 and 81 give about 100.8 and count.
  if (cellManager && glm::distance(Owner().position, initialPosition) > kAsideDistance) {
    cellManager->OnProofFound(bottleIndex);
  }
  PlayTransition(transition);
}

// ---- The bags

void Level3077CellManager::Describe(Type<Level3077CellManager>& type) {
  type.Base<OptionCellManager>()
      .Field("hiddenImages", &Level3077CellManager::hiddenImages)
      .Handler("ProcessItem", &Level3077CellManager::ProcessItem);
}

void Level3077CellManager::ProcessItem(int index) {
  // The index comes from a bag's asset field, so it is checked before hiddenImages is read with
  // it.
  if (isFinalized || !Addresses(hiddenImages, index)) return;
  const Handle<SceneObject> image = hiddenImages[index];
  PlayTransition(image, kShow);
  // The lambda holds its own copy of the handle, because it runs 1.5 s later, when the local is
  // gone.
  DelayedCall(*this, kShowTime, [image] { PlayTransition(image, kHide); });
  if (index == correctSelection) isProofRevealed = true;
}

void Level3077Bag::Describe(Type<Level3077Bag>& type) {
  type.Field("cellManager", &Level3077Bag::cellManager).Field("bagIndex", &Level3077Bag::bagIndex);
}

void Level3077Bag::OnStart() { FindLevel(*this, cellManager); }

void Level3077Bag::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == AppConstants::TagTarget && cellManager) cellManager->ProcessItem(bagIndex);
}

// ---- The mirror

void Level3080CellManager::Describe(Type<Level3080CellManager>& type) {
  type.Base<OptionCellManager>().Handler("OnProofFound", &Level3080CellManager::OnProofFound);
}

void Level3080CellManager::OnProofFound(int proofIndex) {
  if (proofIndex == correctSelection) isProofRevealed = true;
}

void Level3080Mirror::Describe(Type<Level3080Mirror>& type) {
  type.Base<RegionLens>().Field("cellManager", &Level3080Mirror::cellManager);
}

void Level3080Mirror::OnStart() { FindLevel(*this, cellManager); }

void Level3080Mirror::OnRegionEntered() {
  // One index serves as both transition position and proof number, so regions and transitions must
  // be listed in the same order. With the default correctSelection, region 2 plays transition 2
  // and reveals the proof.
  PlayTransition(&Owner(), activeColliderIndex);
  if (cellManager) cellManager->OnProofFound(activeColliderIndex);
}

// ---- The drier

void Level3097CellManager::Describe(Type<Level3097CellManager>& type) {
  type.Base<OptionCellManager>()
      .Field("effects", &Level3097CellManager::effects)
      .Handler("OnCorrectOptionSelected", &Level3097CellManager::OnCorrectOptionSelected)
      .Handler("FinalTransitions", &Level3097CellManager::FinalTransitions);
}

// Goes through OnOptionSelected with the right index, so this handler follows the same path as a
// choice made by the player.
void Level3097CellManager::OnCorrectOptionSelected() { OnOptionSelected(correctSelection); }

// Does not look at isFinalized, so a caller that wants the effects once has to test it first, as
// the drier does.
void Level3097CellManager::FinalTransitions() {
  for (const Handle<SceneObject>& effect : effects) {
    if (effect) PlayChainsOf(*effect);
  }
}

void Level3097CellManager::Success() {
  // The flag is raised before the delay, not after it, so a second call within the half second
  // cannot schedule another win.
  if (std::exchange(isFinalized, true)) return;
  DelayedCall(*this, kWinDelay, [this] { ReportSuccessOnce(); });
}

void Level3097Drier::Describe(Type<Level3097Drier>& type) { type.Field("cellManager", &Level3097Drier::cellManager); }

void Level3097Drier::OnStart() { FindLevel(*this, cellManager); }

void Level3097Drier::OnTriggerEnter(Collider&) {
  // Stands before the check below, so the drier is taken from the player even when the level is
  // already won or was not found.
  if (Draggable* drag = Owner().Find<Draggable>()) drag->SetInteractable(false);
  // The ending plays once, however it was reached.
  if (!cellManager || cellManager->IsFinalized()) return;
  cellManager->FinalTransitions();
  cellManager->Success();
}

// ---- The teacher's hair

void Level3066CellManager::Describe(Type<Level3066CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("magnifier", &Level3066CellManager::magnifier)
      .Field("hair", &Level3066CellManager::hair)
      .Field("finalButton", &Level3066CellManager::finalButton)
      .Handler("PreSuccess", &Level3066CellManager::PreSuccess)
      .Handler("Success", &Level3066CellManager::Success);
}

void Level3066CellManager::OnStart() {
  BaseCellManager::OnStart();
  // If PreSuccess has already run, the button must stay unlocked: PreSuccess works only once and
  // could not unlock it again.
  if (finalButton && !isFinalized) finalButton->SetInteractable(false);
}

void Level3066CellManager::PreSuccess() {
  // The magnifier and the hair can both get here, and the exchange lets only the first of them
  // through.
  if (std::exchange(isFinalized, true)) return;
  for (const Handle<SceneObject>& held : {magnifier, hair}) {
    if (!held) continue;
    if (DragUpper* drag = held->Find<DragUpper>()) {
      drag->SetInteractable(false);
      // Both props stop being interactable, but only the magnifier's drag component is switched
      // off as well.
      if (held == magnifier) drag->SetEnabled(false);
    }
    PlayTransition(held);
  }
  if (finalButton) finalButton->SetInteractable(true);
}

void Level3066Magnifier::Describe(Type<Level3066Magnifier>& type) {
  type.Base<RegionLens>().Field("cellManager", &Level3066Magnifier::cellManager);
}

void Level3066Magnifier::OnStart() { FindLevel(*this, cellManager); }

void Level3066Magnifier::OnRegionEntered() {
  if (activeColliderIndex == kProofRegion && cellManager) cellManager->PreSuccess();
}

void Level3066TeacherHair::Describe(Type<Level3066TeacherHair>& type) {
  type.Field("cellManager", &Level3066TeacherHair::cellManager).Field("distance", &Level3066TeacherHair::distance);
}

void Level3066TeacherHair::OnStart() { FindLevel(*this, cellManager); }

void Level3066TeacherHair::OnUpdate() {
  if (!cellManager || cellManager->IsFinalized()) return;
  // Polled each frame, so the hair counts while it is still held. With the default distance of
  // 110, a move of exactly 110 is not enough.
  if (glm::distance(Owner().position, initialPosition) > distance) cellManager->PreSuccess();
}

}  // namespace quorbit
