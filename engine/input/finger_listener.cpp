/*
 * Connects components to the shared Fingers events while they are enabled, and turns what they
 * hear into signals. FingerListener subscribes, filters by place and calls virtual Handle methods,
 * which the other classes override for taps, swipes, selection and pinch scaling. A subclass that
 * overrides OnEnable or OnDisable must call the base version, or its subscriptions go missing or
 * stay behind.
 */
#include "engine/input/finger_listener.h"

#include <cmath>

namespace quorbit {

void FingerListener::Describe(Type<FingerListener>& type) { type.Field("anywhere", &FingerListener::anywhere); }

void FingerListener::OnEnable() {
  Fingers& fingers = The<Fingers>();
  const auto listen = [this](Event<Finger&>& event, void (FingerListener::*handle)(Finger&)) {
    event.Subscribe(this, [this, handle](Finger& finger) {
      // Checked at each event, not on subscribing, so a change to `anywhere` takes effect at once.
      if (Hears(finger)) (this->*handle)(finger);
    });
  };
  listen(fingers.down, &FingerListener::HandleDown);
  listen(fingers.updated, &FingerListener::HandleUpdate);
  listen(fingers.up, &FingerListener::HandleUp);
  fingers.multiSwiped.Subscribe(this, [this](Finger& last, Vec2 way, int count) {
    if (Hears(last)) HandleMultiSwipe(last, way, count);
  });
  fingers.pinched.Subscribe(this, [this](const Pinch& pinch) {
    if (IsLive() && (anywhere || pinch.IsOn(Owner()))) HandlePinch(pinch);
  });
}

void FingerListener::OnDisable() {
  Fingers& fingers = The<Fingers>();
  // Must name every event that OnEnable subscribes to, or a disabled listener would go on being
  // called.
  for (EventBase* event : std::initializer_list<EventBase*>{&fingers.down, &fingers.updated, &fingers.up,
                                                            &fingers.multiSwiped, &fingers.pinched}) {
    event->UnsubscribeAll(this);
  }
}

void Gestures::Describe(Type<Gestures>& type) {
  type.Base<FingerListener>()
      .Field("holdTime", &Gestures::holdTime)
      .Field("onFingerDown", &Gestures::onFingerDown)
      .Field("onFingerUpdate", &Gestures::onFingerUpdate)
      .Field("onFingerUp", &Gestures::onFingerUp)
      .Field("onFingerTap", &Gestures::onFingerTap)
      .Field("onDoubleTap", &Gestures::onDoubleTap, Shorthand{})
      .Field("onHold", &Gestures::onHold, Shorthand{})
      .Field("onPinch", &Gestures::onPinch, Shorthand{});
}

void Gestures::HandleUpdate(Finger& finger) {
  onFingerUpdate.Raise(finger);
  if (finger.HasJustHeld(holdTime)) onHold.Raise(finger);
}

void Gestures::HandleUp(Finger& finger) {
  onFingerUp.Raise(finger);
  // One release can raise all three signals, in this order, so a double tap may also reach
  // onFingerTap.
  if (finger.tapCount > 0) onFingerTap.Raise(finger);
  if (finger.IsDoubleTap()) onDoubleTap.Raise(finger);
}

void SwipeDetector::Describe(Type<SwipeDetector>& type) {
  type.Base<FingerListener>()
      .Field("requiredAngle", &SwipeDetector::requiredAngle)
      .Field("requiredArc", &SwipeDetector::requiredArc)
      .Field("onSwipe", &SwipeDetector::onSwipe, Shorthand{})
      .Field("onMultiSwipe", &SwipeDetector::onMultiSwipe, Shorthand{});
}

bool SwipeDetector::Accepts(Vec2 way) const {
  if (requiredArc < 0) return true;
  // Angles run clockwise from straight up, because x comes first in atan2. The remainder takes the
  // short way round: 350 required and 10 swiped differ by 340, which becomes -20.
  const float off = std::remainder(requiredAngle - std::atan2(way.x, way.y) / kRadiansPerDegree, 360.0f);
  // Half open, so neighbouring arcs do not both accept a swipe on their border. With arcs of 90
  // around 0 and 90, a swipe at 45 belongs to the first only.
  return off >= -requiredArc / 2 && off < requiredArc / 2;
}

void SwipeDetector::HandleUp(Finger& finger) {
  if (finger.swipe && Accepts(finger.SwipeDelta())) onSwipe.Raise(finger);
}

void SwipeDetector::HandleMultiSwipe(Finger&, Vec2 way, int) {
  if (Accepts(way)) onMultiSwipe.Raise(way);
}

void Selectable::Describe(Type<Selectable>& type) {
  type.Base<FingerListener>().Field("onSelect", &Selectable::onSelect).Field("onDeselect", &Selectable::onDeselect);
}

void Selectable::HandleDown(Finger& finger) {
  if (IsSelected()) return;
  // Stored before the signal, so handlers already see the object as selected. Further fingers are
  // ignored until this one lifts.
  selectingFinger = finger;
  onSelect.Raise(finger);
}

void Selectable::HandleUp(Finger& finger) {
  if (selectingFinger.Get() != &finger) return;
  selectingFinger = nullptr;
  onDeselect.Raise();
}

void Selectable::OnDisable() {
  FingerListener::OnDisable();
  // Drops the selection silently, without onDeselect.
  selectingFinger = nullptr;
}

void PinchScale::Describe(Type<PinchScale>& type) {
  type.Base<FingerListener>()
      .Field("minScale", &PinchScale::minScale)
      .Field("maxScale", &PinchScale::maxScale)
      .Field("onScale", &PinchScale::onScale);
}

void PinchScale::HandlePinch(const Pinch& pinch) {
  Vec2& scale = Owner().scale;
  const float before = std::abs(scale.y);
  const float after = glm::clamp(before * pinch.factor, minScale, maxScale);
  // A zero height cannot be scaled by a ratio, and at a limit nothing changes, so neither raises
  // onScale.
  if (before == 0 || after == before) return;
  // Both axes change by the same ratio, so proportions and mirroring survive: (-2, 1) pinched by
  // 1.5 becomes (-3, 1.5) if the limits allow it.
  scale = scale / before * after;
  onScale.Raise(after);
}

}  // namespace quorbit
