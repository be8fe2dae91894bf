#include "game/features/map/road_numbering.h"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(RoadNumberingTest, TilesNumberOnAcrossTheCycleOfTemplates) {
  RoadNumbering numbering({10, 12, 10}, {1, 0, 2});
  const int starts[] = {1, 11, 23, 33, 43, 55};
  for (int tile = 0; tile < 6; ++tile) EXPECT_EQ(numbering.LevelBase(tile), starts[tile]) << tile;
  EXPECT_EQ(numbering.TileOf(1), 0);
  EXPECT_EQ(numbering.TileOf(30), 2) << "levels 23 to 32";
  EXPECT_EQ(numbering.TileOf(33), 3);
  EXPECT_EQ(numbering.BonusBase(3), 4);
}

// Finding the tile of a player far along grows the level list; the bonus list has grown with it, so the tile there
// reads both.
TEST(RoadNumberingTest, AFarTileGrowsBothListsTogether) {
  RoadNumbering numbering({10, 10, 10}, {});
  EXPECT_EQ(numbering.TileOf(300), 29);
  EXPECT_GE(numbering.Known(), 31);
  EXPECT_EQ(numbering.LevelBase(29), 291);
  EXPECT_EQ(numbering.BonusBase(29), 1);
  EXPECT_EQ(numbering.LevelBase(-3), 1) << "a negative tile counts as the first";
}

}  // namespace
}  // namespace quorbit
