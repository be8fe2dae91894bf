/*
 * Turns level text and drink orders into runs of colour, bottom first, and works out pours, wins
 * and tube positions from those runs. The functions keep no state: a pour changes just the two
 * tubes handed to it, and the win tests read what it left behind. Amounts are floats, so a pour
 * rounds what it settles, and the fullness and order tests allow for small errors.
 */
#include "game/bonus/water/water_sort_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/text_utilities.h"

namespace quorbit {

void LiquidData::Describe(Type<LiquidData>& type) {
  type.Field("groupId", &LiquidData::groupId).Field("value", &LiquidData::value);
}

void LevelColumn::Describe(Type<LevelColumn>& type) { type.Field("values", &LevelColumn::values); }

void WaterColorSortLevel::Describe(Type<WaterColorSortLevel>& type) { type.Field("map", &WaterColorSortLevel::map); }

WaterColorSortLevel WaterColorSortLevel::Parse(std::string_view json) { return FromJson<WaterColorSortLevel>(json); }

std::vector<LiquidData> WaterColorSortLevel::GetLiquidDatas(const LevelColumn& column) {
  std::vector<LiquidData> segments;
  for (const int id : column.values) {
    // Only neighbours merge, so 3, 1, 3 stays three segments. The last segment is then the whole
    // block of top colour, which is what one pour may move.
    if (!segments.empty() && segments.back().groupId == id) {
      segments.back().value += 1;
    } else {
      segments.emplace_back(id, 1.0f);
    }
  }
  return segments;
}

std::vector<std::vector<LiquidData>> WaterColorSortLevel::LiquidDataMap() const {
  std::vector<std::vector<LiquidData>> columns;
  columns.reserve(map.size());
  // An empty column still adds an empty entry, so an index here is the same tube's index in `map`.
  for (const LevelColumn& column : map) columns.push_back(GetLiquidDatas(column));
  return columns;
}

namespace water_sort {
namespace {

// Two amounts of liquid are the same when they agree to a millionth, or both lie next to nothing.
bool ApproximatelyEqual(float a, float b) {
  // The comparison below is strict, so without this floor two amounts of 0 would differ: the
  // relative part would be 0, and 0 < 0 fails.
  constexpr float kFloor = std::numeric_limits<float>::min() * 8;
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kFloor);
}

}  // namespace

std::vector<int> RecipeUnits(std::string_view recipe) {
  std::vector<int> units;
  for (const std::string& entry : Split(recipe, ',')) {
    if (entry.empty()) continue;
    units.push_back(quorbit::Parse<int>(entry).value_or(0));
  }
  return units;
}

std::vector<LiquidData> ParseRecipe(std::string_view recipe) {
  std::vector<LiquidData> segments;
  std::string previous;
  for (const std::string& entry : Split(recipe, ',')) {
    // Skipped before `previous` is set, so "1,,1" is still one segment of 2 units.
    if (entry.empty()) continue;
    // The same text as the entry before is one more unit of it: "2,02" is two segments of colour 2.
    if (!segments.empty() && entry == previous) {
      segments.back().value += 1;
    } else {
      segments.emplace_back(quorbit::Parse<int>(entry).value_or(0), 1.0f);
    }
    previous = entry;
  }
  return segments;
}

std::optional<std::vector<int>> ParseLevelOrder(std::string_view text) {
  std::vector<int> order;
  for (const std::string& entry : Split(text, ',')) {
    const std::optional<int> number = quorbit::Parse<int>(entry);
    // One entry that does not parse rejects the whole text, unlike a recipe, where it counts as
    // colour 0.
    if (!number) return std::nullopt;
    order.push_back(*number);
  }
  if (order.size() != kLevelOrderLength) return std::nullopt;
  return order;
}

float RoundUnits(float value) { return std::nearbyint(value); }

float Total(const TubeContents& tube) {
  float total = 0;
  for (const LiquidData& segment : tube) total += segment.value;
  return total;
}

// The total is rounded first: at capacity 4, a tube of 3.6 is full and one of 3.4 still has room.
bool IsFull(const TubeContents& tube, int capacity) { return RoundUnits(Total(tube)) >= static_cast<float>(capacity); }

bool IsFullAndSuccess(const TubeContents& tube, int capacity) { return IsFull(tube, capacity) && tube.size() == 1; }

float TransferAmount(float sourceTop, int targetCapacity, float targetTotal) {
  return std::min(sourceTop, static_cast<float>(targetCapacity) - targetTotal);
}

bool AcceptsPour(const TubeContents& source, const TubeContents& target, int capacity, bool customerRules) {
  if (source.empty() || &source == &target) return false;
  // Any colour may go into an empty tube, and this must come before the colour test, since
  // `back()` needs a segment.
  if (target.empty()) return true;
  if (IsFull(target, capacity)) return false;
  return customerRules || target.back().groupId == source.back().groupId;
}

// With capacity 4, a source top of 3 units over a target holding 2 of that colour moves min(3, 4 -
// 2) = 2, leaving 1 and 4. `moving` refers into `source` while `target` may grow; that works
// because `AcceptsPour` refuses a tube poured into itself.
void Pour(TubeContents& source, TubeContents& target, int capacity, bool customerRules) {
  if (!AcceptsPour(source, target, capacity, customerRules)) return;
  LiquidData& moving = source.back();
  const float amount = TransferAmount(moving.value, capacity, Total(target));
  if (target.empty() || target.back().groupId != moving.groupId) target.emplace_back(moving.groupId, 0.0f);
  target.back().value = RoundUnits(target.back().value + amount);
  moving.value -= amount;
  // A used-up segment has to go, or it would stay as a colour of amount 0, hide the one below and
  // count in `IsSorted`.
  if (moving.value <= kEmptyEnough) {
    source.pop_back();
  } else {
    moving.value = RoundUnits(moving.value);
  }
}

// Empty tubes are passed over, so a set of empty tubes counts as sorted.
bool IsSorted(const std::vector<TubeContents>& tubes) {
  std::map<int, int> tubesOfColour;
  for (const TubeContents& tube : tubes) {
    if (tube.size() >= 2) return false;
    if (!tube.empty()) ++tubesOfColour[tube.front().groupId];
  }
  return std::ranges::all_of(tubesOfColour, [](const auto& entry) { return entry.second == 1; });
}

bool IsServed(const TubeContents& tube, const std::vector<LiquidData>& order) {
  // An empty tube serves nothing, not even an empty order.
  if (tube.empty() || tube.size() != order.size()) return false;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (tube[k].groupId != order[k].groupId || !ApproximatelyEqual(tube[k].value, order[k].value)) return false;
  }
  return true;
}

int ServedTube(const std::vector<TubeContents>& tubes, const std::vector<LiquidData>& order) {
  for (std::size_t i = 0; i < tubes.size(); ++i) {
    if (IsServed(tubes[i], order)) return static_cast<int>(i);
  }
  return -1;
}

float HolderSpacing(bool customerMode) { return customerMode ? 2.0f : 2.5f; }

// Five sorting tubes give rows of 3 and 2: the width is 6 * 2.5 = 15, so the rows lie 15 / 3.6,
// about 4.17, above and below y -1, with x at -2.5, 0, 2.5 and at -1.25, 1.25. The top row comes
// first in the result.
std::vector<Vec2> PositionsForHolders(int count, bool customerMode) {
  constexpr float kRowY = -1;
  constexpr float kRowGapFactor = 3.6f;
  constexpr float kCustomerDrop = 5;
  const float s = HolderSpacing(customerMode);
  const int rowCapacity = customerMode ? 6 : 4;
  float width = 6 * s;
  const auto row = [s](std::vector<Vec2>& into, int k, float y) {
    for (int i = 0; i < k; ++i) into.emplace_back(-(static_cast<float>(k) - 1) / 2 * s + static_cast<float>(i) * s, y);
  };
  std::vector<Vec2> positions;
  if (count <= rowCapacity) {
    row(positions, count, kRowY);
  } else {
    const int top = (count + 1) / 2;
    // Takes effect from six tubes in the top row, where 7 spacings exceed the usual 6 and push the
    // rows further apart.
    width = std::max(width, s * static_cast<float>(top + 1));
    row(positions, top, width / kRowGapFactor + kRowY);
    row(positions, count - top, -width / kRowGapFactor + kRowY);
  }
  if (customerMode) {
    for (Vec2& position : positions) position.y -= kCustomerDrop;
  }
  return positions;
}

}  // namespace water_sort
}  // namespace quorbit
