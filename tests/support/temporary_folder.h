/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/error.h"

namespace quorbit {

// An empty folder that goes away with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorbit-XXXXXX";
    // Replaces the X's in `pattern` in place with the name it created.
    if (!mkdtemp(pattern.data())) throw Error("cannot make a temporary folder");
    path = pattern;
  }
  // A copy would delete the same folder twice.
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(std::string_view name) const { return path / name; }

 private:
  std::filesystem::path path;
};

}  // namespace quorbit
