#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  // These throw for a length beyond ten thousand years, which keeps all date arithmetic clear of overflow.
  static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
  static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

  // Reads what ToText writes without a style.
  static std::optional<TimeSpan> Parse(std::string_view text);

  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

  // "[-][d.]hh:mm:ss[.fffffff]", or a style made of d, h, m, s and f, such as "mm:ss".
  std::string ToText(std::string_view style = {}) const;

  TimeSpan operator-() const { return {-ticks}; }
  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;

  std::int64_t ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time, in ticks of 100 ns since 1 January of year 1. It does not know its zone: the Clock converts.
struct DateTime {
  static constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  // Throws for a date that the calendar lacks.
  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(double seconds) { return DateTime{kUnixEpochTicks}.AddSeconds(seconds); }

  // Reads "2019-02-02[T11:39:44[.5]][Z]" (a blank may stand for the T) and "02/28/2019 11:39:44".
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DayOfWeek Weekday() const { return static_cast<DayOfWeek>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
  DateTime Date() const { return *this - TimeOfDay(); }
  double UnixSeconds() const { return (*this - DateTime{kUnixEpochTicks}).TotalSeconds(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // "MM/dd/yyyy HH:mm:ss", or a style made of y, M, d, H, m, s and f. The style "o" keeps every tick.
  std::string ToText(std::string_view style = {}) const;

  // Throws when the result falls outside the years 1 to 9999.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;

  std::int64_t ticks = 0;
};

}  // namespace quorbit
