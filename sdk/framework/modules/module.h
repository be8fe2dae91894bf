#pragma once

#include "sdk/framework/modules/module_debugger.h"
#include "sdk/framework/modules/package.h"
#include "sdk/framework/utilities/og_utility.h"

namespace quorbit::OrteliaGames::inline Toolery {

// The base of every module's configuration. A derived class whose `Enabled` is a remote setting lists that field
// again, with its attribute.
class ModuleConfig : public Asset {
 public:
  static void Describe(Type<ModuleConfig>& type) {
    type.Field("Enabled", &ModuleConfig::Enabled).Field("AutoInitialize", &ModuleConfig::AutoInitialize);
  }

  virtual bool InternetRequired() const = 0;

  bool Enabled = true;
  // The module starts itself from its load hook, instead of waiting for a start-up chain.
  bool AutoInitialize = false;
};

// The base of every SDK module. It starts only with a configuration that is present and enabled, and with a network
// if that asks for one.
template <class TModule, class TModuleConfig, class TModuleDebugger>
class Module : public SinglePackage<TModule> {
 public:
  // Empty when there is no such asset.
  static Handle<TModuleConfig> Config() { return OGUtility::LoadConfig<TModuleConfig>(); }

  // The load hook. A module with more to do has one of its own, which ends by calling this.
  static void Inject() {
    Module& module = Module::Instance();
    module.Enlist();
    module.InitializeDebugger();
    if (!Config() || !Config()->AutoInitialize) return;
    module.Logger().Info("Auto Initializing");
    module.Initialize();
  }

 protected:
  void InitializeDebugger() { TModuleDebugger::Instance().Initialize(); }

  bool CheckPreconditions() override {
    const Handle<TModuleConfig> config = Config();
    if (!config) return this->Fail(FailureReason::InvalidConfig);
    if (!config->Enabled) return this->Fail(FailureReason::Disabled);
    return !config->InternetRequired() || this->RequireNetwork(LogLevel::Warn);
  }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
