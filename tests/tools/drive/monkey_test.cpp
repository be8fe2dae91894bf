#include "tests/support/command.h"
#include "tests/support/runtime_test.h"
#include "tests/support/temporary_folder.h"

namespace quorbit {
namespace {

// A game minute and a half at random from a new player's boot ends without a fault, a dead end or a crash report,
// and says what it met.
TEST(MonkeyCommand, AShortRunEndsCleanly) {
  const TemporaryFolder data;
  const CommandResult played = RunProgram(
      Format("quorbit-drive monkey --minutes 1.5 --seed 5 --data-dir '{0}' --shots '{0}'", data.Path().string()));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_THAT(played.output, HasSubstr(R"("crash_reports":0,"ok":true)"));
  EXPECT_THAT(played.output, HasSubstr(R"("seen":[)"));
  EXPECT_EQ(RunProgram("quorbit-drive monkey --minutes 0").exitCode, 1);
}

// The same seed plays the same game.
TEST(MonkeyCommand, ASeedRepeatsItself) {
  std::string lines[2];
  for (std::string& line : lines) {
    const TemporaryFolder data;
    const CommandResult played = RunProgram(
        Format("quorbit-drive monkey --minutes 0.4 --seed 9 --data-dir '{0}' --shots '{0}'", data.Path().string()));
    EXPECT_EQ(played.exitCode, 0) << played.output;
    line = played.output.substr(played.output.rfind("{\"seed\""));
  }
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_THAT(lines[0], Not(HasSubstr(R"("actions":0,)")));
}

}  // namespace
}  // namespace quorbit
