#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/framework/modules/module.h"
#include "sdk/framework/storage/storix.h"

namespace quorbit::OrteliaGames::PrimoraModule {

class Primora;

// Names one remote setting by its asset's class and its field.
struct RemoteAddress {
  static constexpr std::string_view TEST_CATEGORY_NAME = "Test";

  static void Describe(Type<RemoteAddress>& type);
  std::string Category() const { return Prioritize ? std::string(TEST_CATEGORY_NAME) : ConfigName; }

  std::string ConfigName;
  std::string FieldName;
  bool Prioritize = false;
};

struct RemoteConfigOverride {
  static void Describe(Type<RemoteConfigOverride>& type);
  static RemoteConfigOverride Of(const RemoteAddress& address) { return {address.ConfigName, address.FieldName}; }

  std::string ConfigName;
  std::string FieldName;
  quorbit::Value Value;
};

struct DebugRegistry {
  static void Describe(Type<DebugRegistry>& type);

  std::vector<RemoteConfigOverride> OrbiskOverrides;
};

class PrimoraConfig : public ModuleConfig {
 public:
  static void Describe(Type<PrimoraConfig>& type);

  bool InternetRequired() const override { return false; }

  // For debug tools; the module does not read them.
  bool SetOverrideImmediately = false;
  std::vector<RemoteAddress> RemoteOverrides;
};

class PrimoraDebugger : public ModuleDebugger<PrimoraDebugger, Primora, PrimoraConfig> {
 protected:
  void InitializeOptionalParameters() override {}
};

// Keeps a tester's overrides of remote settings. It only loads them: a debug tool applies them with PrimoraUtility.
class Primora : public Module<Primora, PrimoraConfig, PrimoraDebugger> {
 public:
  static constexpr std::string_view DefaultStorixID = "Primora";
  static constexpr std::string_view InventoryKey = "debug";

  static DebugRegistry& Registry();
  static void Save();
  static void ResetRegistry();

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  static void Store(std::string_view report);

  StorixModule::Storix::Ptr storix;
  DebugRegistry registry;
};

struct PrimoraUtility {
  // The remote settings of Orbisk's assets that are a float, an int, a text or a bool.
  static std::vector<RemoteAddress> GetAllRemoteConfigs();

  // Changes the assets in memory only. A value of another type than its field's is logged and passed over.
  static void OverrideConfigs(const std::vector<RemoteConfigOverride>& overrides);
};

}  // namespace quorbit::OrteliaGames::PrimoraModule
