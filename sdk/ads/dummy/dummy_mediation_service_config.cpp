/*
 * Ties a name to each setting of the dummy configuration through a member pointer, so that code
 * holding the Type can reach the settings by name.
 */
#include "sdk/ads/dummy/dummy_mediation_service_config.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy {

void DummyMediationServiceConfig::Describe(Type<DummyMediationServiceConfig>& type) {
  using Config = DummyMediationServiceConfig;
  // A setting added to the class needs its own entry here, or the description will not include it.
  // Name and pointer are paired by hand: all switches are bool and all delays are int, so an entry
  // that points to another setting of the same type still compiles.
  type.Field("InitializeSuccessfully", &Config::InitializeSuccessfully)
      .Field("LoadBannerSuccessfully", &Config::LoadBannerSuccessfully)
      .Field("LoadInterstitialSuccessfully", &Config::LoadInterstitialSuccessfully)
      .Field("LoadRewardedVideoSuccessfully", &Config::LoadRewardedVideoSuccessfully)
      .Field("LoadAppOpenSuccessfully", &Config::LoadAppOpenSuccessfully)
      .Field("LoadMrecSuccessfully", &Config::LoadMrecSuccessfully)
      .Field("ShowBannerSuccessfully", &Config::ShowBannerSuccessfully)
      .Field("ShowInterstitialSuccessfully", &Config::ShowInterstitialSuccessfully)
      .Field("ShowRewardedVideoSuccessfully", &Config::ShowRewardedVideoSuccessfully)
      .Field("ShowAppOpenSuccessfully", &Config::ShowAppOpenSuccessfully)
      .Field("ShowMrecSuccessfully", &Config::ShowMrecSuccessfully)
      .Field("GiveRewardAfterRewardedVideo", &Config::GiveRewardAfterRewardedVideo)
      .Field("LoadBannerDelay", &Config::LoadBannerDelay)
      .Field("LoadInterstitialDelay", &Config::LoadInterstitialDelay)
      .Field("LoadRewardedVideoDelay", &Config::LoadRewardedVideoDelay)
      .Field("LoadAppOpenDelay", &Config::LoadAppOpenDelay)
      .Field("LoadMrecDelay", &Config::LoadMrecDelay);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy
