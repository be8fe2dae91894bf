/*
 * Pins the level numbers in the special level table by the ends of its series and, for Christmas,
 * by the whole set of numbers. The table is default-constructed and only read, so a failure here
 * means that a number or a field has changed.
 */
#include "game/screens/special_levels/special_level_config.h"

#include <gtest/gtest.h>
#include <set>

namespace quorbit::SpecialLevels {
namespace {

TEST(SpecialLevelConfigTest, EachSeriesRunsOnFromItsBaseAndNoFieldIsLeftOut) {
  const SpecialLevelConfig table;
  // Checked at compile time: adding or dropping a LevelData field stops the build until the count
  // is changed here.
  static_assert(sizeof(SpecialLevelConfig) == 130 * sizeof(LevelData));
  EXPECT_EQ(table.Movie1.LevelNo, 930);
  EXPECT_EQ(table.Movie30.LevelNo, 959);
  EXPECT_EQ(table.Logo20.LevelNo, 979);
  EXPECT_EQ(table.City1.LevelNo, 980);
  EXPECT_EQ(table.Band10.LevelNo, 999);
  EXPECT_EQ(table.BlackFriday1.LevelNo, 1901);
  EXPECT_EQ(table.SpotOdd10.LevelNo, 1920);
  EXPECT_EQ(table.FillInTheBlanks10.LevelNo, 1930);
  EXPECT_EQ(table.Movie17.Answer, 0);
}

// Seven of the Christmas places were given later numbers, so the series has gaps in its first run.
TEST(SpecialLevelConfigTest, TheChristmasSeriesSkipsTheNumbersItsLatePlacesGaveUp) {
  const SpecialLevelConfig table;
  EXPECT_EQ(table.Christmas3.LevelNo, 1933);
  EXPECT_EQ(table.Christmas4.LevelNo, 1961);
  EXPECT_EQ(table.Christmas13.LevelNo, 1967);
  // A set drops duplicates, so two places sharing a number would leave fewer than thirty and fail
  // the comparison.
  const std::set<int> numbers{
      table.Christmas1.LevelNo,  table.Christmas2.LevelNo,  table.Christmas3.LevelNo,  table.Christmas4.LevelNo,
      table.Christmas5.LevelNo,  table.Christmas6.LevelNo,  table.Christmas7.LevelNo,  table.Christmas8.LevelNo,
      table.Christmas9.LevelNo,  table.Christmas10.LevelNo, table.Christmas11.LevelNo, table.Christmas12.LevelNo,
      table.Christmas13.LevelNo, table.Christmas14.LevelNo, table.Christmas15.LevelNo, table.Christmas16.LevelNo,
      table.Christmas17.LevelNo, table.Christmas18.LevelNo, table.Christmas19.LevelNo, table.Christmas20.LevelNo,
      table.Christmas21.LevelNo, table.Christmas22.LevelNo, table.Christmas23.LevelNo, table.Christmas24.LevelNo,
      table.Christmas25.LevelNo, table.Christmas26.LevelNo, table.Christmas27.LevelNo, table.Christmas28.LevelNo,
      table.Christmas29.LevelNo, table.Christmas30.LevelNo};
  // Six numbers here and the 24 from 1944 to 1967 make thirty. The gaps are 1934, 1935, 1937 to
  // 1940 and 1943.
  std::set<int> expected{1931, 1932, 1933, 1936, 1941, 1942};
  for (int number = 1944; number <= 1967; ++number) expected.insert(number);
  EXPECT_EQ(numbers, expected);
}

}  // namespace
}  // namespace quorbit::SpecialLevels
