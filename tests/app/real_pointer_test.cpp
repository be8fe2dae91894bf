/*
 * Runs the built game on a virtual X server, moves a real pointer with xdotool and judges the
 * outcome only by pixel colours in the server's screen dump. Server and game are child processes
 * tied to the scope of the test, and each expectation polls until the colour appears or time runs
 * out.
 */
#include <csignal>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/color.h"
#include "engine/core/files.h"
#include "tests/support/temporary_folder.h"

namespace quorbit {
namespace {

// A shell command that runs until this object goes.
class Background {
 public:
  explicit Background(const std::string& command) {
    // With exec the command replaces the shell and keeps its pid, so the signal in the destructor
    // reaches the command itself.
    const std::string line = "exec " + command;
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    // This notices only that the shell could not start. A command that the shell cannot find shows
    // up later, as a condition that never comes true.
    if (posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
      throw Error("cannot run {0}", command);
    }
  }
  // A copy would signal and wait for the same pid a second time.
  Background(const Background&) = delete;
  ~Background() {
    kill(pid, SIGTERM);
    // Waiting reaps the child and makes sure it has ended before the test's temporary folder,
    // declared earlier, is removed.
    waitpid(pid, nullptr, 0);
  }

 private:
  pid_t pid = 0;
};

// Other processes run in real time, so this is the one place where a test has to poll.
bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono;
  for (const auto end = steady_clock::now() + 90s; steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
    if (condition()) return true;
  }
  return false;
}

// "#RRGGBB", from the window dump in which Xvfb keeps its screen.
std::string ColorAt(const std::filesystem::path& dump, std::size_t x, std::size_t y) {
  constexpr std::size_t kHeaderSize = 0, kBytesPerLine = 48, kColorCount = 76, kBytesPerColor = 12;
  const std::string bytes = ReadFile(dump);
  const auto byte = [&](std::size_t at) -> std::size_t { return static_cast<unsigned char>(bytes.at(at)); };
  // Header fields are four bytes, highest first. The top byte is skipped, which is enough for
  // values below 2^24.
  const auto field = [&](std::size_t at) { return byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
  // The header and the colour table come before the pixels, which take 4 bytes each. With 2160
  // bytes to a line, pixel (270, 480) lies 480 * 2160 + 270 * 4 = 1037880 bytes after the table.
  const std::size_t at = field(kHeaderSize) + field(kColorCount) * kBytesPerColor + y * field(kBytesPerLine) + x * 4;
  // A pixel is stored as blue, green, red, so it is read backwards.
  return Format("#{0:X2}{1:X2}{2:X2}", byte(at + 2), byte(at + 1), byte(at));
}

TEST(RealWindow, AMousePressesAButtonAndDragsAProp) {
  constexpr std::string_view kButton = "#35C46A", kProp = "#FF6B6B", kSky = "#8FD8FF", kDone = "#FFC531";
  const TemporaryFolder folder;
  const std::string path = folder.Path().string();
  const Background server(
      Format("Xvfb -displayfd 1 -screen 0 540x960x24 -nocursor -noreset -fbdir '{0}' > '{0}/display'", path));
  std::string number;
  // Xvfb chooses a free display and writes its number. Until the line break is there, the number
  // may be incomplete.
  ASSERT_TRUE(Eventually([&] { return (number = ReadFileIfExists(folder / "display").value_or("")).ends_with('\n'); }));

  const std::string onDisplay = Format("env DISPLAY=:{0} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy", Trim(number));
  const Background game(Format("{0} '{1}/quorbit' --data-dir '{2}/data' --assets test-assets --scene InputPlayground",
                               onDisplay, ProgramFolder().string(), path));
  const auto mouse = [&](std::string_view moves) {
    return std::system(Format("{0} xdotool {1}", onDisplay, moves).c_str());
  };
  const auto shows = [&](int x, int y, std::string_view color) {
    return Eventually([&] { return ColorAt(folder / "Xvfb_screen0", x, y) == color; });
  };

  // These two wait for the first frame, as a click before it could be lost.
  ASSERT_TRUE(shows(185, 235, kButton));
  ASSERT_TRUE(shows(270, 480, kSky));
  ASSERT_EQ(mouse("mousemove 270 238 click 1"), 0);
  ASSERT_TRUE(shows(270, 480, kProp));
  ASSERT_EQ(mouse("mousemove 270 480 mousedown 1 mousemove 280 600 mousemove 270 722"), 0);
  // The button is still down here, so this shows that the prop follows the pointer before it is
  // dropped.
  ASSERT_TRUE(shows(270, 722, kProp));
  ASSERT_EQ(mouse("mouseup 1"), 0);
  EXPECT_TRUE(shows(270, 69, kDone));
  EXPECT_TRUE(shows(270, 480, kSky));
}

}  // namespace
}  // namespace quorbit
