#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "sdk/framework/modules/module.h"
#include "sdk/framework/storage/storix.h"
#include "sdk/services/remote/orbisk_utility.h"

namespace quorbit::OrteliaGames::OrbiskModule {

class Orbisk;

class OrbiskConfig : public ModuleConfig {
 public:
  static void Describe(Type<OrbiskConfig>& type);

  bool InternetRequired() const override { return true; }

  // What whoever edits the map below should normally write.
  std::string defaultProvider = "FirebaseRemoteConfigService";
  // The provider of each remote key.
  std::map<std::string, std::string> settingProviderMap;
  // The assets whose settings are bound. RegisterConfig adds to them.
  std::vector<Handle<Asset>> ConfigLists;
};

class OrbiskDebugger : public ModuleDebugger<OrbiskDebugger, Orbisk, OrbiskConfig> {
 protected:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;

 private:
  static void LogValue(const std::string& key, const Value& value);
};

// Remote configuration. Once a launch, after consent, it fills every marked field of the registered assets: first from
// its cache, then from the providers, whose answers it caches. When it starts late, after being offline, the answers
// reach only the cache and take effect at the next launch. A new version of the application empties the cache.
class Orbisk : public Module<Orbisk, OrbiskConfig, OrbiskDebugger> {
 public:
  // An asset that is registered after the module has started keeps its own values for this launch.
  static void RegisterConfig(Handle<Asset> config);
  static void RegisterService(const std::string& name, IRemoteSettingsService& service);

  static std::vector<Handle<Asset>>& ConfigList() { return Config()->ConfigLists; }
  // The cache.
  static StorixModule::Storix& Storix();

  OrderedMap<std::string, IRemoteSettingsService*> Services;
  // By cache id: what a provider answers when it has no value.
  OrderedMap<std::string, Value> DefaultRemoteVariables;

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void Bind(const ResultCallback& setResult);
  void BindField(const RemoteField& setting);
  void LoadOrCreateCache(const RemoteField& setting);
  void Complete();
  IRemoteSettingsService* ProviderOf(const RemoteField& setting);
  bool UpdateCache(const RemoteField& setting, IRemoteSettingsService& provider);
  void SyncValue(const RemoteField& setting);

  StorixModule::Storix::Ptr cache;
  std::vector<RemoteField> bound;
  std::size_t providersHeard = 0;
};

}  // namespace quorbit::OrteliaGames::OrbiskModule
