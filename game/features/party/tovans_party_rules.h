#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"

namespace quorbit {

// The party's setting, three whole numbers joined by commas: the level to pass before a party can start, the number
// of levels to complete, and the hours there are for it. Neither of the first two may be 0; the hours may.
struct TovansPartySetting {
  // Empty unless the text holds exactly three decimal integers and the first two are not 0.
  static std::optional<TovansPartySetting> Parse(std::string_view text);

  int startLevel = 0;
  int targetLevelCount = 0;
  int durationHours = 0;
};

// What a gift of the party holds. A cosmetic is one item that the player does not own yet.
struct TovansPartyGift {
  int brainPoints = 0;
  int keys = 0;
  int skips = 0;
  int hints = 0;
  bool cosmetic = false;
};

// The nine gifts: 0 to 2 the whole prize of a variant, 3 to 5 its small gift, 6 to 8 what is left of it after the
// small gift. Any other number holds nothing.
TovansPartyGift TovansPartyGiftOf(int type);

// Which gift a claim opens, for the configured variant (0 to 2; any other counts as 0).
int DecideTovansPartyGift(int variant, bool isSmall, bool smallGiftActive);

// The small gift comes at half the target, rounded down.
inline int TovansPartySmallGiftLevels(int target) { return target / 2; }

// Saturday and Sunday.
inline bool IsWeekend(DateTime day) {
  const DayOfWeek weekday = day.Weekday();
  return weekday == DayOfWeek::Saturday || weekday == DayOfWeek::Sunday;
}

}  // namespace quorbit
