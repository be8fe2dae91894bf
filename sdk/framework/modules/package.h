#pragma once

#include <map>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/net/network.h"
#include "sdk/framework/logging/log_manager.h"
#include "sdk/framework/modules/result_waiters.h"

namespace quorbit::OrteliaGames::inline Toolery {

// The life cycle that modules, services and bridges share: one start, an observable state, a reason for failure and
// a measured duration. Only a start that failed for want of a network is ever repeated.
class Package : public ResultWaiters, public virtual IInitializeHandler {
 public:
  Subject<InitializationResult>& State() override { return state; }
  Toolery::FailureReason FailureReason() const override { return failureReason; }
  double InitializationDuration() const override { return (endTime - startTime).TotalSeconds(); }
  bool Ready() const override { return state == InitializationResult::Initialized; }
  // True once the offline retry has started it again.
  bool LateInitialized() const { return lateInitialized; }

  void Initialize() final;

  // Named after the class unless overridden.
  virtual ILog& Logger() const { return LogManager::GetLogger(PackageName()); }

 protected:
  // Answers false, having failed the start, when it cannot go ahead.
  virtual bool CheckPreconditions() { return true; }

  // The package's own start. It reports through `setResult`, at once or later, having set the reason for a failure.
  // If it throws, the fault is reported and the start has failed.
  virtual void OnInitialize(ResultCallback setResult) = 0;

  void SetFailureReason(Toolery::FailureReason reason) { failureReason = reason; }
  void SetState(InitializationResult result);
  // Sets the reason and reports failure. Answers false, for the convenience of CheckPreconditions.
  bool Fail(Toolery::FailureReason reason);

  // Offline, it says so at the given level, fails the start and has it repeated when the network returns.
  bool RequireNetwork(LogLevel offlineLevel);

  // Guards an operation: answers Ready, and logs an error when that is false.
  bool CheckReadyStatusAndReport(std::string_view methodName) const;

  // Makes the package known to start-up telemetry.
  void Enlist();

 private:
  std::optional<InitializationResult> FinalResult() const override;
  void OnNetworkReachabilityChanged(NetworkReachability reachability);

  Subject<InitializationResult> state{InitializationResult::NotInitialized};
  Toolery::FailureReason failureReason = Toolery::FailureReason::Unknown;
  bool lateInitialized = false;
  TimeSpan startTime;
  TimeSpan endTime;
};

// The packages whose load hooks have run, by name.
struct EnlistedPackages {
  std::map<std::string_view, Package*> byName;
};

// A package of which the runtime has one.
template <class T>
class SinglePackage : public Package {
 public:
  static T& Instance() { return The<T>(); }

  std::string_view PackageName() const override { return kTypeName<T>; }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
