/*
 * Maps names to files below the asset folder, which is taken from the current runtime's options
 * once, when the object is made.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/runtime.h"

namespace quorbit {

// The read-only files that tools/pack made from content/.
class AssetFolder {
 public:
  // This does not look at the disk, so the path may name nothing. Has is false for a folder.
  std::filesystem::path Path(std::string_view name) const { return PathInside(root, name); }
  bool Has(std::string_view name) const { return std::filesystem::is_regular_file(Path(name)); }
  std::string Read(std::string_view name) const { return ReadFile(Path(name)); }

 private:
  const std::filesystem::path root = Runtime::Current().Options().assetFolder;
};

}  // namespace quorbit
