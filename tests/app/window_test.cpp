/*
 * Starts the game where it can get no display or no OpenGL, and expects exit code 1 and one line
 * that says which.
 */
#include "tests/support/command.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

TEST(Window, WithoutADisplayOrGlTheGameSaysSoInOneLine) {
  const TemporaryFolder folder;
  const std::pair<std::string, std::string> cases[] = {
      {"", "there is no display"},
      {"DISPLAY=:4093", "cannot open the display"},
      {"SDL_VIDEODRIVER=dummy", "cannot start OpenGL ES 3"},
  };
  for (const auto& [variables, message] : cases) {
    // The variables of the session that runs the tests are removed first, so that only the case's
    // own setting counts.
    const CommandResult result = RunProgram("quorbit --data-dir " + folder.Path().string(),
                                            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + variables);
    EXPECT_EQ(result.exitCode, 1) << variables;
    EXPECT_THAT(result.output, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

}  // namespace
}  // namespace quorbit
