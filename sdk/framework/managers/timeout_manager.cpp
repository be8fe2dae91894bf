/*
 * Runs each named time limit as a task that waits and then raises the context's one-time event.
 */
#include "sdk/framework/managers/timeout_manager.h"

namespace quorbit::OrteliaGames::inline Toolery {

void TimeoutManager::CreateContext(std::string_view name, float seconds) {
  // The running task keeps a reference to this entry; map entries stay in place when others are
  // added, and none is erased.
  TimeoutContext& context = contexts[std::string(name)];
  // Clears the event but stops no timer: armed at 0 s and again at 4 s, both for 10, the context
  // is raised at 10 s already.
  context.Reset();
  StartTask(TimeoutRoutine(context, seconds));
}

bool TimeoutManager::HasTimedOut(std::string_view name) {
  const TimeoutContext* context = Find(name);
  return context && context->IsSet();
}

void TimeoutManager::ResetTimeout(std::string_view name) {
  if (TimeoutContext* context = Find(name)) context->Reset();
}

TimeoutManager::TimeoutContext* TimeoutManager::Find(std::string_view name) {
  const auto found = contexts.find(name);
  return found == contexts.end() ? nullptr : &found->second;
}

Task TimeoutManager::TimeoutRoutine(TimeoutContext& context, float seconds) {
  co_await RealSeconds(seconds);
  context.RaiseGuarded();
}

}  // namespace quorbit::OrteliaGames::inline Toolery
