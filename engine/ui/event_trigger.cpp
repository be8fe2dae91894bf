/*
 * Passes pointer events on as signals, and claims presses or drags only when a signal of that kind
 * has a listener.
 */
#include "engine/ui/event_trigger.h"

namespace quorbit {
namespace {

// Listeners are either entries in `calls` or subscribers, and one of either is enough.
bool IsHeard(const Signal<Vec2>& signal) { return !signal.calls.empty() || signal.HasSubscribers(); }

}  // namespace

void EventTrigger::Describe(Type<EventTrigger>& type) {
  type.Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onPointerUp", &EventTrigger::onPointerUp)
      .Field("onPointerClick", &EventTrigger::onPointerClick)
      .Field("onBeginDrag", &EventTrigger::onBeginDrag)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onEndDrag", &EventTrigger::onEndDrag);
}

// One heard signal claims the whole press.
bool EventTrigger::TakesPress(const PointerEvent&) const {
  return IsHeard(onPointerDown) || IsHeard(onPointerUp) || IsHeard(onPointerClick);
}

bool EventTrigger::TakesDrag(const PointerEvent&) const {
  return IsHeard(onBeginDrag) || IsHeard(onDrag) || IsHeard(onEndDrag);
}

}  // namespace quorbit
