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

struct CommandLine {
  // Empty after answering --help or --version. Throws for a wrong option.
  static std::optional<CommandLine> Parse(int argc, char** argv);

  std::filesystem::path dataFolder;
  std::filesystem::path deviceFile;
  WindowSize size;
};

}  // namespace quorbit
