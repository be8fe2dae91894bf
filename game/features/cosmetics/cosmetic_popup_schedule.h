#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quorbit {

// The after-which-levels of a popup that comes back every few levels, read from a remote setting of whole numbers.
struct CosmeticPopupSchedule {
  // The parts of a comma-separated setting, each a decimal integer with blanks and a sign allowed. Empty when the
  // text is blank or any part is not a number.
  static std::optional<std::vector<int>> ParseSetting(std::string_view text);

  // The levels from `start`, `interval` apart, `count` of them. A start that the player has passed already moves to
  // the level after `openedLevel`. The first level may be `lastLevel` itself; the later ones stop before it,
  // and a negative interval counts down to level 1.
  static std::vector<int> BuildLevels(int start, int interval, int count, int openedLevel, int lastLevel);
};

}  // namespace quorbit
