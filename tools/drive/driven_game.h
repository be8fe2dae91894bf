#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/runtime.h"
#include "tools/drive/driver.h"

namespace quorbit {

// The options that every command takes.
struct DriveOptions {
  std::filesystem::path dataFolder;  // When empty, a new one that is removed afterwards.
  std::filesystem::path deviceFile;
  std::filesystem::path assetFolder;
  std::filesystem::path shotFolder = ".";
  std::string scene;
  int question = 0;   // For `play`: a player who starts on this level's riddle.
  std::string bonus;  // For `play`: a player who starts in this bonus level, by its asset name.
  std::string language;
  WindowSize size;
  std::uint64_t seed = 1;
};

// Writes one line of JSON to standard output, at once.
void PrintLine(const Node& line);

// The real game, headless and on the virtual clock, with a driver at its controls.
class DrivenGame {
 public:
  explicit DrivenGame(DriveOptions options);
  DrivenGame(const DrivenGame&) = delete;
  DrivenGame& operator=(const DrivenGame&) = delete;
  ~DrivenGame();

  // Makes the runtime, in place of any there is, with nothing launched in it.
  void Prepare();
  // Prepare, then launches the game. Until Quit, a second start is like the process being killed and run again.
  void Start(const std::function<void()>& beforeLaunch = {});
  void Quit();

  // How many exceptions the engine has caught, in all runs. Each is also printed.
  int Faults() const { return faults; }

  const DriveOptions options;
  Driver driver;

 private:
  std::filesystem::path scratchFolder;
  std::unique_ptr<Runtime> runtime;
  int faults = 0;
};

}  // namespace quorbit
