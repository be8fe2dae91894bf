/*
 * Initializes the five dummy ads and reports the configured result within the same call; without
 * the asset RequireConfig throws, and setResult is not called.
 */
#include "sdk/ads/dummy/dummy_mediation_service.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy {

void DummyMediationService::OnInitialize(ResultCallback setResult) {
  for (IAd* ad : std::initializer_list<IAd*>{&banner, &interstitial, &rewardedVideo, &appOpen, &mrec}) ad->Initialize();
  setResult(RequireConfig().InitializeSuccessfully ? InitializationResult::Initialized
                                                   : InitializationResult::FailedToInitialize);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy
