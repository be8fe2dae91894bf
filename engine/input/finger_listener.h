#pragma once

#include "engine/input/fingers.h"

namespace quorbit {

// The base of components that hear, while they are live, the gestures that begin on their object or below it.
// Unlike a control it takes nothing away from the others.
class FingerListener : public Component {
 public:
  static void Describe(Type<FingerListener>& type);

  bool anywhere = false;  // Hear the whole screen, even what is drawn over the object.

 protected:
  virtual void HandleDown(Finger&) {}
  virtual void HandleUpdate(Finger&) {}
  virtual void HandleUp(Finger&) {}
  virtual void HandleMultiSwipe(Finger& /*last*/, Vec2 /*way*/, int /*count*/) {}
  virtual void HandlePinch(const Pinch&) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Hears(const Finger& finger) const { return IsLive() && (anywhere || finger.StartedOn(Owner())); }
};

// Offers fingers, taps, holds and pinches as signals.
class Gestures : public FingerListener {
 public:
  static void Describe(Type<Gestures>& type);

  float holdTime = Fingers::kHoldTime;
  Signal<Handle<Finger>> onFingerDown;
  Signal<Handle<Finger>> onFingerUpdate;
  Signal<Handle<Finger>> onFingerUp;
  Signal<Handle<Finger>> onFingerTap;
  Signal<Handle<Finger>> onDoubleTap;
  Signal<Handle<Finger>> onHold;
  Signal<float> onPinch;  // With the frame's factor.

 protected:
  void HandleDown(Finger& finger) override { onFingerDown.Raise(finger); }
  void HandleUpdate(Finger& finger) override;
  void HandleUp(Finger& finger) override;
  void HandlePinch(const Pinch& pinch) override { onPinch.Raise(pinch.factor); }
};

// Signals the swipes that go its way.
class SwipeDetector : public FingerListener {
 public:
  static void Describe(Type<SwipeDetector>& type);

  bool Accepts(Vec2 way) const;

  float requiredAngle = 0;  // As on a compass: 0 is up and 90 is right.
  float requiredArc = -1;   // Centred on that angle. When negative, any direction will do.
  Signal<Handle<Finger>> onSwipe;
  Signal<Vec2> onMultiSwipe;  // Two or more fingers together, with their mean way.

 protected:
  void HandleUp(Finger& finger) override;
  void HandleMultiSwipe(Finger& last, Vec2 way, int count) override;
};

// Is selected for as long as the first finger that landed on it stays down.
class Selectable : public FingerListener {
 public:
  static void Describe(Type<Selectable>& type);

  bool IsSelected() const { return static_cast<bool>(selectingFinger); }

  Signal<Handle<Finger>> onSelect;
  Signal<> onDeselect;

 protected:
  void HandleDown(Finger& finger) override;
  void HandleUp(Finger& finger) override;
  void OnDisable() override;

  Handle<Finger> selectingFinger;
};

// Lets a pinch scale its object.
class PinchScale : public FingerListener {
 public:
  static void Describe(Type<PinchScale>& type);

  float minScale = 0.3f;
  float maxScale = 3;
  Signal<float> onScale;  // With the new scale.

 protected:
  void HandlePinch(const Pinch& pinch) override;
};

}  // namespace quorbit
