/*
 * Builds the waits that tasks await, each a condition with its own countdown or a bare moment, and
 * two ready-made tasks on top of them.
 */
#include "engine/core/task.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace quorbit {
namespace {

Wait CountDown(double seconds, double (Clock::*step)() const) {
  // Each question takes off one frame's time: 0.5 seconds at 0.1 a frame end on the fifth, and the
  // tolerance absorbs the rounding remainder.
  return Wait(
      [&clock = The<Clock>(), step, seconds]() mutable { return (seconds -= (clock.*step)()) <= Clock::kTolerance; });
}

}  // namespace

Wait Wait::UnlessOver(std::function<bool()> isOver) {
  Wait wait(std::move(isOver));
  wait.askAtOnce = true;
  return wait;
}

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) {
  // Zero or a negative count ends at the first question, just like 1.
  return Wait([count]() mutable { return --count <= 0; });
}

Wait Seconds(double seconds) { return CountDown(seconds, &Clock::PreciseDeltaTime); }
Wait RealSeconds(double seconds) { return CountDown(seconds, &Clock::PreciseRealDeltaTime); }

Wait NextFixedStep() {
  return Wait([] { return true; }, Moment::FixedStep);
}

Wait EndOfFrame() {
  return Wait([] { return true; }, Moment::EndOfFrame);
}

Task CallAfter(Wait wait, std::function<void()> callback) {
  co_await wait;
  if (callback) callback();
}

Task CallRepeatedly(double delay, double period, std::function<void()> callback) {
  const Clock& clock = The<Clock>();
  // Due times add up from the start, so lateness does not accumulate: with a period of 0.5, a call
  // due at 11 that comes at 11.01 is followed by a wait of 0.49.
  for (double due = clock.Time() + delay;; due += period) {
    co_await Seconds(due - clock.Time());
    Guard("a repeating call", callback);
  }
}

}  // namespace quorbit
