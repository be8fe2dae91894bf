#pragma once

#include "sdk/services/consent/data_usage_consent_config.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

class DataUsageConsentManager;

// Shows the area and the platform's flags, forces the stored answer, and dumps the consent strings.
class DataUsageConsentDebugger
    : public ModuleDebugger<DataUsageConsentDebugger, DataUsageConsentManager, DataUsageConsentConfig> {
 protected:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;

 private:
  void AddConsentRows();
  void AddIdsRow(std::string name, const auto& ids, int sortPriority);
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent
