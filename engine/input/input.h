#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/input/input_event.h"

namespace quorbit {

// The one way in for whatever the player does. The window or the test driver posts events, and the next frame begins
// by handing them to Fingers, MotionSensors and the text field in use.
class Input {
 public:
  Input();

  void Post(InputEvent event) { queue.push_back(std::move(event)); }

  bool WasBackPressed() const { return backPressedNow; }  // In this frame.
  bool IsBackHeld() const { return backHeld; }

  Event<> backPressed;

 private:
  void Consume();
  void Apply(const KeyEvent& event);

  std::deque<InputEvent> queue;
  bool backHeld = false;
  bool backPressedNow = false;
};

}  // namespace quorbit
