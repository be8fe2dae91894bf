#include "sdk/services/remote/orbisk.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "sdk/services/consent/after_consent.h"

namespace quorbit::OrteliaGames::OrbiskModule {
namespace {

constexpr const char* kVersionKey = "___version___";

}  // namespace

void OrbiskConfig::Describe(Type<OrbiskConfig>& type) {
  type.Base<ModuleConfig>()
      .Field("defaultProvider", &OrbiskConfig::defaultProvider)
      .Field("settingProviderMap", &OrbiskConfig::settingProviderMap)
      .Field("ConfigLists", &OrbiskConfig::ConfigLists);
}

void OrbiskDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  for (const auto& [name, service] : Module().Services) {
    AddRequiredView<bool>(
        name, [service] { return service->Ready(); }, {}, kFirstPriority + 5);
  }
}

void OrbiskDebugger::InitializeOptionalParameters() {
  const auto logAll = [](const auto& values) {
    for (const auto& [key, value] : values) LogValue(key, value);
  };
  AddOptionalButton(
      "Log Default Variables", [logAll] { logAll(Module().DefaultRemoteVariables); }, 1);
  AddOptionalButton(
      "Log Cached Variables", [logAll] { logAll(Orbisk::Storix().storedValues); }, 2);
}

void OrbiskDebugger::LogValue(const std::string& key, const Value& value) {
  Module().Logger().DebugFormat("{0} = {1}", key, ToText(value));
}

void Orbisk::RegisterConfig(Handle<Asset> config) {
  if (!config) return Instance().Logger().Error("You can't register a null object!");
  if (Config() && std::ranges::count(ConfigList(), config) == 0) ConfigList().push_back(config);
}

void Orbisk::RegisterService(const std::string& name, IRemoteSettingsService& service) {
  Orbisk& self = Instance();
  if (self.Services.contains(name)) return self.Logger().Warn(name + " is already added to Orbisk");
  self.Services[name] = &service;
  self.Logger().Debug(name + " is registered to Orbisk");
}

StorixModule::Storix& Orbisk::Storix() {
  auto& cache = Instance().cache;
  if (!cache) cache = StorixModule::Storix::Preferences("Orbisk");
  return *cache;
}

void Orbisk::OnInitialize(ResultCallback setResult) {
  if (Services.empty()) {
    Logger().Error("There is no service registered!");
    Fail(FailureReason::NoService);
    return;
  }
  DataUsageConsent::AfterConsent(*this, [this, setResult] { Bind(setResult); });
}

void Orbisk::Bind(const ResultCallback& setResult) {
  auto& cached = Storix().storedValues;
  const std::string& version = The<Application>().Version();
  if (ToText(cached[kVersionKey]) != version) cached = {{kVersionKey, version}};

  for (const Handle<Asset>& config : ConfigList()) {
    if (!config) continue;
    Logger().InfoFormat("Starting configuration: {0}", Reflect(*config).type->name);
    for (const RemoteField& setting : OrbiskUtility::RemoteFieldsOf(*config)) BindField(setting);
  }

  for (const auto& [name, service] : Services) {
    service->Initialize();
    service->WhenReady([this, name, setResult](InitializationResult result) {
      Logger().InfoFormat("{0}Initialized service {1}/{2}: {3}; Status: {4}", LateInitialized() ? "Late" : "",
                          ++providersHeard, Services.size(), name, result);
      if (providersHeard < Services.size()) return;
      Complete();
      setResult(InitializationResult::Initialized);
    });
  }
}

void Orbisk::BindField(const RemoteField& setting) {
  LoadOrCreateCache(setting);
  const std::string id = OrbiskUtility::GetCacheId(setting);
  if (!DefaultRemoteVariables.contains(id) || setting.attribute->UseAsDefault) {
    DefaultRemoteVariables[id] = OrbiskUtility::ExtractValue(setting);
  }
  Logger().DebugFormat(
      "Remote variable field \"{0} ({1} - cache id: {2})\" is waiting for configuration with default value: {3}",
      setting.attribute->Name, setting.field->name, id, ToText(DefaultRemoteVariables[id]));
  bound.push_back(setting);
}

void Orbisk::LoadOrCreateCache(const RemoteField& setting) {
  const auto [entry, isNew] =
      Storix().storedValues.try_emplace(OrbiskUtility::GetCacheId(setting), OrbiskUtility::ExtractValue(setting));
  if (isNew) return;
  Value& cached = entry->second;
  try {
    OrbiskUtility::Assign(setting, cached);
  } catch (const Error&) {
    if (setting.attribute->ParserType == Parser::JSON) {
      return Logger().Fatal(Format("Couldn't parse {0} : {1}", setting.field->name, ToText(cached)),
                            std::current_exception());
    }
    Logger().Fatal(Format("Re-adding {0} to cache", setting.attribute->Name), std::current_exception());
    cached = OrbiskUtility::ExtractValue(setting);
  }
}

void Orbisk::Complete() {
  for (const RemoteField& setting : bound) {
    IRemoteSettingsService* provider = ProviderOf(setting);
    if (provider && UpdateCache(setting, *provider) && !LateInitialized()) SyncValue(setting);
  }
  Storix().Save();
}

IRemoteSettingsService* Orbisk::ProviderOf(const RemoteField& setting) {
  const std::string& key = setting.attribute->Name;
  const auto& providers = Config()->settingProviderMap;
  const auto* bespoke = dynamic_cast<const RemoteConfigAssetBase*>(setting.config.Get());
  const std::string name = providers.contains(key) ? providers.at(key)
                           : bespoke               ? std::string(bespoke->ProviderName())
                                                   : "";
  if (IsBlank(name) || IsBlank(key)) {
    Logger().ErrorFormat("Remote setting field \"{0}\" doesn't have a provider", key);
    return nullptr;
  }
  if (!Services.contains(name)) {
    Logger().ErrorFormat("Remote setting field \"{0}\" has an invalid provider! (provider: {1})", key, name);
    return nullptr;
  }
  Logger().DebugFormat(LateInitialized()
                           ? "Remote setting field \"{0}\" is provided by {1} [LATE INITIALIZE - CACHE UPDATE ONLY]"
                           : "Remote setting field \"{0}\" is provided by {1}",
                       key, name);
  return Services[name];
}

bool Orbisk::UpdateCache(const RemoteField& setting, IRemoteSettingsService& provider) {
  try {
    Value answer =
        OrbiskUtility::ToCacheForm(setting, provider.GetValue(*setting.field->type, setting.attribute->Name));
    Storix().storedValues[OrbiskUtility::GetCacheId(setting)] = std::move(answer);
    return true;
  } catch (const Error&) {
    Logger().Fatal("Couldn't update cache", std::current_exception());
    return false;
  }
}

void Orbisk::SyncValue(const RemoteField& setting) {
  const Value& value = Storix().storedValues[setting.attribute->Name];
  try {
    OrbiskUtility::Assign(setting, value);
  } catch (const Error&) {
    const bool isJson = setting.attribute->ParserType == Parser::JSON;
    Logger().Fatal(isJson ? Format("Couldn't parse {0}: {1}", setting.field->name, ToText(value))
                          : "Couldn't set value to config field",
                   std::current_exception());
  }
}

}  // namespace quorbit::OrteliaGames::OrbiskModule
