/*
 * Works out first level and bonus numbers tile by tile as running sums, extended when a tile is
 * asked for. Template counts of 3 and 2 give level bases 1, 4, 6, 9.
 */
#include "game/features/map/road_numbering.h"

#include <algorithm>
#include <stdexcept>

namespace quorbit {

RoadNumbering::RoadNumbering(std::vector<int> levels, std::vector<int> bonuses)
    : levelCounts(std::move(levels)), bonusCounts(std::move(bonuses)) {
  if (levelCounts.empty()) throw std::invalid_argument("a road needs at least one tile template");
  // Equal lengths keep both cycles in step; missing bonus counts become 0.
  bonusCounts.resize(levelCounts.size(), 0);
  // One entry for each template, and one for the tile after them.
  GrowTo(static_cast<int>(levelCounts.size()));
}

int RoadNumbering::LevelBase(int tile) {
  GrowTo(tile);
  return baseNumberList[std::max(tile, 0)];
}

int RoadNumbering::BonusBase(int tile) {
  GrowTo(tile);
  return bonusLevelNumberList[std::max(tile, 0)];
}

int RoadNumbering::TileOf(int level) {
  // With bases 1, 4, 6, level 5 stops at tile 1, because 6 is above it.
  int tile = 0;
  while (LevelBase(tile + 1) <= level) ++tile;
  return tile;
}

int RoadNumbering::AddNewBaseNumber() {
  const std::size_t last = baseNumberList.size() - 1;
  // A tile advances by at least 1, or TileOf might loop forever.
  baseNumberList.push_back(baseNumberList.back() + std::max(levelCounts[last % levelCounts.size()], 1));
  return baseNumberList.back();
}

int RoadNumbering::AddNewBonusLevelBaseNumber() {
  const std::size_t last = bonusLevelNumberList.size() - 1;
  bonusLevelNumberList.push_back(bonusLevelNumberList.back() + bonusCounts[last % bonusCounts.size()]);
  return bonusLevelNumberList.back();
}

// Both lists, always together.
void RoadNumbering::GrowTo(int tile) {
  // Index tile is readable only once the size exceeds it.
  while (static_cast<int>(baseNumberList.size()) <= tile) {
    AddNewBaseNumber();
    AddNewBonusLevelBaseNumber();
  }
}

}  // namespace quorbit
