/*
 * Follows each finger from press to release and calls the handlers that took it. Press handlers
 * are chosen when the finger comes down, drag handlers once it has moved past the threshold, and
 * both stay with the touch until it ends. Handlers are held as handles and checked before each
 * call, since one call may destroy or disable what comes next.
 */
#include "engine/ui/pointer_router.h"

#include "engine/render/hit_test.h"

namespace quorbit {
namespace {

using Handlers = std::vector<Handle<Component>>;

template <class Interface>
Handlers FindHandlers(SceneObject* object, bool (Interface::*takes)(const PointerEvent&) const,
                      const PointerEvent& event) {
  Handlers found;
  for (; object && found.empty(); object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const auto* handler = dynamic_cast<const Interface*>(component.get());
      if (handler && component->IsLive() && (handler->*takes)(event)) found.push_back(component.get());
    }
  }
  return found;
}

template <class Interface>
void Tell(const Handlers& handlers, void (Interface::*call)(const PointerEvent&), const PointerEvent& event) {
  for (const Handle<Component>& handler : handlers) {
    if (!handler || !handler->IsLive() || handler->Owner().IsDoomed()) continue;
    Guard("a touch handler", [&] { (dynamic_cast<Interface&>(*handler).*call)(event); });
  }
}

// The handlers of a list share one object, so the first that still exists names it. Null means
// that none is left.
const SceneObject* OwnerOf(const Handlers& handlers) {
  for (const Handle<Component>& handler : handlers) {
    if (handler) return &handler->Owner();
  }
  return nullptr;
}

}  // namespace

SceneObject* ObjectAt(Vec2 point) {
  const auto graphics = GraphicsAt(point);
  return graphics.empty() ? nullptr : &graphics.front()->Owner();
}

void PointerRouter::Press(int finger, Vec2 position) {
  SceneObject* object = ObjectAt(position);
  const PointerEvent event{finger, position, position, Vec2(0), object};
  const Touch& touch = touches[finger] = {event, FindHandlers(object, &IPressHandler::TakesPress, event)};
  pressed.Raise(event);
  Tell(touch.pressHandlers, &IPressHandler::OnPointerDown, event);
  Tell(FindHandlers(object, &IDragHandler::TakesDrag, event), &IDragHandler::OnDragPossible, event);
}

void PointerRouter::Move(int finger, Vec2 position) {
  const auto found = touches.find(finger);
  if (found == touches.end()) return;
  Touch& touch = found->second;
  PointerEvent& event = touch.event;
  // Until the drag starts, the delta counts from the press, so the first drag call makes up for
  // the threshold. Positions 10, 30 and 35 away in a line give no drag, then 30, then 5.
  event.delta = position - (touch.travelled ? event.position : event.pressPosition);
  event.position = position;
  if (!touch.travelled && glm::length(event.delta) >= kDragThreshold) BeginDrag(touch);
  Tell(touch.dragHandlers, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(int finger) { End(finger, true); }

void PointerRouter::Cancel(int finger) { End(finger, false); }

void PointerRouter::BeginDrag(Touch& touch) {
  touch.travelled = true;
  touch.dragHandlers = FindHandlers(touch.event.pressed.Get(), &IDragHandler::TakesDrag, touch.event);
  if (touch.dragHandlers.empty()) return;
  // When another object takes the drag, the press ends here. The list is emptied so that End sends
  // no second OnPointerUp and no click.
  if (OwnerOf(touch.dragHandlers) != OwnerOf(touch.pressHandlers)) {
    Tell(std::exchange(touch.pressHandlers, {}), &IPressHandler::OnPointerUp, touch.event);
  }
  Tell(touch.dragHandlers, &IDragHandler::OnBeginDrag, touch.event);
}

void PointerRouter::End(int finger, bool mayClick) {
  // Taken out of the map before any handler runs, so a handler that ends the same finger again
  // finds nothing.
  const auto ended = touches.extract(finger);
  if (!ended) return;
  const Touch& touch = ended.mapped();
  // Judged before OnPointerUp, which may move the very graphic that the finger is on.
  const SceneObject* owner = OwnerOf(touch.pressHandlers);
  // A finger that went past the threshold can still click, as long as nothing took the drag and it
  // ends over the pressed object.
  const SceneObject* under = mayClick && owner && touch.dragHandlers.empty() ? ObjectAt(touch.event.position) : nullptr;
  const bool clicks = under && under->IsWithin(*owner);

  Tell(touch.pressHandlers, &IPressHandler::OnPointerUp, touch.event);
  if (clicks) Tell(touch.pressHandlers, &IPressHandler::OnPointerClick, touch.event);
  Tell(touch.dragHandlers, &IDragHandler::OnEndDrag, touch.event);
}

}  // namespace quorbit
