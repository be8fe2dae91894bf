/*
 * Measures a peer's allowed time on the runtime's clock, and the real waiting time on the steady
 * clock when the former is virtual.
 */
#include "engine/net/deadline.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace quorbit {

Deadline::Deadline(double seconds) : end(The<Clock>().Uptime().TotalSeconds() + seconds) {}

bool Deadline::HasPassed() const { return The<Clock>().Uptime().TotalSeconds() >= end; }

std::chrono::milliseconds Deadline::Grace() {
  if (!The<Clock>().IsVirtual()) return {};
  const auto now = std::chrono::steady_clock::now();
  if (!std::exchange(graceBegan, true)) graceEnd = now + kVirtualGrace;
  // Rounded up, as a remainder below a millisecond would otherwise count as none.
  return std::chrono::ceil<std::chrono::milliseconds>(std::max(graceEnd, now) - now);
}

}  // namespace quorbit
