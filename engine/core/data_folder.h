#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/files.h"

namespace quorbit {

// Where everything that outlives the process is kept. One runtime holds it at a time.
class DataFolder {
 public:
  // Makes the folder if need be. Throws when it cannot be written, or is in use.
  explicit DataFolder(const std::filesystem::path& folder);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Root() const { return root; }

  // Throws for a name that would lead out of the folder.
  std::filesystem::path Path(std::string_view name) const { return PathInside(root, name); }

 private:
  const std::filesystem::path root;
  int lockFile = -1;
};

}  // namespace quorbit
