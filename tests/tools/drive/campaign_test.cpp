#include "tests/support/command.h"
#include "tests/support/runtime_test.h"
#include "tests/support/temporary_folder.h"

namespace quorbit {
namespace {

// A new player gets from the boot through the first ten levels by gestures alone, past the ads and the rating
// prompt on the way, and the campaign stops where it was told to.
TEST(CampaignCommand, ANewPlayerPlaysThroughTheFirstTenLevels) {
  const TemporaryFolder data;
  const CommandResult played =
      RunProgram(Format("quorbit-drive campaign --to 10 --data-dir '{0}' --shots '{0}'", data.Path().string()));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  for (int level = 1; level <= 10; ++level) {
    EXPECT_THAT(played.output, HasSubstr(Format(R"({{"level":{0},"ok":true}})", level)));
  }
  EXPECT_THAT(played.output, Not(HasSubstr(R"("level":11)")));
}

}  // namespace
}  // namespace quorbit
