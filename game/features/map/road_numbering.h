#pragma once

#include <vector>

namespace quorbit {

// The first level number, and the first bonus-level number, of every tile of the map road. The tile templates repeat
// in a cycle, so tile t has the buttons of template t mod n and starts where tile t − 1 ended; the lists grow as far
// as a tile asks, both together, so a player far along never reads past the end of either.
class RoadNumbering {
 public:
  // Per template: how many level buttons, and how many bonus buttons, it holds. At least one template.
  RoadNumbering(std::vector<int> levelCounts, std::vector<int> bonusCounts);

  int LevelBase(int tile);
  int BonusBase(int tile);
  // The tile whose buttons hold that level: the last whose first level is not above it.
  int TileOf(int level);
  // How far both lists reach now.
  int Known() const { return static_cast<int>(baseNumberList.size()); }

 private:
  // Each appends the next tile's entry to its list and answers it.
  int AddNewBaseNumber();
  int AddNewBonusLevelBaseNumber();
  void GrowTo(int tile);

  std::vector<int> levelCounts;
  std::vector<int> bonusCounts;
  std::vector<int> baseNumberList{1};
  std::vector<int> bonusLevelNumberList{1};
};

}  // namespace quorbit
