#include "game/flow/cells/collision_listeners.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/draggable.h"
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
      .Field("interactWithinPlayers", &CollisionEnterListener::interactWithinPlayers)
      .Field("whenDropped", &CollisionEnterListener::whenDropped);
}

void CollisionEnterListener::OnStart() {
  cellManager = CellManagerOf(*this, cellManager);
  if (!whenDropped) return;
  if (Draggable* drag = Owner().Find<Draggable>()) drag->onEnd.Subscribe(this, [this] { Dropped(); });
}

void CollisionEnterListener::MeetTarget(SceneObject& target) {
  if (!cellManager) return;
  if (interactWithTarget) {
    cellManager->NextStepWithInteraction({Owner(), target});
  } else {
    cellManager->NextStep();
  }
}

void CollisionEnterListener::OnTriggerEnter(Collider& other) {
  SceneObject& own = Owner();
  SceneObject& met = other.Owner();
  if (!IsTagged(own, AppConstants::TagPlayer)) return;
  if (IsTagged(met, AppConstants::TagTarget)) {
    if (whenDropped) {
      std::erase(under, Handle<SceneObject>(&met));
      under.emplace_back(&met);
    } else {
      MeetTarget(met);
    }
  }
  if (interactWithinPlayers && IsTagged(met, AppConstants::TagPlayer)) cellManager->NextStepWithInteraction({own, met});
}

void CollisionEnterListener::OnTriggerExit(Collider& other) {
  if (whenDropped) std::erase(under, Handle<SceneObject>(&other.Owner()));
}

void CollisionEnterListener::Dropped() {
  std::erase_if(under, [](const Handle<SceneObject>& target) { return !target; });
  if (under.empty() || !IsEnabled()) return;
  const Vec2 middle = Owner().WorldBounds().Center();
  const auto distance = [middle](const Handle<SceneObject>& target) {
    return glm::distance(target->WorldBounds().Center(), middle);
  };
  const Handle<SceneObject> nearest = *std::ranges::min_element(under, {}, distance);
  MeetTarget(*nearest);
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
