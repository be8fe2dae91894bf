/*
 * Sets up a seeded runtime on virtual time and drives it frame by frame for tests. Restart builds
 * the runtime and routes its log and faults into the fixture's lists; the stepping methods then
 * advance it, and the destructor fails the test if faults are left over.
 */
#include "tests/support/runtime_test.h"

#include "app/wiring.h"
#include "engine/core/files.h"
#include "engine/core/yaml.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/documents.h"

namespace quorbit {

RuntimeTest::RuntimeTest() : options(DefaultRuntimeOptions()) {
  options.dataFolder = dataFolder.Path();
  options.assetFolder = ProgramFolder() / "test-assets";
  options.virtualTime = VirtualTime{};
  options.seed = 1;
  Restart();
}

RuntimeTest::~RuntimeTest() {
  // The runtime goes first, so that faults reported while it shuts down are also checked.
  runtime.reset();
  EXPECT_THAT(faults, IsEmpty());
}

void RuntimeTest::Restart(std::string_view deviceFileYaml) {
  // Without this, the new runtime would be built while the old one still existed, as the
  // assignment destroys the old one last.
  runtime.reset();
  runtime = std::make_unique<Runtime>(options);
  The<EngineLog>().SetSink([this](Severity, std::string_view text) { log.emplace_back(text); });
  runtime->faulted.Subscribe([this](const Fault& fault) { faults.push_back(fault.message); });
  RegisterContentTypes();
  ProvidePlatform(NodeReader().Read<DeviceFile>(ParseYaml(deviceFileYaml, "device.yaml")));
}

void RuntimeTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime->Step(kFrameTime);
}

// Rounds to the nearest frame: 0.5 seconds are 30 frames.
void RuntimeTest::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameTime))); }

// Checks before each step and once more after the last, so a condition that already holds costs no
// frame.
bool RuntimeTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (; !condition(); seconds -= kFrameTime) {
    if (seconds <= 0) return false;
    Step();
  }
  return true;
}

SceneObject& RuntimeTest::Spawn(std::string_view yaml, SceneObject* parent) {
  const Node written = The<Documents>().Substitute(ParseYaml(yaml, "test.yaml"));
  return The<World>().Build("Test", parent, [&](SceneObject& object) { ContentReader().Fill(object, written); });
}

void RuntimeTest::SetContent(std::string path, std::string_view yaml) {
  The<Documents>().Replace(path, ParseYaml(yaml, path + ".yaml"));
}

// Leaves the list empty, so faults taken here no longer fail the test at its end.
std::vector<std::string> RuntimeTest::TakeFaults() { return std::exchange(faults, {}); }

std::string ErrorFrom(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "nothing was thrown";
}

}  // namespace quorbit
