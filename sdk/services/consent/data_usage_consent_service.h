#pragma once

#include <optional>
#include <string>

#include "sdk/framework/modules/initialization.h"
#include "sdk/services/consent/consent_types.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

class IDataUsageConsentServiceConfig {
 public:
  virtual ~IDataUsageConsentServiceConfig() = default;
};

// A consent-management platform, as the consent module sees it.
class IDataUsageConsentService : public virtual IAsyncInitialize, public virtual IInitializeHandler {
 public:
  virtual bool Ready() const = 0;
  // Null when the asset is missing. An implementation narrows the type to its own.
  virtual const IDataUsageConsentServiceConfig* ServiceConfig() const = 0;

  virtual bool IsConsentRequiredInThisLocation() const = 0;
  // The platform wants the player asked now.
  virtual bool ShouldCollectConsent() const = 0;

  virtual Event<>& BasicConsentFormClosed() = 0;
  virtual Event<>& AdvancedConsentFormClosed() = 0;
  virtual Event<>& ConsentUpdated() = 0;

  virtual std::optional<Area> CurrentArea() const = 0;
  // Null when the service has none.
  virtual const TemplateConsents* ConsentMap() const = 0;
  virtual std::string TCString() const = 0;
  virtual std::string ACString() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual std::string RegionCode() const = 0;

  // The platform's first and second layers.
  virtual void ShowBasicConsentForm() = 0;
  virtual void ShowAdvancedConsentForm() = 0;

  virtual void LogTCFData() = 0;
  virtual void LogACData() = 0;
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent
