/*
 * Drives a package from NotInitialized through Initializing to a final result. Initialize checks
 * the preconditions and runs the package's own start, which reports back through SetState; that
 * records the time, logs, updates the observable state and then runs the waiters. A start that
 * fails in RequireNetwork subscribes to network changes, and the first reading that is not
 * NotReachable resets the state and calls Initialize again.
 */
#include "sdk/framework/modules/package.h"

#include "sdk/framework/managers/internet_connection_manager.h"

namespace quorbit::OrteliaGames::inline Toolery {

void Package::Initialize() {
  if (state != InitializationResult::NotInitialized) return Logger().Error("Initialization already started or done!");

  failureReason = FailureReason::Unknown;
  SetState(InitializationResult::Initializing);
  startTime = endTime = The<Clock>().Uptime();
  // No report is made here, so a check that answers false must already have called Fail.
  if (!CheckPreconditions()) return;

  Logger().Info(Format("{0}Initializing...", lateInitialized ? "Late" : ""));
  const bool sound =
      Guard(PackageName(), [&] { OnInitialize([this](InitializationResult result) { SetState(result); }); });
  // Otherwise it would never report, and whatever waits for it would wait for ever.
  if (!sound && !IsFinal(state)) Fail(failureReason);
}

void Package::SetState(InitializationResult result) {
  // Taken before the state changes, so the log, subscribers and waiters read the finished
  // duration.
  if (IsFinal(result)) endTime = The<Clock>().Uptime();
  const std::string_view prefix = lateInitialized ? "Late " : "";
  if (result == InitializationResult::Initialized) {
    Logger().InfoFormat("{0}Initialization completed in {1} seconds.", prefix, InitializationDuration());
  } else if (result == InitializationResult::FailedToInitialize) {
    Logger().ErrorFormat("{0}Initialization failed with reason: {1}. It took {2} seconds.", prefix, failureReason,
                         InitializationDuration());
  }
  // Guarded on its own, so that a subscriber that throws does not keep the waiters from running.
  Guard(PackageName(), [&] { state.Set(result); });
  RunWaiters();
}

bool Package::Fail(Toolery::FailureReason reason) {
  // The reason goes first, because SetState logs it and its subscribers may read it.
  failureReason = reason;
  SetState(InitializationResult::FailedToInitialize);
  return false;
}

bool Package::RequireNetwork(LogLevel offlineLevel) {
  if (InternetConnectionManager::IsOnline()) return true;
  Logger().Write(offlineLevel, "App is offline, will initialize again after being online.");
  Fail(FailureReason::NoInternet);
  InternetConnectionManager::NetworkReachabilityChanged().Subscribe(this, &Package::OnNetworkReachabilityChanged);
  return false;
}

void Package::OnNetworkReachabilityChanged(NetworkReachability reachability) {
  if (reachability == NetworkReachability::NotReachable) return;
  // Must come before Initialize, which may fail offline again and subscribe anew.
  InternetConnectionManager::NetworkReachabilityChanged().Unsubscribe(this, &Package::OnNetworkReachabilityChanged);
  failureReason = FailureReason::Unknown;
  // Initialize refuses to run from any other state.
  SetState(InitializationResult::NotInitialized);
  lateInitialized = true;
  Initialize();
}

bool Package::CheckReadyStatusAndReport(std::string_view methodName) const {
  if (!Ready()) Logger().Error(Format("Attempted to {0} before service initialization", methodName));
  return Ready();
}

void Package::Enlist() { The<EnlistedPackages>().byName[PackageName()] = this; }

std::optional<InitializationResult> Package::FinalResult() const {
  return IsFinal(state) ? std::optional(state.Value()) : std::nullopt;
}

}  // namespace quorbit::OrteliaGames::inline Toolery
