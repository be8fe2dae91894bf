#pragma once

#include <functional>

#include "sdk/services/consent/data_usage_consent_manager.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

// Goes on with a package's start once the consent module has a result, whichever it is.
inline void AfterConsent(const Package& waiting, std::function<void()> proceed) {
  DataUsageConsentManager& consent = DataUsageConsentManager::Instance();
  if (!consent.Ready()) {
    waiting.Logger().Warn(Format(
        "DataUsageConsentManager is required for {0}. Will continue after DataUsageConsentManager initialization",
        waiting.PackageName()));
  }
  consent.WhenReady([proceed = std::move(proceed)](InitializationResult) { proceed(); });
}

}  // namespace quorbit::OrteliaGames::DataUsageConsent
