#pragma once

#include "tests/support/runtime_test.h"
#include "tools/drive/driver.h"

namespace quorbit {

// A RuntimeTest that is played with the driver's steps (docs/driver.md).
class DriverTest : public RuntimeTest {
 protected:
  DriverTest();

  // Spawns a canvas with these children, and lets a frame pass.
  SceneObject& Show(std::string_view childrenYaml);
  // The active object of that name. Throws when there is none.
  static SceneObject& Named(std::string_view name);

  // Runs steps, one a line. Throws at the first that fails.
  void Play(std::string_view steps) { driver.RunScript(steps, "steps"); }
  // Why one step fails, or "nothing was thrown".
  std::string FailureOf(std::string_view step);

  // What the `restart` step does in the new runtime.
  virtual void Launch() {}

  Driver driver;
  std::vector<std::string> printed;  // Lines of JSON.
};

}  // namespace quorbit
