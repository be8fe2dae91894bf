/*
 * Turns the trigger contacts of objects tagged as players into steps of a level script. At start
 * each listener settles which script it reports to, and each contact then has the tags of both
 * objects tested before that script is called. Contacts between other kinds of objects pass
 * without effect.
 */
#include "game/flow/cells/collision_listeners.h"

#include "game/startup/app_constants.h"

namespace quorbit {

Handle<BaseCellManager> CellManagerOf(const Component& listener, Handle<BaseCellManager> assigned) {
  return assigned ? assigned : Handle<BaseCellManager>(listener.Owner().FindInParents<BaseCellManager>());
}

namespace {

bool IsTagged(const SceneObject& object, std::string_view tag) { return object.tag == tag; }

}  // namespace

void CollisionEnterListener::Describe(Type<CollisionEnterListener>& type) {
  type.Field("cellManager", &CollisionEnterListener::cellManager)
      .Field("interactWithTarget", &CollisionEnterListener::interactWithTarget)
      .Field("interactWithinPlayers", &CollisionEnterListener::interactWithinPlayers);
}

void CollisionEnterListener::OnTriggerEnter(Collider& other) {
  SceneObject& own = Owner();
  SceneObject& met = other.Owner();
  // The listener's own tag is tested first, so one placed on a target stays silent and the contact
  // is told by the player alone.
  if (!IsTagged(own, AppConstants::TagPlayer)) return;
  if (IsTagged(met, AppConstants::TagTarget)) {
    if (interactWithTarget) {
      // The own object goes first, because the level scripts read the pair by position.
      cellManager->NextStepWithInteraction({own, met});
    } else {
      cellManager->NextStep();
    }
  }
  if (interactWithinPlayers && IsTagged(met, AppConstants::TagPlayer)) cellManager->NextStepWithInteraction({own, met});
}

void CollisionExitListener::Describe(Type<CollisionExitListener>& type) {
  type.Field("cellManager", &CollisionExitListener::cellManager);
}

void CollisionExitListener::OnTriggerExit(Collider& other) {
  SceneObject& met = other.Owner();
  if (IsTagged(Owner(), AppConstants::TagPlayer) && IsTagged(met, AppConstants::TagTarget)) {
    cellManager->NextStepWithInteraction({Owner(), met});
  }
}

}  // namespace quorbit
