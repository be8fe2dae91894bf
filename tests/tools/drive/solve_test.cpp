#include "tests/support/command.h"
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

  // A level that has no solution in its file is not proved.
  const CommandResult unproved =
      RunProgram(Format("quorbit-drive solve 9001 --assets test-assets --shots '{0}'", shots.Path().string()));
  EXPECT_EQ(unproved.exitCode, 1);
  EXPECT_THAT(unproved.output,
              HasSubstr(R"("question":9001,"ok":false,"error":"question 9001 is not won by its solution")"));
}

// Every level that the game ships, in its order, is won by its file's solution and by nothing less.
TEST(SolveCommand, EveryLevelOfTheGameIsProved) {
  const TemporaryFolder shots;
  const CommandResult solved = RunProgram(Format("quorbit-drive solve --shots '{0}'", shots.Path().string()));
  EXPECT_EQ(solved.exitCode, 0) << solved.output;
  EXPECT_THAT(solved.output, HasSubstr(R"({"question":1,"script":"BaseCellManager","ok":true})"));
}

}  // namespace
}  // namespace quorbit
