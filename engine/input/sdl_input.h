#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/input/pretend_phone.h"

union SDL_Event;

namespace quorbit {

// Posts to Input what SDL reports, and makes the desktop a phone: the mouse is a finger, or two with Shift; the wheel
// pinches; Escape is back; Space shakes; the arrow keys and F tilt. It must not outlive the window.
class SdlInput {
 public:
  SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  ~SdlInput();

  void Translate(const SDL_Event& event);
  // Once before each frame.
  void Update();

 private:
  void OpenSensors();
  void TranslateMouse(const SDL_Event& event);
  void TranslateTouch(const SDL_Event& event);
  void TranslateKey(const SDL_Event& event);
  void TranslateSensor(const SDL_Event& event);
  void PostMouse(TouchEvent::Step step);
  void FollowTextFocus();

  Vec2 mouse{0};
  int mouseFingers = 0;
  std::map<std::int64_t, int> touchFingers;
  int nextTouchFinger = 2;  // After the mouse's.
  std::set<int> keysHeld;
  std::set<int> keysStruck;  // Since the last frame, so that the shortest press still counts.
  PretendPhone phone;
  std::vector<std::int32_t> sensors;
  bool sensorsStarted = false;
  bool typing = false;
};

}  // namespace quorbit
