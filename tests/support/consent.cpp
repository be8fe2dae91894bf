/*
 * Brings the simulated device and the consent modules to a known answer, so that tests need not
 * play the popups. RememberConsent places the device and stores the answer; SettleConsent builds
 * on it, starts what is not yet running and steps frames until consent is final. ChangeConsent
 * makes the choice on the local Usercentrics platform, where any answer but Yes selects nothing.
 */
#include "tests/support/consent.h"

#include "platform/local/local_usercentrics.h"
#include "sdk/services/consent/usercentrics_service.h"
#include "sdk/services/privacy/privacy_policy.h"

namespace quorbit {

using namespace OrteliaGames;
using namespace OrteliaGames::DataUsageConsent;

void RememberConsent(Area area, UserResponse answer) {
  The<Device>().region = area == Area::EuropeEconomicArea ? "DE" : "US";
  The<DeviceFile>().subdivision = area == Area::California ? "CA" : "";
  DataUsageConsentManager::SetUserConsent(UserResponse::Yes);
  if (area != Area::Safe) ChangeConsent(answer);
}

void SettleConsent(Area area, UserResponse answer) {
  // At 60 frames a second this is 20 simulated seconds; after that a stuck consent throws instead
  // of looping forever.
  constexpr int kMostFrames = 1200;
  RememberConsent(area, answer);
  // A load hook may have had its answer before the device was moved.
  DataUsageConsentManager::Config()->DataRegulationLookupService = DataUsageConsentConfig().DataRegulationLookupService;
  DataUsageConsentManager::PreInitialize();
  Services::Usercentrics::UsercentricsDataUsageConsentService::Inject();

  Package& consent = DataUsageConsentManager::Instance();
  // A load hook may have started either module already, so only those still NotInitialized are
  // started, the privacy policy first.
  for (Package* module : {static_cast<Package*>(&PrivacyPolicyPopup::PrivacyPolicy::Instance()), &consent}) {
    if (module->State() == InitializationResult::NotInitialized) module->Initialize();
  }
  for (int frame = 0; !IsFinal(consent.State()); ++frame) {
    if (frame == kMostFrames) throw Error("consent came to no result");
    Runtime::Current().Step(1.0 / 60);
  }
}

void ChangeConsent(UserResponse answer) {
  LocalUsercentrics::Current().Choose(answer == UserResponse::Yes ? LocalUsercentrics::Everything()
                                                                  : LocalUsercentrics::Choice());
}

}  // namespace quorbit
