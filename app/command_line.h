#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

struct WindowSize {
  // "540x960". Throws for anything else, and for a side that no screen has.
  static WindowSize Parse(std::string_view text);

  int width = 540;
  int height = 960;
};

// What --assets means: that folder, or if there is none, the one of that name beside the program.
std::filesystem::path FindAssetFolder(const std::filesystem::path& name);

struct CommandLine {
  // Empty after answering --help or --version. Throws for a wrong option.
  static std::optional<CommandLine> Parse(int argc, char** argv);

  std::filesystem::path dataFolder;
  std::filesystem::path deviceFile;
  WindowSize size;
  // For tests, and left out of --help. Empty for the game's own.
  std::filesystem::path assetFolder;
  std::string scene;
};

}  // namespace quorbit
