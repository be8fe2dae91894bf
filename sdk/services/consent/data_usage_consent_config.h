#pragma once

#include <memory>

#include "sdk/framework/modules/module.h"
#include "sdk/services/consent/regulation_lookup.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

// A lookup as a field. A file gives its class's name, or "" for none.
struct ConfiguredLookup {
  std::shared_ptr<RegulationLookupService::IGetAreaResultAsyncHandler> handler;
};

class DataUsageConsentConfig : public ModuleConfig {
 public:
  static void Describe(Type<DataUsageConsentConfig>& type);

  bool InternetRequired() const override { return false; }

  ConfiguredLookup DataRegulationLookupService{
      std::make_shared<RegulationLookupService::EngineRegulationLookupService>()};
  TemplateRef DefaultPopupAsset;
  int AgeRestriction = 16;
  // The short wording of the popup, instead of the one that asks for the player's age.
  bool UseNativeTexts = true;
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent

template <>
struct quorbit::Codec<quorbit::OrteliaGames::DataUsageConsent::ConfiguredLookup> {
  static OrteliaGames::DataUsageConsent::ConfiguredLookup Read(const Node& node, NodeReader& reader);
  static Node Write(const OrteliaGames::DataUsageConsent::ConfiguredLookup& lookup);
};
