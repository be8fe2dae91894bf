/*
 * Runs the real program with unusable arguments, device files and data folders, and expects exit
 * code 1 and a single line that names the problem.
 */
#include "tests/support/command.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using BadInputTest = RuntimeTest;

TEST_F(BadInputTest, TheGameAnswersWithOneLineAndFails) {
  const TemporaryFolder folder;
  WriteFileAtomically(folder / "device.yaml", "services:\n  firebase: sometimes");
  // A data folder of its own keeps the first four cases from failing on the folder instead.
  const std::string fresh = Format("--data-dir {0}/data ", folder.Path().string());
  // The fifth case puts the data folder beneath a plain file, where none can be created. The last
  // one names the folder that this fixture's own runtime holds.
  const std::pair<std::string, std::string> cases[] = {
      {fresh + "--colour", "--colour"},
      {fresh + "--size 540", "--size expects WxH"},
      {fresh + "--device " + (folder / "device.yaml").string(), "device.yaml:2: expected ok, fail, silent or a delay"},
      {fresh + "--device " + (folder / "none.yaml").string(), "cannot read"},
      {"--data-dir " + (folder / "device.yaml/data").string(), "cannot write to the data folder"},
      {"--data-dir " + dataFolder.Path().string(), "is in use"},
  };
  for (const auto& [arguments, message] : cases) {
    const CommandResult result = RunProgram("quorbit " + arguments);
    EXPECT_EQ(result.exitCode, 1) << arguments;
    EXPECT_THAT(result.output, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

}  // namespace
}  // namespace quorbit
