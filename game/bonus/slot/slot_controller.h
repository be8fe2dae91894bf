#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// One reel of the slot machine. Two strips, each a whole copy of the reel's symbols, stand one above the other and
// make an endless band that moves down as the scrolled offset grows. A spin scrolls whole strip lengths at an even
// speed, then eases on to the stop asked for: stop k leaves strip A at -(k + 1) strip heights / StopPointCount, so the
// window, which looks at the top symbol of strip A at rest, shows symbol k.
class SlotController : public Component {
 public:
  static void Describe(Type<SlotController>& type);

  // Ignored while the reel turns.
  void StartSlot(int turnCount, float duration, int stopTarget);
  // Places both strips for a scrolled offset; each keeps its x.
  void ScrollSlots(float offset);
  static float EaseOutQuad(float t) { return (2 - t) * t; }

  bool IsSpinning() const { return _isSpinning; }

  Handle<SceneObject> _slotA;
  Handle<SceneObject> _slotB;
  static constexpr int kDefaultStopPointCount = 3;

  int StopPointCount = kDefaultStopPointCount;
  float _stopDuration = 0.3f;
  // Heard as the reel settles on its stop. May be left out.
  Handle<AudioSource> _stopSound;

 private:
  float StripHeight() const;
  Task Scroll(float duration);
  Task Settle();

  float _slotHeight = 0;
  float _targetOffset = 0;
  float _stopPointOffset = 0;
  int _stopTarget = 0;
  bool _isSpinning = false;
};

}  // namespace quorbit
