/*
 * Turns trigger contacts into transitions, and for the vase and the bird also into a success
 * passed to their level's cell manager. Those two fill an unset manager link in OnStart, so it has
 * to run before the first contact that should win. They also record a contact before acting on it,
 * which makes a repeat of the same contact return early.
 */
#include "game/levels/contacts/contact_levels.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "game/levels/drag_upper.h"

namespace quorbit {

// ---- Places that answer entering and leaving

void Level3108CollisionScript::Describe(Type<Level3108CollisionScript>& type) {
  type.Field("enterTransition", &Level3108CollisionScript::enterTransition)
      .Field("exitTransition", &Level3108CollisionScript::exitTransition);
}

void Level3108CollisionScript::OnTriggerEnter(Collider&) { PlaySetOf(enterTransition); }

void Level3108CollisionScript::OnTriggerExit(Collider&) { PlaySetOf(exitTransition); }

void Level3151CollisionScript::Describe(Type<Level3151CollisionScript>& type) {
  type.Field("collisionScript", &Level3151CollisionScript::collisionScript)
      .Field("enterTransition", &Level3151CollisionScript::enterTransition)
      .Field("exitTransition", &Level3151CollisionScript::exitTransition)
      .Field("sprey", &Level3151CollisionScript::sprey)
      .Field("complete", &Level3151CollisionScript::complete);
}

void Level3151CollisionScript::OnTriggerEnter(Collider&) {
  PlaySetOf(enterTransition);
  complete = true;
  // This check runs only on entering, so the place entered second does the locking, through its
  // own links to the partner and the spray. Leaving does not clear `complete`: entering one place,
  // leaving it and then entering the other still locks.
  if (collisionScript && collisionScript->IsComplete() && sprey) sprey->SetEnabled(false);
}

void Level3151CollisionScript::OnTriggerExit(Collider&) { PlaySetOf(exitTransition); }

// ---- The vase

void Level3063CellManager::Describe(Type<Level3063CellManager>& type) {
  type.Base<BaseCellManager>().Handler("Success", &Level3063CellManager::Success);
}

void Level3063CellManager::Success() {
  // Called by the vase 0.5 s after the contact, this puts the win at 0.75 s.
  DelayedCall(*this, kWinDelay, [this] { ReportSuccessOnce(); });
}

void Level3063Vase::Describe(Type<Level3063Vase>& type) {
  type.Field("effects", &Level3063Vase::effects)
      .Field("ballDragComponent", &Level3063Vase::ballDragComponent)
      .Field("cellManager", &Level3063Vase::cellManager);
}

void Level3063Vase::OnStart() {
  if (!cellManager) cellManager = Owner().FindInParents<Level3063CellManager>();
}

void Level3063Vase::OnTriggerEnter(Collider&) {
  // The exchange returns the old flag while setting it, so a second contact stops here and cannot
  // schedule another Success.
  if (std::exchange(isFinalized, true)) return;
  for (const Handle<SceneObject>& effect : effects) {
    if (effect) PlayChainsOf(*effect);
  }
  if (ballDragComponent) ballDragComponent->SetInteractable(false);
  // The lambda holds its own copy of the handle and tests it when the delay ends, not when the
  // call is scheduled.
  DelayedCall(*this, kSuccessDelay, [level = cellManager] {
    if (level) level->Success();
  });
}

// ---- The bird and its glasses

void Level3073CellManager::Describe(Type<Level3073CellManager>& type) {
  type.Base<BaseCellManager>().Handler("Success", &Level3073CellManager::Success);
}

void Level3073BirdGlasses::Describe(Type<Level3073BirdGlasses>& type) {
  type.Field("cellManager", &Level3073BirdGlasses::cellManager).Field("stepCount", &Level3073BirdGlasses::stepCount);
}

void Level3073BirdGlasses::OnStart() {
  if (!cellManager) cellManager = Owner().FindInParents<Level3073CellManager>();
}

void Level3073BirdGlasses::OnTriggerEnter(Collider& other) {
  SceneObject& glasses = other.Owner();
  DragUpper* drag = glasses.Find<DragUpper>();
  if (!drag) return;
  const Handle<SceneObject> pair = glasses;
  // Pairs are told apart by their scene object, not by collider, so glasses with several colliders
  // still add one step.
  if (std::find(counted.begin(), counted.end(), pair) != counted.end()) return;
  counted.push_back(pair);
  other.SetEnabled(false);
  PlayTransition(&glasses);
  drag->SetInteractable(false);
  drag->SetEnabled(false);
  // With `stepCount` 2, the first pair makes 1 and returns; the second makes 2 and goes on to the
  // ending.
  if (++currentStep < stepCount) return;
  PlayTransition(&Owner());
  if (cellManager) cellManager->Success();
}

}  // namespace quorbit
