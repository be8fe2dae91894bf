/*
 * Connects the driver to the test runtime. A restart step restarts the runtime, runs the driver's
 * own preparation and then calls Launch, and printed nodes are collected as JSON lines.
 */
#include "tests/support/driver_test.h"

#include "engine/core/json.h"

namespace quorbit {

DriverTest::DriverTest()
    : driver({[this](const auto& beforeLaunch) {
                Restart();
                beforeLaunch();
                Launch();
              },
              [this](const Node& line) { printed.push_back(WriteJson(line)); }, dataFolder.Path()}) {}

SceneObject& DriverTest::Show(std::string_view childrenYaml) {
  // Indents every line of the children, not just the first, so that multi-line YAML stays nested
  // under the key.
  SceneObject& canvas = Spawn("Canvas: 0\nchildren:\n  " + ReplaceAll(childrenYaml, "\n", "\n  "));
  Step();
  return canvas;
}

SceneObject& DriverTest::Named(std::string_view name) {
  SceneObject* object = The<World>().FindByName(name);
  if (!object) throw Error("no active object is named {0}", name);
  return *object;
}

std::string DriverTest::FailureOf(std::string_view step) {
  return ErrorFrom([&] { driver.Run(step); });
}

}  // namespace quorbit
