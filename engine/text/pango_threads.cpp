#include "engine/text/pango_threads.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace quorbit {
namespace {

constexpr std::chrono::microseconds kPollInterval{200};
constexpr std::chrono::seconds kLongestWait{3};

struct ThreadStatus {
  std::string id;
  std::string name;
  bool isAsleep = true;
};

// The file reads "id (name) state ...". A thread that has just ended has none.
ThreadStatus StatusOf(const std::filesystem::path& threadFolder) {
  std::string line;
  std::getline(std::ifstream(threadFolder / "stat"), line);
  const std::size_t open = line.find('(');
  const std::size_t close = line.rfind(") ");
  if (open == std::string::npos || close == std::string::npos) return {};
  return {line.substr(0, open), line.substr(open + 1, close - open - 1), line[close + 2] == 'S'};
}

bool MayHavePangoThreads() {
  const ThreadStatus self = StatusOf("/proc/thread-self");
  std::error_code ignored;
  for (const auto& folder : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
    const ThreadStatus thread = StatusOf(folder);
    // Until it has first run, a thread bears the name of its maker.
    const bool mayBeNew = thread.id != self.id && thread.name == self.name && !thread.isAsleep;
    if (mayBeNew || thread.name.starts_with("[pango]")) return true;
  }
  return false;
}

}  // namespace

void WaitForPangoThreads() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (MayHavePangoThreads() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(kPollInterval);
}

}  // namespace quorbit
