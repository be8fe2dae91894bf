/*
 * Runs the boot as callback chains counted in steps, while a polling coroutine loads the game
 * scene. Sentrel goes first, then the player data, then the remaining modules, and each report
 * adds one to InitializationProgress. Custom processes named by the config add steps that the game
 * itself reports. The coroutine lets the scene activate once only the scene's own step is left,
 * and then gives the manager's result.
 */
#include "sdk/services/player/game_initialize_manager.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "sdk/framework/managers/internet_connection_manager.h"
#include "sdk/framework/telemetry/sentrel.h"
#include "sdk/framework/utilities/ad_id_utility.h"
#include "sdk/services/player/game_config.h"
#include "sdk/services/player/player_data.h"

namespace quorbit::OrteliaGames::GameUtilities {
namespace {

using SentrelModule::Sentrel;

constexpr double kStartDelay = 0.25;
constexpr double kPollInterval = 0.1;
// Sentrel, PlayerDataManager, Duskel, Wexley, PrivacyPolicy, DataUsageConsentManager, Kestrune,
// Orbisk, Fennick, Vantrel and Halvane. Adding or dropping a counted module must change this
// number: too high and the scene is never let in, too low and it enters early.
constexpr int kModuleSteps = 11;

// Most modules stand above this folder, so all are reached by name. One that the application lacks has nothing to
// wait for.
void WhenReported(std::string_view module, bool start, std::function<void()> then) {
  const auto& enlisted = The<EnlistedPackages>().byName;
  // Runs `then` at once, inside the caller, so a chain of absent modules goes through without
  // waiting.
  if (!enlisted.contains(module)) return then();
  if (start) enlisted.at(module)->Initialize();
  enlisted.at(module)->WhenReady([then](InitializationResult) { then(); });
}

}  // namespace

void GameInitializeManager::OnStart() {
  AfterRealSeconds(kStartDelay, [this] { Initialize(); });
}

void GameInitializeManager::OnApplicationQuit() {
  PlayerData::SetFirstSession(false);
  AsyncSingletonBehaviour::OnApplicationQuit();
}

void GameInitializeManager::OnInitialize(ResultCallback setResult) {
  InitializationStarted.Raise();
  // Has to precede the first Start: an absent module counts its step immediately, and progress is
  // divided by totalSteps.
  CalculateTotalSteps();
  Start("Sentrel", [this, setResult] {
    StartTask(LoadingSceneRoutine(setResult));
    Sentrel::StartTrackingCustomProcess("PlayerDataManager");
    PlayerDataManager::Instance().Initialize();
    PlayerDataManager::Instance().WhenReady([this](InitializationResult result) {
      Sentrel::StopTrackingCustomProcess("PlayerDataManager", ToText(result));
      IncrementProgress();
      AfterPlayerData();
    });
  });
}

void GameInitializeManager::Start(std::string_view module, std::function<void()> then) {
  WhenReported(module, true, [self = Handle(this), then] {
    // The handle is empty if the manager is gone by the time the module reports; the chain then
    // stops.
    if (!self) return;
    self->IncrementProgress();
    if (then) then();
  });
}

void GameInitializeManager::AfterPlayerData() {
  Start("Duskel");
  Start("Wexley");
  // The nesting makes consent wait for the privacy policy, and Kestrune and Orbisk for consent;
  // Duskel and Wexley run beside this chain.
  Start("PrivacyPolicy", [this] {
    Start("DataUsageConsentManager", [this] {
      Start("Kestrune");
      Start("Orbisk", [this] { AfterOrbisk(); });
    });
  });

  if (GameConfig::Current().CustomProcesses.empty()) return;
  StartedWaitingForCustomProcesses.Raise();
  std::string status = "Custom Process Status:";
  for (const std::string& name : GameConfig::Current().CustomProcesses) {
    status += Format("\n{0}-{1}", name, std::ranges::count(customProcesses, name) > 0 ? "Waiting" : "Completed");
  }
  LoggerOf(*this).Warn(status);
}

void GameInitializeManager::AfterOrbisk() {
  CheckAdIdAndOpenDebugMenu();
  if (!GameConfig::Current().IsInternetRequiredForFennick || InternetConnectionManager::IsOnline()) {
    Start("Fennick");
  } else {
    // Fennick is left out but its step still counts; otherwise the total could not be reached.
    IncrementProgress();
  }
  Start("Vantrel");
  // AfterPlayerData has already started Kestrune, so this only waits for it.
  WhenReported("Kestrune", false, [self = Handle(this)] {
    if (GameConfig::Current().IsHalvaneInitializationEssential) return self->Start("Halvane");
    // When Halvane is not essential its step is counted beforehand, so it starts without holding
    // up the scene.
    self->IncrementProgress();
    WhenReported("Halvane", true, [] {});
  });
}

void GameInitializeManager::OnCustomProcessInitializationCompleted(const std::string& processName) {
  const auto waiting = std::ranges::find(customProcesses, processName);
  if (waiting == customProcesses.end()) return;
  // Erases one occurrence, so a second report of the same name counts only if the config lists it
  // twice.
  customProcesses.erase(waiting);
  IncrementProgress();
}

void GameInitializeManager::WhenFirstSessionDecided(FirstSessionCallback callback) {
  PlayerDataManager::Instance().WhenReady([callback](InitializationResult) {
    callback(PlayerData::FirstSession() || PlayerData::IsGameUpdated(), PlayerData::IsGameUpdated(),
             PlayerData::PreviousVersion());
  });
}

Task GameInitializeManager::LoadingSceneRoutine(ResultCallback setResult) {
  Sentrel::StartTrackingCustomProcess("LoadingScene");
  const auto load = The<Scenes>().Load(GameConfig::Current().sceneId);
  load->allowActivation = false;
  for (; !load->Done().IsDone(); co_await RealSeconds(kPollInterval)) {
    SceneLoadingProgress = load->progress;
    ReportProgress();
    // With two custom processes the total is 14, so 13 counted steps let this pass, provided that
    // the scene has loaded up to kReadyProgress. The allowActivation test makes the finish below
    // run once, though the loop goes on polling until the load is done.
    if (load->allowActivation || load->progress < SceneChange::kReadyProgress ||
        InitializationProgress + 1 < totalSteps)
      continue;
    Sentrel::StopTrackingCustomProcess("LoadingScene", ToText(InitializationResult::Initialized));
    InitializationFinished.Raise();
    The<Application>().targetFrameRate = GameConfig::Current().TargetFrameRate;
    load->allowActivation = true;
    setResult(InitializationResult::Initialized);
  }
}

void GameInitializeManager::CheckAdIdAndOpenDebugMenu() {
  if (!GameConfig::Current().OpenDebugMenuOnTestDevices || GameConfig::Current().TestDeviceIds.empty()) return;
  AdIdUtility::FetchAndDo([self = Handle(this)](const std::string& id) {
    if (id.empty()) return LoggerOf(*self).Debug("Ad ID is invalid.");
    if (std::ranges::count(GameConfig::Current().TestDeviceIds, id) == 0)
      return LoggerOf(*self).Debug("Ad Id isn't in the testers list.");
    self->IsAdTestUser = true;
  });
}

void GameInitializeManager::CalculateTotalSteps() {
  customProcesses = GameConfig::Current().CustomProcesses;
  // The last step is the scene's.
  totalSteps = static_cast<int>(customProcesses.size()) + kModuleSteps + 1;
}

void GameInitializeManager::IncrementProgress() {
  ++InitializationProgress;
  ReportProgress();
}

void GameInitializeManager::ReportProgress() {
  // Scene progress fills the last step: with 12 steps, 6 of them counted and the scene at 0.5,
  // this reports 6.5 / 12, about 0.54.
  InitializationProgressChanged.Raise((SceneLoadingProgress + static_cast<float>(InitializationProgress)) /
                                      static_cast<float>(totalSteps));
}

}  // namespace quorbit::OrteliaGames::GameUtilities
