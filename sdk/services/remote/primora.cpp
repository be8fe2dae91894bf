/*
 * Opens a Storix store on first use, reads a registry of overrides from it and hands that out by
 * reference, so a caller edits it in place and then saves it. Apart from that it lists the
 * settings of Orbisk's assets that can be overridden, and writes values into those assets through
 * reflection. The two halves meet only in the caller, which passes the registry's overrides to
 * OverrideConfigs.
 */
#include "sdk/services/remote/primora.h"

#include "sdk/services/remote/orbisk.h"

namespace quorbit::OrteliaGames::PrimoraModule {
namespace {

using namespace OrbiskModule;
using namespace StorixModule;

bool IsOverridable(const FieldInfo& field) {
  const Kind kind = field.type->GetKind();
  return kind == Kind::Float || kind == Kind::Int32 || kind == Kind::Text || kind == Kind::Bool;
}

void Override(RecordRef config, const RemoteConfigOverride& change) {
  ILog& log = Primora::Instance().Logger();
  // This finds a field whether or not it is marked as a remote setting. GetAllRemoteConfigs lists
  // only the marked ones.
  const FieldInfo* field = config.type->FindField(change.FieldName);
  if (!field) {
    log.Error(Format("{0} of {1} does not exist.", change.FieldName, change.ConfigName));
  } else if (IsOverridable(*field) && change.Value.CopyTo(field->In(config.data))) {
    log.WarnFormat("RemoteConfig {0} of {1} is overriden to be {2}", change.FieldName, change.ConfigName,
                   ToText(change.Value));
  } else {
    log.ErrorFormat("{0} of {1} cannot take this value.", change.FieldName, change.ConfigName);
  }
}

}  // namespace

void RemoteAddress::Describe(Type<RemoteAddress>& type) {
  type.Field("ConfigName", &RemoteAddress::ConfigName)
      .Field("FieldName", &RemoteAddress::FieldName)
      .Field("Prioritize", &RemoteAddress::Prioritize);
}

void RemoteConfigOverride::Describe(Type<RemoteConfigOverride>& type) {
  type.Field("ConfigName", &RemoteConfigOverride::ConfigName)
      .Field("FieldName", &RemoteConfigOverride::FieldName)
      .Field("Value", &RemoteConfigOverride::Value);
}

void DebugRegistry::Describe(Type<DebugRegistry>& type) {
  type.Field("OrbiskOverrides", &DebugRegistry::OrbiskOverrides);
}

void PrimoraConfig::Describe(Type<PrimoraConfig>& type) {
  type.Base<ModuleConfig>()
      .Field("SetOverrideImmediately", &PrimoraConfig::SetOverrideImmediately)
      .Field("RemoteOverrides", &PrimoraConfig::RemoteOverrides);
}

DebugRegistry& Primora::Registry() {
  Primora& self = Instance();
  // Whichever call comes first opens the store and reads the registry. Later calls return the same
  // object, so edits stay in memory until Save.
  if (!self.storix) {
    self.storix = Storix::Preferences(std::string(DefaultStorixID), [&log = self.Logger()](StorixError error) {
      log.Error("Error loading primora storix: " + ToText(error));
    });
    self.registry = self.storix->Get<DebugRegistry>(std::string(InventoryKey));
  }
  return self.registry;
}

void Primora::Save() { Store("Storix saved."); }

void Primora::ResetRegistry() {
  // Assigning into the registry, not replacing it, keeps references from earlier Registry calls
  // valid.
  Registry() = {};
  Store("Storix resetted.");
}

void Primora::Store(std::string_view report) {
  // This has to come first, because Registry opens the store that the next lines dereference.
  const DebugRegistry& current = Registry();
  Instance().storix->Set(std::string(InventoryKey), current);
  Instance().storix->Save();
  Instance().Logger().Debug(report);
}

void Primora::OnInitialize(ResultCallback setResult) {
  Registry();
  setResult(InitializationResult::Initialized);
}

std::vector<RemoteAddress> PrimoraUtility::GetAllRemoteConfigs() {
  std::vector<RemoteAddress> addresses;
  for (const Handle<Asset>& config : Orbisk::ConfigList()) {
    for (const RemoteField& setting : OrbiskUtility::RemoteFieldsOf(*config)) {
      // An enumeration, a double or a 64-bit integer is left out here, as Override would refuse
      // it.
      if (IsOverridable(*setting.field))
        addresses.push_back({std::string(Reflect(*config).type->name), setting.field->name});
    }
  }
  return addresses;
}

void PrimoraUtility::OverrideConfigs(const std::vector<RemoteConfigOverride>& overrides) {
  for (const Handle<Asset>& config : Orbisk::ConfigList()) {
    const RecordRef record = Reflect(*config);
    for (const RemoteConfigOverride& change : overrides) {
      // The match is by class name, so two assets of one class both change. If two overrides name
      // the same field, the later one wins.
      if (change.ConfigName == record.type->name) Override(record, change);
    }
  }
}

}  // namespace quorbit::OrteliaGames::PrimoraModule
