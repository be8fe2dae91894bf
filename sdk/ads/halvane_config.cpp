/*
 * Gives the ad settings names for lookup by text and checks that the analytics table knows the
 * events they can trigger. Describe fills the type's field table, which ties a name and, for many
 * fields, a remote key to a member; the debug page finds settings through the same table.
 * UnlistedThresholdEvents works on the current values instead: it turns each threshold into event
 * names and returns those that Kestrune's config does not contain.
 */
#include "sdk/ads/halvane_config.h"

#include "sdk/analytics/kestrune.h"
#include "sdk/services/remote/remote_setting.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The text names are used elsewhere: HalvaneDebugger looks settings up by them and relies on
// finding them, so a field renamed or dropped here must be changed there too. The remote key is a
// separate string and need not follow the member, as Enabled with adsEnabled and TestDeviceIds
// with adsTestDevices show.
void HalvaneConfig::Describe(Type<HalvaneConfig>& type) {
  using Remote = OrbiskModule::RemoteSettingAttribute;
  // The threshold lists, the custom Firebase event names, CumulativeEcpmEvents and
  // MaxEcpmThreshold carry no remote key. TestDeviceIds is a list and names the JSON parser; the
  // other remote fields are single flags or numbers and leave the parser at its default.
  type.Base<ModuleConfig>()
      .Field("Enabled", &HalvaneConfig::Enabled, Remote{"adsEnabled"})
      .Field("AutoLoadBannerAfterInit", &HalvaneConfig::AutoLoadBannerAfterInit, Remote{"autoLoadBannerAfterInit"})
      .Field("AutoShowBannerAfterLoad", &HalvaneConfig::AutoShowBannerAfterLoad, Remote{"autoShowBannerAfterLoad"})
      .Field("BannerEcpmEventThresholds", &HalvaneConfig::BannerEcpmEventThresholds)
      .Field("BannerCumulativeRevenueEventThresholds", &HalvaneConfig::BannerCumulativeRevenueEventThresholds)
      .Field("CustomBannerRevenueEventsToFirebase", &HalvaneConfig::CustomBannerRevenueEventsToFirebase)
      .Field("AutoLoadInterstitialAfterInit", &HalvaneConfig::AutoLoadInterstitialAfterInit,
             Remote{"autoLoadInterstitialAfterInit"})
      .Field("AutoLoadInterstitialAfterClose", &HalvaneConfig::AutoLoadInterstitialAfterClose,
             Remote{"autoLoadInterstitialAfterClose"})
      .Field("FirstInterstitialShowCap", &HalvaneConfig::FirstInterstitialShowCap, Remote{"firstInterstitialShowCap"})
      .Field("RewardedVideoInterstitialCap", &HalvaneConfig::RewardedVideoInterstitialCap,
             Remote{"rewardedVideoInterstitialCap"})
      .Field("InterstitialShowCap", &HalvaneConfig::InterstitialShowCap, Remote{"interstitialShowCap"})
      .Field("InterstitialEcpmEventThresholds", &HalvaneConfig::InterstitialEcpmEventThresholds)
      .Field("InterstitialCumulativeRevenueEventThresholds",
             &HalvaneConfig::InterstitialCumulativeRevenueEventThresholds)
      .Field("CustomInterstitialRevenueEventsToFirebase", &HalvaneConfig::CustomInterstitialRevenueEventsToFirebase)
      .Field("AutoLoadRewardedVideoAfterInit", &HalvaneConfig::AutoLoadRewardedVideoAfterInit,
             Remote{"autoLoadRewardedVideoAfterInit"})
      .Field("AutoLoadRewardedVideoAfterClose", &HalvaneConfig::AutoLoadRewardedVideoAfterClose,
             Remote{"autoLoadRewardedVideoAfterClose"})
      .Field("RewardedVideoEcpmEventThresholds", &HalvaneConfig::RewardedVideoEcpmEventThresholds)
      .Field("RewardedVideoCumulativeRevenueEventThresholds",
             &HalvaneConfig::RewardedVideoCumulativeRevenueEventThresholds)
      .Field("CustomRewardedVideoRevenueEventsToFirebase", &HalvaneConfig::CustomRewardedVideoRevenueEventsToFirebase)
      .Field("AutoLoadAppOpenAfterInit", &HalvaneConfig::AutoLoadAppOpenAfterInit, Remote{"autoLoadAppOpenAfterInit"})
      .Field("AutoLoadAppOpenAfterClose", &HalvaneConfig::AutoLoadAppOpenAfterClose,
             Remote{"autoLoadAppOpenAfterClose"})
      .Field("FirstAppOpenShowCap", &HalvaneConfig::FirstAppOpenShowCap, Remote{"firstAppOpenShowCap"})
      .Field("AppOpenShowCap", &HalvaneConfig::AppOpenShowCap, Remote{"appOpenShowCap"})
      .Field("AppOpenEcpmEventThresholds", &HalvaneConfig::AppOpenEcpmEventThresholds)
      .Field("AppOpenCumulativeRevenueEventThresholds", &HalvaneConfig::AppOpenCumulativeRevenueEventThresholds)
      .Field("CustomAppOpenRevenueEventsToFirebase", &HalvaneConfig::CustomAppOpenRevenueEventsToFirebase)
      .Field("AutoLoadMrecAfterInit", &HalvaneConfig::AutoLoadMrecAfterInit, Remote{"autoLoadMrecAfterInit"})
      .Field("MrecEcpmEventThresholds", &HalvaneConfig::MrecEcpmEventThresholds)
      .Field("MrecCumulativeRevenueEventThresholds", &HalvaneConfig::MrecCumulativeRevenueEventThresholds)
      .Field("CustomMrecRevenueEventsToFirebase", &HalvaneConfig::CustomMrecRevenueEventsToFirebase)
      .Field("FullscreenAdWrapperEnabled", &HalvaneConfig::FullscreenAdWrapperEnabled,
             Remote{"fullscreenAdWrapperEnabled"})
      .Field("FullscreenAdWrapperIntersBeforeForcedRewarded",
             &HalvaneConfig::FullscreenAdWrapperIntersBeforeForcedRewarded,
             Remote{"fullscreenAdWrapperIntersBeforeForcedRewarded"})
      .Field("CumulativeEcpmEvents", &HalvaneConfig::CumulativeEcpmEvents)
      .Field("MaxEcpmThreshold", &HalvaneConfig::MaxEcpmThreshold)
      .Field("SendEcpmEventsToAdjust", &HalvaneConfig::SendEcpmEventsToAdjust, Remote{"sendEcpmEventsToAdjust"})
      .Field("SendAdRevenueEventsToAdjust", &HalvaneConfig::SendAdRevenueEventsToAdjust,
             Remote{"sendAdRevenueEventsToAdjust"})
      .Field("SendCumulativeRevenueEventsToAdjust", &HalvaneConfig::SendCumulativeRevenueEventsToAdjust,
             Remote{"sendCumulativeRevenueEventsToAdjust"})
      .Field("SendEcpmEventsToFirebase", &HalvaneConfig::SendEcpmEventsToFirebase, Remote{"sendEcpmEventsToFirebase"})
      .Field("SendAdRevenueEventsToFirebase", &HalvaneConfig::SendAdRevenueEventsToFirebase,
             Remote{"sendAdRevenueEventsToFirebase"})
      .Field("SendCumulativeRevenueEventsToFirebase", &HalvaneConfig::SendCumulativeRevenueEventsToFirebase,
             Remote{"sendCumulativeRevenueEventsToFirebase"})
      .Field("SendAdRevenueEventsToFacebook", &HalvaneConfig::SendAdRevenueEventsToFacebook,
             Remote{"sendAdRevenueEventsToFacebook"})
      .Field("SendBannerAdRevenueEventsToFacebook", &HalvaneConfig::SendBannerAdRevenueEventsToFacebook,
             Remote{"sendBannerAdRevenueEventsToFacebook"})
      .Field("OpenMediationDebuggerOnTestDevices", &HalvaneConfig::OpenMediationDebuggerOnTestDevices,
             Remote{"openMediationDebuggerOnTestDevices"})
      .Field("TestDeviceIds", &HalvaneConfig::TestDeviceIds,
             Remote{.Name = "adsTestDevices", .ParserType = OrbiskModule::Parser::JSON})
      .Field("AdImpressionCountEventThresholds", &HalvaneConfig::AdImpressionCountEventThresholds);
}

// The result follows the order of the checks: eCPM, cumulative revenue, impression count. Repeats
// are kept: 100 stands in all five default eCPM lists, so if its event is unlisted the name is
// returned five times. With the defaults 15 + 50 + 2 = 67 names are tested, and an empty result
// means that all are listed.
HalvaneConfig::Names HalvaneConfig::UnlistedThresholdEvents() const {
  using KestruneModule::KestruneUtility;
  Names unlisted;
  // The naming function is given only the threshold, not the format it came from, so equal
  // thresholds of two formats share an event. The lists are copied for the length of the call, and
  // an empty one adds nothing.
  const auto check = [&](std::string (*nameOf)(int), std::initializer_list<Thresholds> lists) {
    for (const Thresholds& list : lists) {
      for (const int threshold : list) {
        // Kestrune's config has to exist by the time there is a threshold to test, because it is
        // dereferenced here.
        if (!KestruneModule::Kestrune::Config()->events.contains(nameOf(threshold)))
          unlisted.push_back(nameOf(threshold));
      }
    }
  };
  check(&KestruneUtility::GetECPMEventName,
        {BannerEcpmEventThresholds, InterstitialEcpmEventThresholds, RewardedVideoEcpmEventThresholds,
         AppOpenEcpmEventThresholds, MrecEcpmEventThresholds});
  // Each cumulative threshold has two events, so both naming functions run over the same lists:
  // the banner's 50 is tested once under each name. Five lists of five default thresholds make 25
  // tests a round.
  for (const auto nameOf :
       {&KestruneUtility::GetCumulativeRevenueEventName, &KestruneUtility::GetCumulativeRevenueCountEventName}) {
    check(nameOf, {BannerCumulativeRevenueEventThresholds, InterstitialCumulativeRevenueEventThresholds,
                   RewardedVideoCumulativeRevenueEventThresholds, AppOpenCumulativeRevenueEventThresholds,
                   MrecCumulativeRevenueEventThresholds});
  }
  // This list belongs to no single format, so it is tested once: the default 30 and 50 give two
  // names.
  check(&KestruneUtility::GetAdImpressionCountEventName, {AdImpressionCountEventThresholds});
  return unlisted;
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
