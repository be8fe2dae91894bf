#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/ordered_map.h"
#include "sdk/framework/modules/module.h"

namespace quorbit::OrteliaGames::SentrelModule {

class Sentrel;

// Where the measurements go. The analytics module, which stands above the framework, provides it to the runtime;
// without one they are only logged.
class ITelemetryChannel {
 public:
  using Parameters = OrderedMap<std::string, Value>;

  virtual ~ITelemetryChannel() = default;

  // Sends the event once the channel is up, and asks for its parameters only then.
  virtual void Send(std::string eventName, std::function<Parameters()> parameters) = 0;
};

class SentrelConfig : public ModuleConfig {
 public:
  static void Describe(Type<SentrelConfig>& type);

  bool InternetRequired() const override { return false; }

  // The game calls StopTrackingStartup itself, instead of start-up ending with the first change of scene.
  bool CustomStartupTracking = false;
};

class SentrelDebugger : public ModuleDebugger<SentrelDebugger, Sentrel, SentrelConfig> {
 protected:
  void InitializeOptionalParameters() override;
};

// Start-up telemetry: times the whole start, each of the SDK's packages, and spans that the game names.
class Sentrel : public Module<Sentrel, SentrelConfig, SentrelDebugger> {
 public:
  // The load hook that starts the clock.
  static void PreInitialize();

  static void StopTrackingStartup();
  static void StartTrackingPackage(IInitializeHandler& package);
  static void StartTrackingCustomProcess(const std::string& name);
  // A negative `userResponseDuration` means that the player was not asked anything.
  static void StopTrackingCustomProcess(const std::string& name, const std::string& initializationResult,
                                        const std::string& failureReason = {}, double userResponseDuration = -1);

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void OnActiveSceneChanged(const std::string& from, const std::string& to);
  void OnPackageFinished(InitializationResult result, IInitializeHandler& package);

  TimeSpan startupTime;
  OrderedMap<std::string, std::string> startupProperties;
  std::map<std::string, TimeSpan> customProcessStartTimes;
};

}  // namespace quorbit::OrteliaGames::SentrelModule
