/*
 * Moves a component through its states, created, live and doomed, and runs the matching hooks. The
 * flags change before a hook runs, so a hook that throws or calls back in finds the new state and
 * is not run twice.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace quorbit {
namespace {

constexpr std::string_view kWhileActiveTag = "while active";

}  // namespace

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::enabled).Handler("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
  enabled = value;
  UpdateLiveness();
}

void Component::Destroy() {
  // The flag keeps a second call from listing the component again.
  if (!std::exchange(doomed, true)) The<World>().doomedComponents.push_back(this);
}

bool Component::IsInUse() const { return live && !doomed && !owner->IsDoomed(); }

TaskHandle Component::StartTaskWhileActive(Task task) {
  // On an inactive object the task is dropped and the handle is empty.
  if (!owner->IsActiveInHierarchy()) return {};
  hasActiveTasks = true;
  return StartTask(std::move(task), std::string(kWhileActiveTag));
}

void Component::CreateIfDue() {
  if (created || !owner->IsActiveInHierarchy() || doomed || owner->IsDoomed()) return;
  created = true;
  RunHook(&Component::OnCreate);
}

void Component::UpdateLiveness() {
  const bool shouldLive = created && enabled && owner->IsActiveInHierarchy();
  // A doomed component can still be disabled, but no longer enabled.
  if (shouldLive == live || (shouldLive && (doomed || owner->IsDoomed()))) return;
  live = shouldLive;
  // Listed on first going live; the flag prevents a second entry when it is switched off and on.
  if (live && !std::exchange(listed, true)) The<World>().updated.push_back(this);
  RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::StopIfInactive() {
  // The tag limits this to tasks begun by StartTaskWhileActive; others run on.
  if (!owner->IsActiveInHierarchy() && std::exchange(hasActiveTasks, false)) StopTasks(kWhileActiveTag);
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    ReportFault(Format("{0} of {1}", Reflect(*this).type->name, owner->Path()));
  }
}

}  // namespace quorbit
