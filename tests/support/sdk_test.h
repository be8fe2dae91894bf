#pragma once

#include "app/wiring.h"
#include "engine/core/json.h"
#include "engine/scene/application.h"
#include "platform/local/journal.h"
#include "tests/support/consent.h"
#include "tests/support/driver_test.h"

namespace quorbit {

// A DriverTest that launches the application with every load hook, into a scene that has only a canvas for popups.
// The modules that the game's boot would start are the test's to start.
class SdkTest : public DriverTest {
 protected:
  // A new launch on the same data folder. `prepare` runs before the load hooks.
  void Relaunch(std::string_view deviceFileYaml = {}, const std::function<void()>& prepare = {}) {
    Step();
    Restart(deviceFileYaml);
    if (prepare) prepare();
    Launch();
  }

  void Launch() override {
    SetContent("scenes/Blank", "children: {Top: {tag: TopCanvas, Canvas: }}");
    AddLoadHooks();
    The<Application>().Launch("Blank");
  }

  // Starts a module and steps until it has a result. False when it has none in time.
  bool Start(OrteliaGames::Package& module, double seconds = 30) {
    module.Initialize();
    return RunUntil([&] { return IsFinal(module.State()); }, seconds);
  }

  // The parameters, as JSON, of each time that a service wrote that name to the journal.
  static std::vector<std::string> Sent(std::string_view service, std::string_view name) {
    std::vector<std::string> sent;
    for (const JournalEntry& entry : The<Journal>().Read(service)) {
      if (entry.name == name) sent.push_back(WriteJson(entry.params));
    }
    return sent;
  }
};

}  // namespace quorbit
