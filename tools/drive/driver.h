#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/node.h"

namespace quorbit {

// Plays the current runtime as a player would, through input events alone, at 60 virtual frames a second. The steps
// are listed in docs/driver.md.
class Driver {
 public:
  static constexpr double kFrameTime = 1.0 / 60;

  // What only the owner of the runtime can do.
  struct Host {
    // Replaces the runtime, and calls its argument before launching the game in the new one.
    std::function<void(const std::function<void()>& beforeLaunch)> restart;
    std::function<void(const Node&)> print;
    std::filesystem::path shotFolder;
  };

  explicit Driver(Host host) : host(std::move(host)) {}

  // Throws an Error when the step is malformed or cannot be done.
  void Run(std::string_view step);
  // Stops at the first step that fails. The Error begins with the name and the line.
  void RunScript(std::string_view script, std::string_view name);

  void Step(int frames = 1);
  // While the application is paused, no frames run and only the wall clock moves.
  void Wait(double seconds);
  // False when the time runs out first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // Told how long each frame's update took, in milliseconds, right after it; benchmarks time the rest.
  std::function<void(double)> afterFrame;

  const Host host;
};

}  // namespace quorbit
