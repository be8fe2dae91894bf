/*
 * Decides from elapsed time which reward is due, and turns times with zone offsets into text and
 * back. DailyRewardControl passes its stored time through CalendarRules::Read, the days since then
 * to StartFor, and its random draw to ExtraCards. DailyBonusRules does the like for a numbered
 * bonus, with Write and Read as a matching pair. The functions work from their arguments and
 * constants alone.
 */
#include "game/features/daily/daily_reward_rules.h"

#include <cstdlib>

#include "engine/core/format.h"

namespace quorbit {
namespace {

// "+03:00", "-05:30" or "Z" at the end of a round-trip time.
std::optional<TimeSpan> ReadOffset(std::string_view text) {
  if (text == "Z") return TimeSpan{};
  // The length is tested first because later reads reach index 5. "-05:30" makes 330 minutes,
  // negated at the end.
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
  const auto digits = [&](std::size_t at) -> std::optional<int> {
    if (text[at] < '0' || text[at] > '9' || text[at + 1] < '0' || text[at + 1] > '9') return std::nullopt;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
  };
  const std::optional<int> hours = digits(1), minutes = digits(4);
  if (!hours || !minutes || *minutes >= 60) return std::nullopt;
  const TimeSpan span = TimeSpan::FromMinutes(*hours * 60 + *minutes);
  return text[0] == '-' ? -span : span;
}

}  // namespace

CalendarRules::Start CalendarRules::StartFor(int wholeDays, int openedLevel) {
  if (wholeDays == 1) return Start::Deal;
  // With openedLevel at 1 or below, a long pause gives Wait, as do zero and negative days.
  if (wholeDays >= 2 && openedLevel > 1) return Start::BrokenStreak;
  return Start::Wait;
}

std::optional<DateTime> CalendarRules::Read(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  return DateTime::Parse(text);
}

std::array<int, 2> CalendarRules::ExtraCards(int draw, int chanceRate) {
  // The draw decides only the first card: at a rate of 10, a 9 gives reward 3 and a 10 gives
  // reward 2. The numbers count from 1.
  return {draw < chanceRate ? 3 : 2, kSecondDraw < chanceRate ? 3 : 2};
}

DailyBonusRules::Due DailyBonusRules::Check(std::optional<DateTime> lastRewardTime, int lastReward, DateTime now) {
  if (!lastRewardTime) return {.availableReward = 1, .lastReward = lastReward};
  // A clock set back counts by its distance, so 30 hours either way are one day.
  const auto days = static_cast<int>(std::abs((now - *lastRewardTime).TotalHours()) / 24);
  if (days == 0) return {.availableReward = 0, .lastReward = lastReward};
  if (days == 1 && lastReward < kDays) return {.availableReward = lastReward + 1, .lastReward = lastReward};
  // After the seventh day, or after a pause of two days or more, the week begins again.
  return {.availableReward = 1, .lastReward = 0};
}

std::string DailyBonusRules::Write(DateTime localTime, TimeSpan zoneOffset) {
  const TimeSpan magnitude = zoneOffset < TimeSpan{} ? -zoneOffset : zoneOffset;
  const int minutes = static_cast<int>(magnitude.ticks / TimeSpan::kTicksPerMinute);
  return Format("{0}{1}{2:00}:{3:00}", localTime.ToText("o"), zoneOffset < TimeSpan{} ? "-" : "+", minutes / 60,
                minutes % 60);
}

std::optional<DateTime> DailyBonusRules::Read(std::string_view text, TimeSpan zoneOffset) {
  const std::size_t time = text.find('T');
  if (time == std::string_view::npos) return std::nullopt;
  // Searching from the T skips the hyphens of the date.
  const std::size_t zone = text.find_first_of("+-Z", time);
  if (zone == std::string_view::npos) return std::nullopt;
  const std::optional<TimeSpan> offset = ReadOffset(text.substr(zone));
  const std::optional<DateTime> local = DateTime::Parse(text.substr(0, zone));
  if (!offset || !local) return std::nullopt;
  try {
    // 10:00 at -05:30, read for a zone of +03:00, becomes 15:30 and then 18:30.
    return *local - *offset + zoneOffset;
  } catch (const std::exception&) {
    return std::nullopt;  // Beyond the calendar.
  }
}

}  // namespace quorbit
