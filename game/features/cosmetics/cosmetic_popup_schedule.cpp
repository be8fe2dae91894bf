#include "game/features/cosmetics/cosmetic_popup_schedule.h"

#include "engine/core/format.h"
#include "engine/core/text_utilities.h"

namespace quorbit {
namespace {

constexpr long long kFirstLevel = 1;

}  // namespace

std::optional<std::vector<int>> CosmeticPopupSchedule::ParseSetting(std::string_view text) {
  if (Trim(text).empty()) return std::nullopt;
  std::vector<int> values;
  for (const std::string& part : Split(text, ',')) {
    const std::optional<int> value = Parse<int>(part);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::vector<int> CosmeticPopupSchedule::BuildLevels(int start, int interval, int count, int openedLevel,
                                                    int lastLevel) {
  std::vector<int> levels;
  // Wide enough that no remote interval overflows it.
  long long level = start < openedLevel ? openedLevel + 1LL : start;
  if (level > lastLevel) return levels;
  levels.push_back(static_cast<int>(level));
  // Past either end of the levels nothing more can be added, so a huge count costs nothing.
  for (int step = 1; step < count && level < lastLevel && level >= kFirstLevel; ++step) {
    level += interval;
    if (level < lastLevel && level >= kFirstLevel) levels.push_back(static_cast<int>(level));
  }
  return levels;
}

}  // namespace quorbit
