#include <chrono>
#include <fcntl.h>
#include <random>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <thread>
#include <unistd.h>

#include "tests/support/command.h"
#include "tests/support/runtime_test.h"
#include "tests/support/temporary_folder.h"

extern char** environ;

namespace quorbit {
namespace {

// A campaign that runs until it is killed: what it printed, and how it ended.
struct KilledRun {
  std::string output;
  bool killed = false;
  int exitCode = 0;
};

// Starts a campaign and kills it with SIGKILL after `lifetime`, unless it ends first.
KilledRun CampaignKilledAfter(const std::filesystem::path& data, std::chrono::milliseconds lifetime) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw Error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const std::string program = (ProgramFolder() / "quorbit-drive").string();
  const std::string dataDir = data.string();
  std::vector<std::string> arguments = {program, "campaign", "--data-dir", dataDir, "--shots", dataDir};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) throw Error("no spawn");
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);

  KilledRun run;
  const auto deadline = std::chrono::steady_clock::now() + lifetime;
  int status = 0;
  for (;;) {
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      run.killed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
  close(pipeEnds[0]);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::vector<int> LevelsPrinted(const std::string& output) {
  static const std::regex line(R"re(\{"level":(\d+),"ok":true)re");
  std::vector<int> levels;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    levels.push_back(std::stoi((*it)[1]));
  }
  return levels;
}

// A player whose game is killed at any moment, in the boot, in a level, in a save, finds it start again at the
// level after the last one it reported won, or later, never earlier. QUORBIT_KILLS sets how many kills (default 12).
TEST(KillCommand, AGameKilledAtAnyMomentStartsAgainNeverBehindWhatItReported) {
  const char* count = std::getenv("QUORBIT_KILLS");
  const int kills = count ? std::atoi(count) : 12;
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> lifetime(100, 6000);
  auto data = std::make_unique<TemporaryFolder>();
  int reported = 0;
  int reports = 0;
  int finished = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const KilledRun run = CampaignKilledAfter(data->Path(), std::chrono::milliseconds(lifetime(random)));
    const std::vector<int> levels = LevelsPrinted(run.output);
    if (!run.killed) {
      EXPECT_EQ(run.exitCode, 0) << run.output;
    }
    EXPECT_THAT(run.output, Not(HasSubstr("\"ok\":false"))) << "kill " << kill;
    EXPECT_THAT(run.output, Not(HasSubstr("\"fault\""))) << "kill " << kill;
    if (!levels.empty()) {
      EXPECT_GT(levels.front(), reported) << "after kill " << kill << " the game went back:\n" << run.output;
      reported = levels.back();
      reports += static_cast<int>(levels.size());
    }
    // A campaign that got to its end starts over with a new player.
    if (!run.killed) {
      data = std::make_unique<TemporaryFolder>();
      reported = 0;
      ++finished;
    }
  }
  std::printf("%d kills; %d levels reported won; %d campaigns finished\n", kills, reports, finished);
}

}  // namespace
}  // namespace quorbit
