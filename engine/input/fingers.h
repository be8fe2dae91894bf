#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// One touch, from the frame in which it lands to the one in which it lifts. Handles to it are empty after that.
class Finger : public Object {
 public:
  Vec2 Delta() const { return position - lastPosition; }
  Vec2 SwipeDelta() const { return position - startPosition; }
  // Whether it has just completed that long a rest where it landed.
  bool HasJustHeld(float seconds) const { return !strayed && lastAge < seconds && age >= seconds; }
  bool StartedOn(const SceneObject& object) const { return pressed && pressed->IsWithin(object); }
  bool IsDoubleTap() const { return tapCount > 0 && tapCount % 2 == 0; }

  int index = 0;
  Vec2 startPosition{0};
  Vec2 lastPosition{0};  // In the frame before.
  Vec2 position{0};
  float age = 0;  // In real seconds.
  float lastAge = 0;
  Handle<SceneObject> pressed;  // What it landed on, if anything.
  bool down = true;             // It landed in this frame.
  bool up = false;              // It lifted in this frame.
  bool strayed = false;         // It has been too far from its start for a tap.
  // Known from the moment it lifts.
  bool swipe = false;
  int tapCount = 0;  // 1 for a tap, 2 for the second of a double tap, and so on.
};

// One frame's worth of a pinch.
struct Pinch {
  bool IsOn(const SceneObject& object) const;

  float factor = 1;  // Above 1 when the fingers spread.
  Vec2 center{0};
  std::vector<Handle<SceneObject>> touched;  // What was under and between the fingers when they landed.
};

// The fingers on the screen and the gestures they make, wherever that is: The<Fingers>(). For gestures on one
// object, see finger_listener.h.
class Fingers {
 public:
  static constexpr float kSwipeDistance = 100;
  static constexpr float kHoldTime = 0.6f;
  static constexpr float kDoubleTapGap = 0.35f;

  // Oldest first, including those that lifted in this frame.
  std::vector<Finger*> All() const;
  // The oldest, which is what a mouse is.
  Finger* Primary() const { return fingers.empty() ? nullptr : fingers.front().get(); }

  // The longest that a tap or a swipe may take, in real seconds.
  float tapThreshold = 0.35f;

  Event<Finger&> down;
  Event<Finger&> updated;  // In every frame for each finger that is on the screen.
  Event<Finger&> up;
  Event<Finger&> tapped;  // After `up`, like the next three.
  Event<Finger&> doubleTapped;
  Event<Finger&> swiped;
  Event<Finger&, Vec2, int> multiSwiped;  // The last to lift, their mean way, and how many they were.
  Event<Finger&> held;
  Event<const Pinch&> pinched;

 private:
  friend class Input;

  struct Tap {
    Vec2 position;
    double time;
    int count;
  };

  void BeginFrame();
  void Apply(const TouchEvent& event);
  void Apply(const PinchEvent& event);
  void EndFrame();
  bool HasChanged(int index) const;

  std::vector<Finger*> Touching() const;
  Finger* Find(int index) const;
  void Land(const TouchEvent& event);
  void Lift(Finger& finger, bool cancelled);
  int CountTap(const Finger& finger);
  void DetectMultiSwipe(Finger& last);
  void DetectPinch();

  std::vector<std::unique_ptr<Finger>> fingers;
  std::optional<Tap> lastTap;
  // Since the screen was last untouched.
  std::vector<Vec2> swipes;
  std::vector<Handle<SceneObject>> touched;
  bool several = false;
};

}  // namespace quorbit
