/*
 * Turns a comma-separated text into a checked schedule, a schedule into the levels where races
 * start, and a time into a rank with its reward and rivals' places. The functions keep no state
 * between calls. Input they can't use gives an empty result or the last rank, not an error.
 */
#include "game/features/race/sky_race_rules.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/text_utilities.h"

namespace quorbit::SkyRaceRules {
namespace {

constexpr std::size_t kScheduleParts = 3;
// Inclusive upper bounds, which must stay in rising order: RankFor takes the first that holds and
// returns its index plus one.
constexpr std::array<double, 3> kRankLimits = {90, 100, 110};
constexpr int kLastRank = 4;
// Rivals ahead of a player who has only just begun: one three levels on, one one level on, one two.
constexpr std::array<int, 3> kEarlyRivals = {3, 1, 2};
constexpr int kEarlyLevels = 3;

}  // namespace

std::optional<SkyRaceSchedule> ParseSchedule(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != kScheduleParts) return std::nullopt;
  std::array<int, kScheduleParts> values{};
  for (std::size_t i = 0; i < kScheduleParts; ++i) {
    const std::optional<int> value = Parse<int>(Trim(parts[i]));
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  const SkyRaceSchedule schedule{values[0], values[1], values[2]};
  if (schedule.start < 1 || schedule.range < 1 || schedule.pause < 0) return std::nullopt;
  return schedule;
}

std::vector<int> CalculateSkyRaceLevels(const SkyRaceSchedule& schedule, int totalLevelCount) {
  std::vector<int> levels;
  // A schedule can be filled in without ParseSchedule, so its limits are checked again; a step of
  // 0 would keep the loop below from ending.
  if (schedule.start < 1 || schedule.range < 1 || schedule.pause < 0) return levels;
  levels.push_back(schedule.start);
  // Wide enough that no remote value overflows it; each step is at least one level, so the list ends.
  const long long step = static_cast<long long>(schedule.range) + schedule.pause;
  // With start 10, range 10, pause 5 and 50 levels, 25 is added since 35 < 50, but 40 is not,
  // since 50 < 50 fails.
  for (long long level = schedule.start + step; level + schedule.range < totalLevelCount; level += step) {
    levels.push_back(static_cast<int>(level));
  }
  return levels;
}

int RankFor(double secondsPerLevel) {
  if (std::isnan(secondsPerLevel)) return kLastRank;
  for (std::size_t i = 0; i < kRankLimits.size(); ++i) {
    if (secondsPerLevel <= kRankLimits[i]) return static_cast<int>(i) + 1;
  }
  return kLastRank;
}

int RankFor(double seconds, int levels) {
  // Keeps the division from a zero count. Otherwise 950 seconds over 10 levels average 95, which
  // is rank 2.
  if (levels <= 0) return kLastRank;
  return RankFor(seconds / levels);
}

Reward RewardFor(int rank) {
  switch (rank) {
    case 1: return {250, 1};
    case 2: return {100, 1};
    case 3: return {100, 0};
    default: return {};
  }
}

std::array<float, 4> TrackPositions(int range, int remaining) {
  if (range <= 0) return {};
  const float total = static_cast<float>(range);
  const int done = range - remaining;
  const auto at = [total](int levels) { return static_cast<float>(levels) / total; };
  if (done <= 0) return {at(done < 0 ? 0 : done), 0, 0, 0};
  if (done <= kEarlyLevels) return {at(done), at(kEarlyRivals[0]), at(kEarlyRivals[1]), at(kEarlyRivals[2])};
  // Past the early levels the rivals trail the player: 4 of 10 done gives 0.4, 0.3, 0.2, 0.1.
  return {at(done), at(done - 1), at(done - 2), at(done - 3)};
}

}  // namespace quorbit::SkyRaceRules
