/*
 * Fixes the exact text that Format writes for numbers, enumerations and dates, and which texts the
 * parsers take or refuse.
 */
#include "engine/core/format.h"

#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/error.h"

namespace quorbit {
namespace {

enum class Mood { Glum = -1, Glad = 7 };

TEST(Format, WritesValuesInTheirStyles) {
  // A float is written in the shortest form that reads back, so 0.1f gives 0.1 while the same
  // value as a double shows all its digits. Rounding goes by the decimal digits: 2.675 becomes
  // 2.68 though its binary value lies slightly below. A result of zero loses its minus sign, an
  // enumeration value without a name is written as its number, and braces that hold no index stay
  // as they are.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1:000}-{0}-{1}", "a", 7), "007-a-7"},
      {Format("{0:n0} {1:n0} {2:n0}", 1234567, -1000, 999.5), "1,234,567 -1,000 1,000"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{0} {1} {2} {3}", 0.1f, 2.0, 0.0001, double(0.1f)), "0.1 2 0.0001 0.10000000149011612"},
      {Format("{0} {1} {2}", 0.000015, 1e15, 0.0), "1.5E-05 1E+15 0"},
      {Format("{0:0.00} {0:0.#} {1:F1} {2:0.##} {3:0.0}", 2.675, -0.04, 3.0, 0.05), "2.68 2.7 0.0 3 0.1"},
      {Format("{0:D3} {1:X2} {2}", -5, 10, INT64_MIN), "-005 0A -9223372036854775808"},
      {Format("{0} {1} {2}", Mood::Glad, Mood::Glum, Mood(3)), "Glad Glum 3"},
      {Format("{{{0}}} {1} {name} {", 1), "{1} {1} {name} {"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ParsesOnlyWholeValuesThatFit) {
  EXPECT_EQ(Parse<int>(" +12 "), 12);
  EXPECT_EQ(Parse<float>("1.5E-05"), 1.5e-5f);
  EXPECT_EQ(Parse<bool>("TRUE"), true);
  // The last text is one more than the largest int.
  for (const char* text : {"", "12a", "1.5", "1,5", "+-1", "2147483648"})
    EXPECT_EQ(Parse<int>(text), std::nullopt) << text;
}

TEST(DateTime, CountsTicksFromYearOneAndSurvivesText) {
  const DateTime date = DateTime::From(2024, 2, 29, 23, 59, 58).AddSeconds(0.5);
  // A tick is 100 nanoseconds.
  EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
  EXPECT_EQ(date.Weekday(), DayOfWeek::Thursday);
  // Two seconds after 23:59:58.5 on a leap day is half a second into March. This format leaves the
  // fraction out.
  EXPECT_EQ(date.AddSeconds(2).ToText(), "03/01/2024 00:00:00");
  EXPECT_EQ(Format("{0:o}", date), "2024-02-29T23:59:58.5000000");
  EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:58.5Z"), date);
  EXPECT_EQ(DateTime::Parse("02/29/2024"), date.Date());
  for (const char* text : {"", "2023-02-29", "2024-02-28T24:00:00", "2024-02", "0000-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // A default date stands at the very start of the range, so nothing lies before it.
  EXPECT_THROW(DateTime().AddDays(-1), Error);
  EXPECT_THROW(date.AddDays(1e300), Error);

  const TimeSpan span = -TimeSpan::FromHours(25.5);
  // 25.5 hours are one day and an hour and a half, and the day is set off by a dot.
  EXPECT_EQ(span.ToText(), "-1.01:30:00");
  EXPECT_EQ(TimeSpan::Parse(span.ToText()), span);
  EXPECT_EQ(TimeSpan::FromSeconds(65).ToText("mm:ss"), "01:05");
}

}  // namespace
}  // namespace quorbit
