#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/fingers.h"
#include "engine/motion/transition.h"
#include "game/flow/cells/base_cell_manager.h"

namespace quorbit {

// The compass letter of a swipe's way: 'N', 'E', 'S' or 'W' for the quarter within 45 degrees of up, right, down or
// left, the earlier of the two at a bound, and 'U' for no way at all.
char GetSwipeDirection(Vec2 way);

// Plays its transitions when a press and its release land on a menu button of the level, a few units apart. It
// watches the screen's first finger, so a press anywhere is tested against the level's colliders.
class MenuButtonClickListener : public Component {
 public:
  static void Describe(Type<MenuButtonClickListener>& type);

  // Whether the press now is over an object that carries a MenuButtonClickListener.
  bool OnFingerTap();
  void Click();
  void Reset() { isOverUI = false; }
  void SetClickTransitions(Handle<Transition> transitions) { clickTranstions = transitions; }

  Handle<Transition> clickTranstions;
  Vec2 touchPos{0};
  bool isOverUI = false;

 protected:
  void OnUpdate() override;

 private:
  // How far a finger may wander between press and release and still click.
  static constexpr float kClickSlop = 15;
};

// Plays the transitions of an object when several fingers swipe together. Bound to a swipe detector's onMultiSwipe.
class MultiSwipeListener : public Component {
 public:
  static void Describe(Type<MultiSwipeListener>& type);

  void OnMultiSwipe(Vec2 way);

  Handle<SceneObject> targetObject;
};

// Tells which of its areas a swipe began in, and which way it went: the compass letter as a text of one letter, then
// the area's index, once for every area the swipe began in. A level file wires it to a handler that takes both:
//   SwipeListener: {SwipeAreas: [Curtain], OnFingerSwipeEvent: root.OnFingerSwipe}
// While it exists, a finger may rest as long as a second and still tap or swipe; the gesture's usual limit comes back
// when it is destroyed.
class SwipeListener : public Component {
 public:
  static void Describe(Type<SwipeListener>& type);

  void OnFingerSwipe(Handle<Finger> finger);

  std::vector<Handle<SceneObject>> SwipeAreas;
  // The direction ("N", "E", "S", "W" or "U"), then the index of the area it began in.
  Signal<std::string, int> OnFingerSwipeEvent;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static constexpr float kSwipeTapThreshold = 1;

  std::vector<Handle<SceneObject>> SwipeAreaRects;
  Vec2 PositionAdjustment{0};
  Vec2 ScaleAdjustment{1};
  float previousTapThreshold = 0;
  bool thresholdChanged = false;
};

// Markers that level assets carry; they do nothing of their own.
class TapListener : public Component {};
class TouchListener : public Component {};

}  // namespace quorbit
