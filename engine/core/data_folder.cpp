#include "engine/core/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace quorbit {

DataFolder::DataFolder(const std::filesystem::path& folder) : root(std::filesystem::absolute(folder)) {
  std::error_code error;
  std::filesystem::create_directories(root, error);
  if (!error && access(root.c_str(), W_OK) == 0)
    lockFile = open(Path("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFile < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw Error("cannot write to the data folder {0}: {1}", root.string(), error.message());
  }
  // The system lets go of this lock when the process ends, so a crash leaves nothing to clean up.
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
    close(lockFile);
    throw Error("the data folder {0} is in use by another copy of the game", root.string());
  }
}

DataFolder::~DataFolder() { close(lockFile); }

}  // namespace quorbit
