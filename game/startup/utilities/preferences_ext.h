#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/date_time.h"

namespace quorbit {

// Values of the preferences that the store has no kind for: a bool as the int 1 or 0, a date as the decimal text of
// its binary form (its ticks, with the date's kind in the two top bits).
struct PreferencesExt {
  static void SetBool(std::string_view key, bool value);
  // True only for a stored 1.
  static bool GetBool(std::string_view key, bool defaultValue);

  static void SetDate(std::string_view key, DateTime value);
  // Never fails: a missing key, text that is no number and a number that is no date all give the default, and the
  // last is also logged as an error.
  static DateTime GetDate(std::string_view key, DateTime defaultValue);

  // The binary form of a date, which this store writes with no kind. Decoding takes a local date back into the
  // current zone, and throws an Error for a number that is no date.
  static std::int64_t ToBinary(DateTime value);
  static DateTime FromBinary(std::int64_t binary);
};

}  // namespace quorbit
