#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

namespace quorbit {

// Where a virtual clock starts. On one, time passes only as frames are stepped.
struct VirtualTime {
  DateTime utc = DateTime::From(2026, 3, 2, 9);
  TimeSpan zoneOffset;
};

// All the time there is: frame time, scaled and real, the wall clock and the time zone.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  // After a hitch, game time falls behind rather than jumping further than this.
  static constexpr double kLongestFrame = 1.0 / 3;
  // Allowed when a sum of frames is compared with a length: thirty steps of 1/60 s must make half a second, even one
  // that was written as a float.
  static constexpr double kTolerance = 1e-5;

  Clock();

  bool IsVirtual() const { return virtualTime.has_value(); }

  // Frame time stands still within a frame.
  std::int64_t Frame() const { return frame; }
  double Time() const { return time; }
  double RealTime() const { return realTime; }
  float DeltaTime() const { return static_cast<float>(delta); }
  float RealDeltaTime() const { return static_cast<float>(realDelta); }
  double PreciseDeltaTime() const { return delta; }
  double PreciseRealDeltaTime() const { return realDelta; }

  // How far the frame is from the last fixed step to the next.
  float FixedStepFraction() const { return static_cast<float>((time - fixedTime) / kFixedStep); }

  // Takes effect with the next frame.
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }

  // The time since the runtime was made, whatever happens to the wall clock. Safe on any thread, like the dates.
  TimeSpan Uptime() const;

  DateTime UtcNow() const;
  DateTime Now() const { return ToLocal(UtcNow()); }
  DateTime ToLocal(DateTime utc) const { return utc + ZoneOffset(utc); }
  DateTime ToUtc(DateTime local) const { return local - ZoneOffset(local - ZoneOffset(local)); }
  TimeSpan ZoneOffset(DateTime utc) const;

  // As when somebody sets the phone's clock.
  void ShiftWallClock(TimeSpan span) { wallShift += span.ticks; }

 private:
  friend class Runtime;

  void BeginFrame(double realSeconds);
  bool TakeFixedStep();

  const std::optional<VirtualTime> virtualTime;
  const TimeSpan steadyStart;
  std::atomic<std::int64_t> wallShift = 0;
  std::atomic<double> realTime = 0;
  std::int64_t frame = 0;
  double time = 0;
  double fixedTime = 0;
  double delta = 0;
  double realDelta = 0;
  float timeScale = 1;
};

}  // namespace quorbit
