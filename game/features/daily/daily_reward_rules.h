#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace quorbit {

// The calendar's rules, apart from any screen.
struct CalendarRules {
  // What the calendar does as it starts, from the whole days since the last claim.
  enum class Start {
    Wait,          // Less than a day, or the clock was set back: today's card, if any, is taken.
    Deal,          // A day has passed: the cards are dealt.
    BrokenStreak,  // Two days or more, for a player who has left the first level: keep the streak or start again.
  };

  // A player still on the first level has no streak worth keeping, and is left as if waiting.
  static Start StartFor(int wholeDays, int openedLevel);

  // Whole periods of 24 hours, truncated toward zero, so a clock set back gives 0 or less.
  static int WholeDays(DateTime from, DateTime to) { return (to - from).Days(); }

  // The claim time as it is stored: month first, four-digit year, 24-hour clock.
  static std::string Write(DateTime localTime) { return localTime.ToText("MM/dd/yyyy HH:mm:ss"); }
  // None for a blank text, and for one that is not a date, which counts as never having claimed.
  static std::optional<DateTime> Read(std::string_view text);

  // The reward numbers (2 or 3) that the two cards left after the first pick offer, in index order. The first holds
  // the third reward when `draw`, a number in [0, 98], is below `chanceRate`; the second is drawn as if with 100.
  static std::array<int, 2> ExtraCards(int draw, int chanceRate);

  static constexpr int kDrawRange = 99;  // Draws are in [0, kDrawRange).
  static constexpr int kSecondDraw = 100;
};

// The older seven-day bonus: which day the player may claim now.
struct DailyBonusRules {
  struct Due {
    int availableReward = 0;  // 0 when nothing is due, else the day 1 to 7.
    int lastReward = 0;       // The day last claimed, 0 when the week starts over.
    bool operator==(const Due&) const = default;
  };

  // A missing or unreadable time makes day 1 due. The difference counts either way, so a clock set back by a day or
  // more counts as time passed.
  static Due Check(std::optional<DateTime> lastRewardTime, int lastReward, DateTime now);

  // The moment with every tick and the zone's offset, as 2026-12-18T10:00:33.1234567+03:00.
  static std::string Write(DateTime localTime, TimeSpan zoneOffset);
  // Reads what Write writes into the local time of `zoneOffset`; none for anything else.
  static std::optional<DateTime> Read(std::string_view text, TimeSpan zoneOffset);

  static constexpr int kDays = 7;
};

}  // namespace quorbit
