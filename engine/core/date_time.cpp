/*
 * Turns tick counts into calendar dates and text, and back. Parsing splits the text, range-checks
 * its parts through the Try helpers and answers nullopt for what it cannot accept, while building
 * or adding out of range throws. Both ToText methods share WriteParts, which handles hours down to
 * fractions itself and asks a callback for the letters that differ between a span and a date. The
 * std::chrono calendar does the leap-year work, so ticks are shifted between year 1 and the Unix
 * epoch on the way in and out.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>

#include "engine/core/error.h"

namespace quorbit {
namespace {

constexpr std::int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr int kFractionDigits = 7;

// The division drops the time of day, and the subtraction moves day 0 from year 1 to 1970: day
// 719,162 becomes chrono's day 0, 1 January 1970.
std::chrono::year_month_day CalendarDay(DateTime date) {
  return std::chrono::sys_days(std::chrono::days(date.ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

// The hour 24 and the second 60 are refused. The seconds of a day, at most 86,399, fit an int
// before the 64-bit factor widens them.
std::optional<TimeSpan> TryTimeOfDay(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return TimeSpan{((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> TryDate(int year, int month, int day) {
  // The ranges are checked first because chrono's month and day need not keep a number above 255.
  // What passes here may still be no date, such as 30 February, which ok() catches below.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const auto date = std::chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return DateTime{(std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay) * TimeSpan::kTicksPerDay};
}

// -1, which no part of a date may be, for anything but digits.
int Digits(std::string_view text) { return text.starts_with('-') ? -1 : Parse<int>(text).value_or(-1); }

// Takes hh:mm:ss with an optional fraction. Without a dot, the fraction starts out empty and
// becomes zero ticks.
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
  const auto whole = text.substr(0, text.find('.'));
  std::string fraction(text.substr(std::min(whole.size() + 1, text.size())));
  // Seven digits count ticks directly: ".5" becomes 5000000, half a second. Digits past the
  // seventh are cut off, not rounded.
  fraction.resize(kFractionDigits, '0');
  const auto parts = Split(whole, ':');
  if (parts.size() != 3 || Digits(fraction) < 0) return std::nullopt;
  const auto time = TryTimeOfDay(Digits(parts[0]), Digits(parts[1]), Digits(parts[2]));
  return time ? std::optional(*time + TimeSpan{Digits(fraction)}) : std::nullopt;
}

// Replaces each run of a letter that `partOf` knows by that part, padded to the run's length.
template <class PartOf>
std::string WriteParts(std::string_view style, TimeSpan time, PartOf partOf) {
  std::string text;
  while (!style.empty()) {
    const char letter = style.front();
    const auto run = std::min(style.find_first_not_of(letter), style.size());
    const std::string padding(run, '0');
    if (letter == 'f') {
      // The fraction is cut, not rounded: for 1,234,567 ticks "fff" writes 123. The division needs
      // a time that is not negative, which TimeSpan::ToText sees to by writing the sign itself.
      text += ToText(time.ticks % TimeSpan::kTicksPerSecond, "D7").substr(0, run);
    } else if (letter == 'h' || letter == 'H') {
      // The padding serves as a number style that asks for at least that many digits, so 9 under
      // "HH" becomes 09, and a longer number is written whole.
      text += ToText(time.Hours(), padding);
    } else if (letter == 'm' || letter == 's') {
      text += ToText(letter == 'm' ? time.Minutes() : time.Seconds(), padding);
    } else if (const std::optional<int> part = partOf(letter, run)) {
      text += ToText(*part, padding);
    } else if (letter != '\\') {
      // Other characters are copied as they stand. A backslash is dropped, so "mm\:ss" writes the
      // same as "mm:ss".
      text += style.substr(0, run);
    }
    style.remove_prefix(run);
  }
  return text;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
  // Written as a negated comparison so that NaN, which fails every comparison, throws too.
  if (!(std::abs(count) * ticksPerUnit <= static_cast<double>(DateTime::kMaxTicks))) {
    throw Error("{0} is too long a time", count);
  }
  // Whole units are multiplied as integers: a double cannot hold every tick of a long span.
  const double whole = std::trunc(count);
  // For 1.5 seconds this adds 10,000,000 ticks for the whole second and 5,000,000 for the rounded
  // rest.
  return {static_cast<std::int64_t>(whole) * ticksPerUnit + std::llround((count - whole) * ticksPerUnit)};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  int days = 0;
  // A dot before the first colon ends the days, as in "1.02:03:04"; in "02:03:04.5" it comes later
  // and starts the fraction.
  if (const auto dot = text.find('.'); dot < text.find(':')) {
    days = Digits(text.substr(0, dot));
    text.remove_prefix(dot + 1);
  }
  const auto time = ParseTimeOfDay(text);
  // Digits gives -1 for malformed days, and the upper bound keeps FromDays below from throwing on
  // mere input.
  if (!time || days < 0 || days > DateTime::kMaxTicks / kTicksPerDay) return std::nullopt;
  const TimeSpan length = FromDays(days) + *time;
  return negative ? -length : length;
}

std::string TimeSpan::ToText(std::string_view style) const {
  if (ticks < 0) return "-" + (-*this).ToText(style);
  if (style.empty()) {
    // Builds the default style and calls again with it, which ends there since that style is never
    // empty. A day and two hours give "d.hh:mm:ss", hence 1.02:00:00.
    return ToText(Format("{0}hh:mm:ss{1}", Days() ? "d." : "", ticks % kTicksPerSecond ? ".fffffff" : ""));
  }
  return WriteParts(style, *this,
                    [&](char letter, auto) { return letter == 'd' ? std::optional(Days()) : std::nullopt; });
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  const auto date = TryDate(year, month, day);
  const auto time = TryTimeOfDay(hour, minute, second);
  if (!date || !time) throw Error("{0}-{1}-{2} {3}:{4}:{5} is not a date", year, month, day, hour, minute, second);
  return *date + *time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  if (text.ends_with('Z')) text.remove_suffix(1);
  const auto day = text.substr(0, text.find_first_of("T "));
  // A slash means month, day, year; otherwise the order is year, month, day.
  const bool monthFirst = day.find('/') != std::string_view::npos;
  const auto parts = Split(day, monthFirst ? '/' : '-');
  if (parts.size() != 3) return std::nullopt;
  const auto date = monthFirst ? TryDate(Digits(parts[2]), Digits(parts[0]), Digits(parts[1]))
                               : TryDate(Digits(parts[0]), Digits(parts[1]), Digits(parts[2]));
  // A date alone means midnight. Otherwise the one separator character is skipped, and the rest
  // must be a full time.
  const auto time = day.size() == text.size() ? TimeSpan{} : ParseTimeOfDay(text.substr(day.size() + 1));
  return date && time ? std::optional(*date + *time) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }

std::string DateTime::ToText(std::string_view style) const {
  if (style.empty() || style == "G") style = "MM/dd/yyyy HH:mm:ss";
  if (style == "o") style = "yyyy-MM-ddTHH:mm:ss.fffffff";
  return WriteParts(style, TimeOfDay(), [&](char letter, std::size_t run) -> std::optional<int> {
    // For 2005 "yy" gives 05 and "yyyy" gives 2005. Letters the callback does not know, such as
    // the T in style "o", come out as plain text.
    if (letter == 'y') return run <= 2 ? Year() % 100 : Year();
    if (letter == 'M') return Month();
    if (letter == 'd') return Day();
    return std::nullopt;
  });
}

DateTime DateTime::operator+(TimeSpan span) const {
  std::int64_t sum = 0;
  // A span may hold any 64-bit count, so overflow has to be caught before the sum is compared;
  // signed overflow is undefined.
  if (__builtin_add_overflow(ticks, span.ticks, &sum) || sum < 0 || sum > kMaxTicks) {
    throw Error("the date is out of range");
  }
  return {sum};
}

}  // namespace quorbit
