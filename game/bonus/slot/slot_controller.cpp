/*
 * Turns one reel by moving two strips. StartSlot works out the offsets and starts Scroll, which
 * runs to a whole number of strip heights and hands over to Settle, which eases on to the stop and
 * frees the reel for the next spin. Both place the strips through ScrollSlots.
 */
#include "game/bonus/slot/slot_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "game/startup/settings.h"

namespace quorbit {

void SlotController::Describe(Type<SlotController>& type) {
  type.Field("_slotA", &SlotController::_slotA)
      .Field("_slotB", &SlotController::_slotB)
      .Field("StopPointCount", &SlotController::StopPointCount)
      .Field("_stopDuration", &SlotController::_stopDuration)
      .Field("_stopSound", &SlotController::_stopSound);
}

float SlotController::StripHeight() const { return _slotA ? _slotA->LocalRect().Size().y : 0; }

void SlotController::StartSlot(int turnCount, float duration, int stopTarget) {
  if (_isSpinning) return;
  _isSpinning = true;
  const float h = StripHeight();
  _slotHeight = h;
  _targetOffset = h * static_cast<float>(turnCount);
  // With a strip 300 high, 3 stops, 15 turns and stop 1, the scroll ends at 4500 and the settle
  // adds 100 * 2 = 200; ScrollSlots(4700) then puts strip A at -200 and strip B at 100.
  _stopPointOffset = h / static_cast<float>(StopPointCount) * static_cast<float>(stopTarget + 1);
  _stopTarget = stopTarget + 1;
  StartTask(Scroll(duration));
}

void SlotController::ScrollSlots(float offset) {
  const float h = _slotHeight > 0 ? _slotHeight : StripHeight();
  if (h <= 0 || !_slotA || !_slotB) return;
  // std::fmod keeps the sign of the dividend, so strip A stays within (-h, 0] for a growing offset.
  _slotA->position.y = std::fmod(-offset, h);
  _slotB->position.y = std::fmod(h + _slotA->position.y, 2 * h);
}

Task SlotController::Scroll(float duration) {
  const bool aNearer = std::abs(_slotA->position.y) <= std::abs(_slotB->position.y);
  const float start = (aNearer ? _slotA : _slotB)->position.y;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += The<Clock>().DeltaTime();
    // The clamp makes the last step land exactly on _targetOffset, where Settle takes over.
    const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 0.0f;
    ScrollSlots(start + t * (_targetOffset - start));
    co_await NextFrame();
  }
  co_await StartTask(Settle());
}

Task SlotController::Settle() {
  float elapsed = 0;
  for (;;) {
    elapsed += The<Clock>().DeltaTime();
    const float t = _stopDuration > 0 ? std::clamp(elapsed / _stopDuration, 0.0f, 1.0f) : 1.0f;
    ScrollSlots(_targetOffset + EaseOutQuad(t) * _stopPointOffset);
    // Checked after the strips are placed, so the last pass has put them at t = 1, even with a
    // _stopDuration of 0.
    if (elapsed >= _stopDuration) break;
    co_await NextFrame();
  }
  _isSpinning = false;
  if (_stopSound && Settings::SoundFX()) _stopSound->Play();
}

}  // namespace quorbit
