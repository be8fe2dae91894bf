#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/framework/modules/async_singleton.h"

namespace quorbit::OrteliaGames::GameUtilities {

// A ready-made start-up for a boot scene that holds it: it starts the SDK's modules in the order of their needs, loads
// the game scene meanwhile, and lets it in when every step is done. A module that fails still counts as a step.
// Quorbit itself boots through a chain of its own.
class GameInitializeManager : public AsyncSingletonBehaviour<GameInitializeManager> {
 public:
  using FirstSessionCallback =
      std::function<void(bool firstOrUpdated, bool updated, std::optional<std::string> previousVersion)>;

  // The game has finished one of GameConfig's CustomProcesses. Any other name changes nothing.
  void OnCustomProcessInitializationCompleted(const std::string& processName);

  static void WhenFirstSessionDecided(FirstSessionCallback callback);

  Event<> InitializationStarted;
  Event<> InitializationFinished;
  Event<> StartedWaitingForCustomProcesses;
  Event<float> InitializationProgressChanged;

  bool IsAdTestUser = false;
  int InitializationProgress = 0;
  float SceneLoadingProgress = 0;

 protected:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
  void OnStart() override;
  void OnApplicationQuit() override;
  void OnInitialize(ResultCallback setResult) override;

  virtual Task LoadingSceneRoutine(ResultCallback setResult);
  virtual void CheckAdIdAndOpenDebugMenu();

 private:
  // Starts a module, counts its step when it reports, and goes on with `then`.
  void Start(std::string_view module, std::function<void()> then = {});
  void AfterPlayerData();
  void AfterOrbisk();
  void CalculateTotalSteps();
  void IncrementProgress();
  void ReportProgress();

  int totalSteps = 0;
  std::vector<std::string> customProcesses;  // Those still waiting.
};

}  // namespace quorbit::OrteliaGames::GameUtilities
