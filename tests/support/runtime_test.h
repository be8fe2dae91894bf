#pragma once

#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/world.h"
#include "platform/local/device_file.h"
#include "tests/support/temporary_folder.h"

namespace quorbit {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A runtime on the virtual clock, with a fresh data folder, the packed test content and the local platform. No load
// hook has been added. A fault that the test does not take fails it.
class RuntimeTest : public testing::Test {
 protected:
  static constexpr double kFrameTime = 1.0 / 60;

  RuntimeTest();
  ~RuntimeTest() override;

  // Destroys the runtime without warning, and makes another from `options` on the same data folder.
  void Restart(std::string_view deviceFileYaml = {});

  void Step(int frames = 1);
  void RunFor(double seconds);
  // False when the time runs out first.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  // Builds an object from YAML, in a file that errors call "test.yaml".
  SceneObject& Spawn(std::string_view yaml, SceneObject* parent = nullptr);
  // Stands in for a file of content/: SetContent("config/AppConfig", "ButtonDelay: 1").
  void SetContent(std::string path, std::string_view yaml);

  // The messages of the faults reported since the last call.
  std::vector<std::string> TakeFaults();

  TemporaryFolder dataFolder;
  RuntimeOptions options;
  std::vector<std::string> log;
  std::vector<std::string> faults;
  std::unique_ptr<Runtime> runtime;
};

// What `action` throws, or "nothing was thrown".
std::string ErrorFrom(const std::function<void()>& action);

}  // namespace quorbit
