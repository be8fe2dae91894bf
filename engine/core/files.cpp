/*
 * Reads and writes whole files through POSIX descriptors and reports failures with the system's
 * own text. A write fills a temporary file beside the target, flushes it and renames it into
 * place, so the target is never seen half written. KeepDamagedCopy is built on the same reading
 * and writing.
 */
#include "engine/core/files.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "engine/core/error.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> diskIsFull = false;

// Closes the descriptor on every way out, exceptions included. A failed open leaves it negative,
// and the caller must check that while errno still holds the reason.
struct OpenFile {
  OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  const int descriptor;
};

// The default argument reads errno at the moment of the call, so nothing that could change it may
// come between the failure and this.
Error Failure(std::string_view verb, const fs::path& path, int code = errno) {
  return Error("cannot {0} {1}: {2}", verb, path.string(), std::generic_category().message(code));
}

// A single write may take only part: of 10 bytes it may accept 4, and the loop goes on with the
// other 6. An interrupted call is simply repeated.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFileIfExists(const fs::path& path) {
  const OpenFile file(path, O_RDONLY);
  if (file.descriptor < 0) {
    // Only a missing file counts as absent; a lack of permission, for one, still throws.
    if (errno == ENOENT) return std::nullopt;
    throw Failure("read", path);
  }
  std::string bytes;
  char buffer[1 << 16];
  // Zero means the end of the file. A negative count keeps the loop going, so an interrupted read
  // is tried again.
  while (const auto count = read(file.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) throw Failure("read", path);
    if (count > 0) bytes.append(buffer, count);
  }
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  auto bytes = ReadFileIfExists(path);
  if (!bytes) throw Failure("read", path, ENOENT);
  return std::move(*bytes);
}

void SimulateFullDisk(bool full) { diskIsFull = full; }

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (diskIsFull) throw Failure("write", path, ENOSPC);
  // Made absolute so that a bare file name also has a parent folder to create and sync.
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Failure("write", path, error.value());

  // Named after the thread, so that two which save the same file never write into each other's.
  const fs::path temporary = Format("{0}.{1}.tmp", path.string(), gettid());
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // The order matters: the bytes must reach the disk before the rename, or a power cut could leave
  // the name on an incomplete file.
  if (file.descriptor < 0 || !WriteAll(file.descriptor, bytes) || fsync(file.descriptor) != 0 ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved first, because unlink may overwrite errno.
    const int code = errno;
    unlink(temporary.c_str());
    throw Failure("write", path, code);
  }
  // The rename is a change to the folder, so the folder is synced as well to make it last.
  const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.descriptor >= 0) fsync(directory.descriptor);
}

// Saving the same bytes again returns the earlier copy. If ".damaged" holds other bytes,
// ".damaged2" is tried next, and so on.
fs::path KeepDamagedCopy(const fs::path& path, std::string_view bytes) {
  for (int number = 1;; ++number) {
    const fs::path copy = path.string() + (number == 1 ? ".damaged" : Format(".damaged{0}", number));
    const auto earlier = ReadFileIfExists(copy);
    if (!earlier) WriteFileAtomically(copy, bytes);
    if (!earlier || *earlier == bytes) return copy;
  }
}

fs::path PathInside(const fs::path& folder, std::string_view relative) {
  // Normalizing first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is refused.
  const fs::path normal = fs::path(relative).lexically_normal();
  if (normal.empty() || normal.is_absolute() || *normal.begin() == ".." || relative.find('\0') != relative.npos) {
    throw Error("\"{0}\" is not a path inside {1}", relative, folder.string());
  }
  return folder / normal;
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace quorbit
