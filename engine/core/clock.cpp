/*
 * Keeps frame time and wall time for the runtime. BeginFrame advances the frame times once a
 * frame, and TakeFixedStep then lets the fixed time catch up with them. Uptime and UtcNow read the
 * system's clocks, or on a virtual clock the sum of the frames, so there they stand still between
 * frames.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/runtime.h"

namespace quorbit {
namespace {

template <class SystemClock>
TimeSpan SinceEpoch() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  return {std::chrono::duration_cast<Ticks>(SystemClock::now().time_since_epoch()).count()};
}

}  // namespace

Clock::Clock()
    : virtualTime(Runtime::Current().Options().virtualTime), steadyStart(SinceEpoch<std::chrono::steady_clock>()) {}

TimeSpan Clock::Uptime() const {
  return IsVirtual() ? TimeSpan::FromSeconds(realTime) : SinceEpoch<std::chrono::steady_clock>() - steadyStart;
}

DateTime Clock::UtcNow() const {
  const DateTime now = IsVirtual() ? virtualTime->utc + Uptime()
                                   : DateTime{DateTime::kUnixEpochTicks} + SinceEpoch<std::chrono::system_clock>();
  return now + TimeSpan{wallShift};
}

TimeSpan Clock::ZoneOffset(DateTime utc) const {
  if (IsVirtual()) return virtualTime->zoneOffset;
  // The offset is asked for the given date, not for today, since summer time can make them differ.
  const auto seconds = static_cast<std::time_t>(utc.UnixSeconds());
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

void Clock::BeginFrame(double realSeconds) {
  ++frame;
  realDelta = realSeconds;
  realTime += realSeconds;
  // A hitch of 2 s adds 2 s to the real time but a third of a second, times the scale, to the
  // game's.
  delta = std::min(realSeconds, kLongestFrame) * timeScale;
  time += delta;
}

bool Clock::TakeFixedStep() {
  // One call takes at most one step, so it has to be repeated until it returns false. From zero, a
  // frame of 0.05 s gives two steps and leaves 0.01 s for later frames.
  if (fixedTime + kFixedStep > time) return false;
  fixedTime += kFixedStep;
  return true;
}

}  // namespace quorbit
