/*
 * Runs short scripts of steps, in this process and through the quorbit-drive program, and checks
 * what succeeds as well as the words of each failure. The fixture's tests run steps with Play and
 * read a failing step's message with FailureOf. The others start the program and judge its exit
 * code and output, with one test for each journey script found in a folder.
 */
#include "tests/support/driver_test.h"

#include "engine/core/files.h"
#include "engine/net/network.h"
#include "engine/scene/application.h"
#include "tests/support/command.h"

namespace quorbit {
namespace {

TEST_F(DriverTest, AStepOnWhatAPlayerCouldNotTouchFails) {
  // Blocker takes the touches over Covered, while Peeking sticks out from under it. Faded is
  // active, but its alpha of 0 makes it count as hidden.
  Show(R"(
Covered: {size: 200, Panel: {}, onTap: Hidden.SetActive(true)}
Peeking: {at: [200, 0], size: 300, Panel: {}, onTap: Faded.SetActive(false)}
Blocker: {size: 500, TouchArea: {}}
Hidden: {active: false, size: 200, Panel: {}}
Faded: {at: [0, 600], size: 200, Panel: {}, alpha: 0}
Away: {at: [3000, 0], size: 200, Panel: {}}
Left: {at: [-300, -800], children: {Coin: {size: 100, Panel: {}}}}
Right: {at: [300, -800], children: {Coin: {size: 100, Panel: {}}}})");
  const std::pair<const char*, const char*> cases[] = {
      {"tap Covered", "Test/Covered is covered by Test/Blocker"},
      {"hold Hidden 1", "Test/Hidden is hidden"},
      {"tap Faded", "Test/Faded is hidden"},
      {"drag Peeking to Away", "Test/Away is off screen"},
      {"tap -5 100", "off screen"},
      {"tap Nobody", "there is no \"Nobody\""},
      {"tap Coin", "could be Test/Left/Coin or Test/Right/Coin"},
      {"until Covered", "after 60 seconds"},
      {"expect hidden Covered", "Covered is visible"},
      {"expect on Left Right/Coin", "is not on"},
      {"jump Coin", "there is no step"},
      {"wait soon", "expected seconds"},
      {"shake hard", "expected the end"},
  };
  for (const auto& [step, reason] : cases) EXPECT_THAT(FailureOf(step), HasSubstr(reason)) << step;

  // Hidden is still hidden, so no failed tap on Covered reached its onTap. A path or "#2" settles
  // which Coin is meant.
  Play("expect hidden Hidden\ntap Right/Coin\ntap Coin#2\ntap Left\ntap Peeking");
  EXPECT_EQ(The<World>().FindByName("Faded"), nullptr);
}

TEST_F(DriverTest, TheClockAndTheNetworkOutliveARestart) {
  const DateTime start = The<Clock>().UtcNow();
  Play("clock +1d\nnetwork off\npause\nwait 3600");
  EXPECT_THAT(FailureOf("tap 5 5"), HasSubstr("paused"));
  Play("restart");
  // One day from the clock step and 3600 seconds of waiting make 25 hours: the wait counts
  // although the game is paused.
  EXPECT_NEAR((The<Clock>().UtcNow() - start).TotalHours(), 25, 0.001);
  EXPECT_FALSE(The<Network>().IsReachable());
  EXPECT_FALSE(The<Application>().IsPaused());
}

TEST(DriveProgram, PrintsWhatItSeesAndFailsAtACoveredButton) {
  const TemporaryFolder folder;
  WriteFileAtomically(folder / "steps", "tree\nshot start.png\ntap Lock\ntap Start\n");
  const auto result =
      RunProgram(Format("quorbit-drive play - --assets test-assets --scene InputPlayground --shots '{0}' < '{0}/steps'",
                        folder.Path().string()));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, HasSubstr(R"({"object":"Playground/Lock","rect":[50,50,200,200]})"));
  // The script comes from standard input, so "-" stands for its name and 4 is the line of "tap
  // Start".
  EXPECT_THAT(result.output,
              HasSubstr(R"({"error":"-:4: tap Start: Playground/Start is covered by Playground/Cover"})"));
  EXPECT_THAT(ReadFile(folder / "start.png"), testing::StartsWith("\x89PNG"));
}

std::vector<std::string> JourneyNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(QUORBIT_JOURNEYS)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
  }
  // A directory is listed in no fixed order.
  std::ranges::sort(names);
  return names;
}

using Journey = testing::TestWithParam<std::string>;

TEST_P(Journey, Succeeds) {
  constexpr std::string_view kOptions = "# options:";
  const TemporaryFolder shots;
  const std::string script = Format("{0}/{1}.txt", QUORBIT_JOURNEYS, GetParam());
  const std::string firstLine = Split(ReadFile(script), '\n').front();
  // A journey's first line may hold more arguments for the program, passed on as they stand.
  const std::string options = firstLine.starts_with(kOptions) ? firstLine.substr(kOptions.size()) : "";
  const auto result =
      RunProgram(Format("quorbit-drive play '{0}' --shots '{1}' {2}", script, shots.Path().string(), options));
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

// GoogleTest allows no hyphen in a test's name. Scripts called a-b and a_b would collide.
INSTANTIATE_TEST_SUITE_P(, Journey, testing::ValuesIn(JourneyNames()),
                         [](const auto& journey) { return ReplaceAll(journey.param, "-", "_"); });

}  // namespace
}  // namespace quorbit
