#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace quorbit {

// The race's remote schedule: the level of the first start, the levels of one race and the levels between races.
struct SkyRaceSchedule {
  int start = 0;
  int range = 0;
  int pause = 0;
};

// The plain rules of the level race, which need no scene: its schedule, its clock and its ranks.
namespace SkyRaceRules {

// Seconds allowed for each level of a race.
inline constexpr double kSecondsPerLevel = 110;

// Three whole numbers joined by commas: a start and a range of at least 1, and a pause of at least 0. Anything else,
// a negative pause among it, is no schedule: its levels would never end.
std::optional<SkyRaceSchedule> ParseSchedule(std::string_view text);

// The levels at which races start: the first start, then one each range + pause levels while the race still ends
// before the last level. An empty list for a schedule that ParseSchedule would refuse.
std::vector<int> CalculateSkyRaceLevels(const SkyRaceSchedule& schedule, int totalLevelCount);

// The rank for an average of seconds a level: 1 up to 90, 2 up to 100, 3 up to 110, else 4. One that is not a number
// (no level done in no time) is 4 too.
int RankFor(double secondsPerLevel);
int RankFor(double seconds, int levels);

// The brain points and cosmetics that a final rank pays; rank 4 pays nothing and shows no result.
struct Reward {
  int brainPoints = 0;
  int cosmetics = 0;
};
Reward RewardFor(int rank);

// Where the player and the three rivals stand on the status popup's tracks, from 0 to 1, with `remaining` of
// `range` levels still to beat: the player first.
std::array<float, 4> TrackPositions(int range, int remaining);

}  // namespace SkyRaceRules
}  // namespace quorbit
