/*
 * Registers the consent configs and the stored consent map as types, and ties the start of the
 * consent module to the application's load phases. The Usercentrics service is injected before the
 * first scene, ahead of the manager, which is injected after it.
 */
#include "sdk/services/consent/consent_hooks.h"

#include "engine/serial/stored_types.h"
#include "sdk/services/consent/usercentrics_service.h"
#include "sdk/services/privacy/privacy_policy.h"

namespace quorbit::OrteliaGames {

using namespace DataUsageConsent;
using namespace DataUsageConsent::Services::Usercentrics;
using namespace PrivacyPolicyPopup;

void RegisterConsentTypes(TypeRegistry& types) {
  types.Add<DataUsageConsentConfig, UsercentricsDataUsageConsentServiceConfig, PrivacyPolicyConfig>();
  // The manager saves its consent map as a TemplateConsents value, so this type is registered with
  // the stored types and not with the configs.
  The<StoredTypes>().Add<TemplateConsents>();
}

void AddConsentLoadHooks(Application& application) {
  application.AddLoadHook(LoadPhase::Earliest, &DataUsageConsentManager::PreInitialize);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &UsercentricsDataUsageConsentService::Inject);
  application.AddLoadHook(LoadPhase::AfterFirstScene, &PrivacyPolicy::Inject);
  application.AddLoadHook(LoadPhase::AfterFirstScene, &DataUsageConsentManager::Inject);
}

}  // namespace quorbit::OrteliaGames
