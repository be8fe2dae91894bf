#pragma once

#include "engine/core/date_time.h"

namespace quorbit {

// Random moments for schedules.
struct TimeExtensions {
  // A random local time within `dayInterval` days from now, to the minute, whose hour lies strictly between the two
  // hours: with 9 and 21 it falls between 10:00 and 20:59. `startDate` only fixes the length of the window. Throws an
  // Error when the window is empty or has no accepted hour in it.
  static DateTime GenerateRandomRangeDateUsingHours(DateTime startDate, int dayInterval, int hourStartInterval,
                                                    int hourEndInterval);
};

}  // namespace quorbit
