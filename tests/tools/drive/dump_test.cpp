/*
 * Stores a value through Storix in this process, then has quorbit-drive dump read the same file
 * from a second process.
 */
#include "sdk/framework/storage/storix.h"
#include "tests/support/command.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using DumpTest = RuntimeTest;

TEST_F(DumpTest, PrintsAStoreEvenWhileItsGameRuns) {
  OrteliaGames::StorixModule::Storix::PersistentPath("profile", {}, true)->Set("coins", 12);
  const std::filesystem::path file = dataFolder.Path() / "profile.storix";
  const std::string command = Format("quorbit-drive dump '{0}'", file.string());
  const CommandResult sound = RunProgram(command);
  EXPECT_EQ(sound.exitCode, 0);
  EXPECT_EQ(sound.output, "{\"coins\":12}\n");

  // The first 100 bytes alone are no whole store, so the dump must fail instead of printing a
  // part.
  WriteFileAtomically(file, ReadFile(file).substr(0, 100));
  EXPECT_EQ(RunProgram(command).exitCode, 1);
}

}  // namespace
}  // namespace quorbit
