/*
 * Stores bools and dates through the int and string values of the shared preferences. Dates pass
 * through ToBinary and decimal text on the way in, and through Parse and FromBinary on the way
 * back, where each step that can fail leads to the caller's default.
 */
#include "game/startup/utilities/preferences_ext.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "game/startup/date_binary.h"

namespace quorbit {
void PreferencesExt::SetBool(std::string_view key, bool value) { The<Preferences>().SetInt(key, value ? 1 : 0); }

bool PreferencesExt::GetBool(std::string_view key, bool defaultValue) {
  // The default travels as 1 or 0 too, so one comparison serves both cases. A stored 2 reads as
  // false.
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
  // Text can parse as a number and still encode no date. FromBinary reports that by throwing, and
  // the catch keeps it from the caller.
  try {
    return FromBinary(*binary);
  } catch (const std::exception& error) {
    LogError("{0}", std::string(error.what()));
    return defaultValue;
  }
}

// A stored date carries no kind, so it names a clock reading without tying it to a zone.
std::int64_t PreferencesExt::ToBinary(DateTime value) { return quorbit::ToBinary(value, DateKind::Unspecified); }

// The qualifier is needed: inside the struct the plain name finds this very method, which would
// call itself without end.
DateTime PreferencesExt::FromBinary(std::int64_t binary) { return quorbit::FromBinary(binary); }

}  // namespace quorbit
