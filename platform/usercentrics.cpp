/*
 * Registers with reflection the fields of the SDK options and of four consent records, each under
 * its member's own spelling. The header's other records have no Describe.
 */
#include "platform/usercentrics.h"

namespace quorbit {

// Reflection learns of an option only through these calls, so a new member needs an entry here as
// well. The quoted name is separate from the member: renaming one leaves the other as it was.
void UsercentricsOptions::Describe(Type<UsercentricsOptions>& type) {
  type.Field("defaultLanguage", &UsercentricsOptions::defaultLanguage)
      .Field("version", &UsercentricsOptions::version)
      .Field("debugMode", &UsercentricsOptions::debugMode)
      .Field("timeoutMillis", &UsercentricsOptions::timeoutMillis)
      .Field("networkMode", &UsercentricsOptions::networkMode)
      .Field("consentMediation", &UsercentricsOptions::consentMediation)
      .Field("androidStatusBarColor", &UsercentricsOptions::androidStatusBarColor)
      .Field("androidDisableSystemBackButton", &UsercentricsOptions::androidDisableSystemBackButton);
}

void IUsercentricsSdk::ServiceConsent::Describe(Type<ServiceConsent>& type) {
  type.Field("templateId", &ServiceConsent::templateId).Field("status", &ServiceConsent::status);
}

void IUsercentricsSdk::TcfData::Describe(Type<TcfData>& type) { type.Field("tcString", &TcfData::tcString); }

void IUsercentricsSdk::AdditionalConsentModeData::Describe(Type<AdditionalConsentModeData>& type) {
  type.Field("acString", &AdditionalConsentModeData::acString);
}

void IUsercentricsSdk::MediationEvent::Describe(Type<MediationEvent>& type) {
  type.Field("applied", &MediationEvent::applied);
}

}  // namespace quorbit
