#include "game/features/map/road_numbering.h"

#include <algorithm>
#include <stdexcept>

namespace quorbit {

RoadNumbering::RoadNumbering(std::vector<int> levels, std::vector<int> bonuses)
    : levelCounts(std::move(levels)), bonusCounts(std::move(bonuses)) {
  if (levelCounts.empty()) throw std::invalid_argument("a road needs at least one tile template");
  bonusCounts.resize(levelCounts.size(), 0);
  // One entry for each template, and one for the tile after them.
  GrowTo(static_cast<int>(levelCounts.size()));
}

int RoadNumbering::LevelBase(int tile) {
  GrowTo(tile);
  return levelBases[std::max(tile, 0)];
}

int RoadNumbering::BonusBase(int tile) {
  GrowTo(tile);
  return bonusBases[std::max(tile, 0)];
}

int RoadNumbering::TileOf(int level) {
  int tile = 0;
  while (LevelBase(tile + 1) <= level) ++tile;
  return tile;
}

void RoadNumbering::GrowTo(int tile) {
  const std::size_t templates = levelCounts.size();
  while (static_cast<int>(levelBases.size()) <= tile) {
    const std::size_t last = levelBases.size() - 1;
    levelBases.push_back(levelBases.back() + std::max(levelCounts[last % templates], 1));
    bonusBases.push_back(bonusBases.back() + bonusCounts[last % templates]);
  }
}

}  // namespace quorbit
