/*
 * Packs a date and its kind into one signed 64-bit number and reads it back. Only local times pass
 * through the clock, to UTC when packed and to local time when read; the others keep their ticks.
 */
#include "game/startup/date_binary.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/runtime.h"

namespace quorbit {
namespace {

constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000;
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000;
// A local time within a day of the year 1 may fall before it in UTC; it then wraps below this ceiling.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;

}  // namespace

std::int64_t ToBinary(DateTime date, DateKind kind) {
  switch (kind) {
    case DateKind::Local: {
      std::int64_t utc = The<Clock>().ToUtc(date).ticks;
      if (utc < 0) utc += kTicksCeiling;
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalFlag);
    }
    // Five ticks become 0x4000000000000005.
    case DateKind::Utc: return static_cast<std::int64_t>(static_cast<std::uint64_t>(date.ticks) | kUtcFlag);
    case DateKind::Unspecified: break;
  }
  return date.ticks;
}

DateTime FromBinary(std::int64_t binary) {
  // Unsigned, since a stored local time has the sign bit set and is negative.
  const auto bits = static_cast<std::uint64_t>(binary);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  // Only this flag is tested: UTC and unspecified dates both return their bare ticks, and the
  // caller is not told which it was.
  if (bits & kLocalFlag) {
    if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
    if (ticks < 0 || ticks > DateTime::kMaxTicks) throw Error("{0} is no date", binary);
    return The<Clock>().ToLocal(DateTime{ticks});
  }
  if (ticks > DateTime::kMaxTicks) throw Error("{0} is no date", binary);
  return DateTime{ticks};
}

}  // namespace quorbit
