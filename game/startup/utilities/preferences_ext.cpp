#include "game/startup/utilities/preferences_ext.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"

namespace quorbit {
namespace {

constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000;
// A local date is written as its universal time, which near the year 1 may wrap below zero to just under this.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;

}  // namespace

void PreferencesExt::SetBool(std::string_view key, bool value) { The<Preferences>().SetInt(key, value ? 1 : 0); }

bool PreferencesExt::GetBool(std::string_view key, bool defaultValue) {
  return The<Preferences>().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PreferencesExt::SetDate(std::string_view key, DateTime value) {
  The<Preferences>().SetString(key, ToText(ToBinary(value)));
}

DateTime PreferencesExt::GetDate(std::string_view key, DateTime defaultValue) {
  const Preferences& preferences = The<Preferences>();
  if (!preferences.HasKey(key)) return defaultValue;
  const std::optional<std::int64_t> binary = Parse<std::int64_t>(preferences.GetString(key));
  if (!binary) return defaultValue;
  try {
    return FromBinary(*binary);
  } catch (const std::exception& error) {
    LogError("{0}", std::string(error.what()));
    return defaultValue;
  }
}

DateTime PreferencesExt::FromBinary(std::int64_t binary) {
  const auto bits = static_cast<std::uint64_t>(binary);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (bits & kLocalFlag) {
    if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
    if (ticks < 0 || ticks > DateTime::kMaxTicks) throw Error("{0} is no date", binary);
    return The<Clock>().ToLocal(DateTime{ticks});
  }
  if (ticks > DateTime::kMaxTicks) throw Error("{0} is no date", binary);
  return DateTime{ticks};
}

}  // namespace quorbit
