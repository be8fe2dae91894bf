/*
 * Reads and writes the regulation lookup of the consent config as a class name, and lists the
 * config's fields for loading.
 */
#include "sdk/services/consent/data_usage_consent_config.h"

namespace quorbit {

using namespace OrteliaGames::DataUsageConsent;
using namespace RegulationLookupService;

// An empty name gives a null handler, while an unknown one is refused. A new lookup class needs
// its own line here before a config can name it.
ConfiguredLookup Codec<ConfiguredLookup>::Read(const Node& node, NodeReader& reader) {
  const auto name = reader.Read<std::string>(node);
  if (name == kTypeName<EngineRegulationLookupService>) return {std::make_shared<EngineRegulationLookupService>()};
  if (name == kTypeName<GoogleRegulationLookupService>) return {std::make_shared<GoogleRegulationLookupService>()};
  if (!name.empty()) node.Refuse("the name of a regulation lookup");
  return {};
}

Node Codec<ConfiguredLookup>::Write(const ConfiguredLookup& lookup) {
  // The name written must match the one Read compares with, or a saved config would not load
  // again.
  return Node::Text(std::string(lookup.handler ? lookup.handler->TypeName() : ""));
}

void DataUsageConsentConfig::Describe(Type<DataUsageConsentConfig>& type) {
  type.Base<ModuleConfig>()
      .Field("DataRegulationLookupService", &DataUsageConsentConfig::DataRegulationLookupService)
      .Field("DefaultPopupAsset", &DataUsageConsentConfig::DefaultPopupAsset)
      .Field("AgeRestriction", &DataUsageConsentConfig::AgeRestriction)
      .Field("UseNativeTexts", &DataUsageConsentConfig::UseNativeTexts);
}

}  // namespace quorbit
