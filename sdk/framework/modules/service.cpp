/*
 * Holds calls back until a service has started, and limits how long the start may take.
 * StartTimeout and StopTimeout pass the same object and method to the TimeoutManager, and
 * OnTimeout turns an expiry into a failure reason and, if so set, a failed state.
 */
#include "sdk/framework/modules/service.h"

namespace quorbit::OrteliaGames::inline Toolery {

void ServiceBase::WhenInitialized(std::function<void()> callback, std::string methodName) {
  if (Ready() || methodName.empty()) return Package::WhenInitialized(std::move(callback));
  Logger().Warn(methodName + " will be invoked after successful initialization");
  Package::WhenInitialized([this, callback = std::move(callback), methodName] {
    if (callback) callback();
    Logger().Info(methodName + " invoked after successful initialization");
  });
}

void ServiceBase::StartTimeout(std::string_view context, bool abortInitializationOnTimeout) {
  abortOnTimeout = abortInitializationOnTimeout;
  TimeoutManager::Instance()->StartListeningForTimeout(context, this, &ServiceBase::OnTimeout);
}

void ServiceBase::StopTimeout(std::string_view context) {
  TimeoutManager::Instance()->StopListeningForTimeout(context, this, &ServiceBase::OnTimeout);
}

void ServiceBase::OnTimeout() {
  // Listening ends first, and the reason is set before SetState, so it is in place when the failed
  // state is set.
  StopTimeout();
  SetFailureReason(FailureReason::Timeout);
  if (abortOnTimeout) SetState(InitializationResult::FailedToInitialize);
}

}  // namespace quorbit::OrteliaGames::inline Toolery
