#include "engine/core/files.h"
#include "engine/render/bitmap_codec.h"
#include "tests/support/command.h"
#include "tests/support/level_shards.h"
#include "tests/support/runtime_test.h"
#include "tests/support/temporary_folder.h"

namespace quorbit {
namespace {

TEST(SolveCommand, ProvesALevelByItsFileAndFailsOneWithoutAProof) {
  const TemporaryFolder shots;
  const CommandResult solved =
      RunProgram(Format("quorbit-drive solve 9003 --assets test-assets --shots '{0}'", shots.Path().string()));
  EXPECT_EQ(solved.exitCode, 0) << solved.output;
  EXPECT_THAT(solved.output, HasSubstr(R"({"question":9003,"script":"BaseCellManager","ok":true})"));
  EXPECT_TRUE(std::filesystem::exists(shots.Path() / "9003-start.png"));
  EXPECT_TRUE(std::filesystem::exists(shots.Path() / "9003-end.png"));
  EXPECT_TRUE(std::filesystem::exists(shots.Path() / "9003-payoff.png"));

  // A level that has no solution in its file is not proved.
  const CommandResult unproved =
      RunProgram(Format("quorbit-drive solve 9001 --assets test-assets --shots '{0}'", shots.Path().string()));
  EXPECT_EQ(unproved.exitCode, 1);
  EXPECT_THAT(unproved.output,
              HasSubstr(R"("question":9001,"ok":false,"error":"question 9001 is not won by its solution")"));
}

// A contact sheet puts each level's start and payoff side by side, a third of their size, four levels to a row.
TEST(SheetCommand, LaysOutTheStartAndThePayoffOfEachLevel) {
  const TemporaryFolder shots;
  const CommandResult made = RunProgram(
      Format("quorbit-drive sheet 9003 9003 --assets test-assets --size 540x960 --shots '{0}'", shots.Path().string()));
  ASSERT_EQ(made.exitCode, 0) << made.output;
  const Texture sheet = DecodeBitmap(ReadFile(shots.Path() / "sheet-1.png"));
  // Twelve units of ink around and between the pictures.
  EXPECT_EQ(sheet.Width(), 12 + 4 * (2 * 180 + 3 * 12));
  EXPECT_EQ(sheet.Height(), 12 + 320 + 12);
  const Texture payoff = Resized(DecodeBitmap(ReadFile(shots.Path() / "9003-payoff.png")), 180, 320);
  const auto at = [](const Texture& picture, int x, int y) { return picture.Pixels()[y * picture.Width() + x]; };
  EXPECT_EQ(at(sheet, 12 + 180 + 12 + 90, 12 + 160), at(payoff, 90, 160));
  EXPECT_EQ(at(sheet, 12 + (2 * 180 + 3 * 12) + 180 + 12 + 90, 12 + 160), at(payoff, 90, 160));
  EXPECT_EQ(at(sheet, 5, 5), (Pixel{0x2B, 0x23, 0x50, 0xFF}));
}

// Every level that the game ships, in its order, is won by its file's solution and by nothing less: a run of
// neighbours in each test, so that the runs go side by side.
class SolveShard : public testing::TestWithParam<int> {};

TEST_P(SolveShard, EveryLevelOfTheRunIsProved) {
  const std::vector<int> order = ShippedLevelOrder();
  const LevelRange range = ShardOfLevels(GetParam(), static_cast<int>(order.size()));
  ASSERT_FALSE(range.Empty()) << "the game ships fewer levels than the runs it is cut into";
  std::string questions;
  for (int level = range.first; level <= range.last; ++level) questions += Format(" {0}", order[level - 1]);
  const TemporaryFolder shots;
  const CommandResult solved =
      RunProgram(Format("quorbit-drive solve{0} --shots '{1}'", questions, shots.Path().string()));
  EXPECT_EQ(solved.exitCode, 0) << solved.output;
  for (int level = range.first; level <= range.last; ++level) {
    EXPECT_THAT(solved.output, HasSubstr(Format(R"({{"question":{0},"script")", order[level - 1])));
  }
  EXPECT_THAT(solved.output, Not(HasSubstr(R"("ok":false)")));
}

INSTANTIATE_TEST_SUITE_P(SolveCommand, SolveShard, testing::Range(0, kLevelShards));

// And every bonus level, opened as its button opens it, in runs of neighbours side by side; the map's water-sort
// level with the first.
class SolveBonusShard : public testing::TestWithParam<int> {};

TEST_P(SolveBonusShard, EveryBonusLevelOfTheRunIsProved) {
  const std::vector<std::string> levels = ShippedBonusLevels();
  const int count = static_cast<int>(levels.size());
  const int first = GetParam() * count / kBonusLevelShards;
  const int last = (GetParam() + 1) * count / kBonusLevelShards;
  ASSERT_LT(first, last) << "the game ships fewer bonus levels than the runs they are cut into";
  std::string named = GetParam() == 0 ? " BL_1000" : "";
  for (int i = first; i < last; ++i) named += " " + levels[i];
  const TemporaryFolder shots;
  const CommandResult solved = RunProgram(Format("quorbit-drive solve{0} --shots '{1}'", named, shots.Path().string()));
  EXPECT_EQ(solved.exitCode, 0) << solved.output;
  for (int i = first; i < last; ++i)
    EXPECT_THAT(solved.output, HasSubstr(Format(R"({{"bonus":"{0}","script")", levels[i])));
  EXPECT_THAT(solved.output, Not(HasSubstr(R"("ok":false)")));
}

INSTANTIATE_TEST_SUITE_P(SolveCommand, SolveBonusShard, testing::Range(0, kBonusLevelShards));

}  // namespace
}  // namespace quorbit
