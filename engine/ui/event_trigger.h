#pragma once

#include "engine/ui/pointer.h"

namespace quorbit {

// Offers the touches on an object as signals. It takes only the kind that somebody listens to, so that one wired
// for presses does not keep a list around it from scrolling.
class EventTrigger : public Component, public IPressHandler, public IDragHandler {
 public:
  static void Describe(Type<EventTrigger>& type);

  bool TakesPress(const PointerEvent&) const override;
  void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event.position); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event.position); }
  void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event.position); }

  bool TakesDrag(const PointerEvent&) const override;
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event.position); }
  void OnDrag(const PointerEvent& event) override { onDrag.Raise(event.position); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event.position); }

  // Each carries the finger's place on the screen.
  Signal<Vec2> onPointerDown;
  Signal<Vec2> onPointerUp;
  Signal<Vec2> onPointerClick;
  Signal<Vec2> onBeginDrag;
  Signal<Vec2> onDrag;
  Signal<Vec2> onEndDrag;
};

}  // namespace quorbit
