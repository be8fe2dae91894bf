#pragma once

#include "sdk/framework/managers/timeout_manager.h"
#include "sdk/framework/modules/module.h"

namespace quorbit::OrteliaGames::inline Toolery {

// What services add to a package: a time limit on the start, and calls that are held back until it has succeeded.
class ServiceBase : public Package {
 public:
  // With a name, the log tells of the wait and of the call.
  void WhenInitialized(std::function<void()> callback, std::string methodName = {});

 protected:
  virtual void RegisterToModule() = 0;

  // A service that starts a time-out stops it when it reports its own result.
  void StartTimeout(std::string_view context = TimeoutManager::InitializationContext,
                    bool abortInitializationOnTimeout = true);
  void StopTimeout(std::string_view context = TimeoutManager::InitializationContext);
  bool AbortInitializationOnTimeout() const { return abortOnTimeout; }

 private:
  void OnTimeout();

  bool abortOnTimeout = true;
};

// The base of a module's vendor or provider. The module has made the checks, so a service starts without any.
template <class TService, class TModule, class TModuleConfig, class TModuleDebugger>
class Service : public ServiceBase {
 public:
  static TService& Instance() { return The<TService>(); }
  static TModule& Module() { return TModule::Instance(); }
  static Handle<TModuleConfig> ModuleConfig() { return TModule::Config(); }

  // The load hook.
  static void Inject() {
    Service& service = Instance();
    service.Enlist();
    service.RegisterToModule();
  }

  std::string_view PackageName() const override { return kTypeName<TService>; }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
