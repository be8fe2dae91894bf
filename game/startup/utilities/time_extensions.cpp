/*
 * Picks a random minute by drawing and rejecting: it measures the window, adds a random number of
 * minutes to the current time and keeps the first result whose hour is accepted. Arguments that
 * leave no hour or no minute are refused before the first draw.
 */
#include "game/startup/utilities/time_extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace quorbit {
namespace {

// Enough draws to find an accepted minute in any window that has one, short of a chance too small to matter.
constexpr int kMostDraws = 100'000;

}  // namespace

DateTime TimeExtensions::GenerateRandomRangeDateUsingHours(DateTime startDate, int dayInterval, int hourStartInterval,
                                                           int hourEndInterval) {
  constexpr int kLastHour = 23;
  // The bounds are clamped to -1 and 24, just outside the real hours. Strictly between them lie
  // difference - 1 hours, so 9 and 10 are refused, while 22 and 30 become 22 and 24 and leave hour
  // 23.
  if (std::min(hourEndInterval, kLastHour + 1) - std::max(hourStartInterval, -1) < 2) {
    throw Error("no hour lies strictly between {0} and {1}", hourStartInterval, hourEndInterval);
  }
  const double minutes = std::floor((startDate.AddDays(dayInterval) - startDate).TotalMinutes());
  // Zero or negative days end here, so the range below has at least one minute.
  if (minutes < 1) throw Error("no time lies within {0} days from now", dayInterval);
  // Converting a double beyond the range of int is undefined, so a huge window is cut to the
  // largest int first.
  const int span = static_cast<int>(std::min<double>(minutes, std::numeric_limits<int>::max()));
  // Read once, so that all draws count from the same moment.
  const DateTime now = The<Clock>().Now();
  Random& random = The<Random>();
  // The cap makes the search end with the error below, rather than run forever, when no draw is
  // accepted.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const DateTime candidate = now.AddMinutes(random.Range(0, span));
    if (candidate.Hour() > hourStartInterval && candidate.Hour() < hourEndInterval) return candidate;
  }
  throw Error("no time within {0} days from now falls between {1}:00 and {2}:00", dayInterval, hourStartInterval,
              hourEndInterval);
}

}  // namespace quorbit
