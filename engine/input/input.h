#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace quorbit {

// The one way in for whatever the player does. The window or the test driver posts events, and the next frame begins
// by handing them to Fingers, MotionSensors and the text field in use.
class Input {
 public:
  Input();

  void Post(InputEvent event) { queue.push_back(std::move(event)); }

  bool WasBackPressed() const { return backPressedNow; }  // In this frame.
  bool IsBackHeld() const { return backHeld; }

  // For what a phone would show over the game, such as an ad. While `owner` lives, the back key goes to `onBack`, if
  // there is one, and the game hears nothing of it. The latest capture comes first.
  void CaptureBack(Component& owner, std::function<void()> onBack = {});

  Event<> backPressed;

 private:
  struct BackCapture {
    Handle<Component> owner;
    std::function<void()> onBack;
  };

  void Consume();
  void Apply(const KeyEvent& event);
  void PressBack();

  std::deque<InputEvent> queue;
  std::vector<BackCapture> backCaptures;
  bool backHeld = false;
  bool backPressedNow = false;
};

}  // namespace quorbit
