#include "game/startup/transitions/pulse_scale.h"

#include "engine/core/clock.h"

namespace quorbit {

void PulseScale::OnStart() {
  startScale = Owner().scale;
  StartTaskWhileActive(Pulse());
}

Task PulseScale::Pulse() {
  for (bool growing = true;; growing = !growing) co_await Half(growing ? max : min);
}

Task PulseScale::Half(float factor) {
  double elapsed = 0;
  while (true) {
    elapsed += The<Clock>().PreciseDeltaTime();
    // A period of no length would take the scale to infinity: it goes the whole way at once instead.
    const double progress = period > 0 ? elapsed / period : 1;
    Owner().scale = startScale * (1 + (factor - 1) * static_cast<float>(progress));
    co_await NextFrame();
    if (progress >= 1 - Clock::kTolerance) break;
  }
  Owner().scale = startScale * factor;
}

}  // namespace quorbit
