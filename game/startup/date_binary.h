#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace quorbit {

// The 64-bit form in which stored dates are kept: the low 62 bits count ticks, the top two say what kind of time
// it is. A local time is kept as the ticks of the same instant in UTC with the top bit set, so that it reads back as
// the same instant wherever the clock's time zone has moved to.
enum class DateKind { Unspecified, Utc, Local };

std::int64_t ToBinary(DateTime date, DateKind kind);
// A local time comes back in the clock's present time zone. Throws for ticks outside the calendar.
DateTime FromBinary(std::int64_t binary);

}  // namespace quorbit
