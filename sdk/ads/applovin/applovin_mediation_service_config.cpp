/*
 * Ties the settings of the MAX service to their field names and works out which ad units are in
 * use. Describe links each listed member to a name and, for some, to a remote key. The two revenue
 * optimisation answers combine a feature flag with a fast unit id, and the three id lists feed
 * such an answer into UnitIds. BusinessBannerAd and ChooseAd take a list when they build their
 * ads, so the order set here is the order they receive.
 */
#include "sdk/ads/applovin/applovin_mediation_service_config.h"

#include "sdk/services/remote/remote_setting.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {
namespace {

using Config = ApplovinMediationServiceConfig;

// Two units with one id would both report each of its impressions.
Config::Ids UnitIds(bool useFast, std::string_view fastId, std::string_view defaultId) {
  // The default id is added in either case, so the list has one or two entries. With the fast unit
  // in use, " f " and "d" give {"f", "d"}, while "d " and "d" give {"d"}.
  Config::Ids ids;
  // Both ids are trimmed before they are compared, because ids that differ only in outer blanks
  // name the same unit.
  if (useFast && Trim(fastId) != Trim(defaultId)) ids.emplace_back(Trim(fastId));
  ids.emplace_back(Trim(defaultId));
  return ids;
}

}  // namespace

// An entry holds a field name, a member and, where a Remote follows, the key of a remote setting.
// The three names may differ: the field _enableAndroidExtraBannerFeatures belongs to
// UseExtraBannerFeatures, and AdaptiveBanner has the remote key adaptiveBannerEnabled. Renaming a
// member therefore leaves its strings as they are.
void Config::Describe(Type<Config>& type) {
  using Remote = OrbiskModule::RemoteSettingAttribute;
  // The SDK key and the ad unit ids carry no Remote, whereas the feature flags and the timings
  // that go with them do.
  type.Field("_maxSdkKey", &Config::_maxSdkKey)
      .Field("_enableAndroidExtraBannerFeatures", &Config::UseExtraBannerFeatures,
             Remote{"enableAndroidExtraBannerFeatures"})
      .Field("_enableAndroidExtraInterstitialFeatures", &Config::UseExtraInterstitialFeatures,
             Remote{"enableAndroidExtraInterstitialFeatures"})
      .Field("_enableAndroidExtraRewardedVideoFeatures", &Config::UseExtraRewardedVideoFeatures,
             Remote{"enableAndroidExtraRewardedVideoFeatures"})
      .Field("_androidBannerAdUnitID", &Config::_androidBannerAdUnitID)
      .Field("androidFastBannerAdUnitId", &Config::androidFastBannerAdUnitId)
      .Field("androidFastBannerTimeout", &Config::FastBannerTimeout, Remote{"androidFastBannerTimeout"})
      .Field("androidBannerPlacement", &Config::BannerPlacement, Remote{"androidBannerPlacement"})
      .Field("androidBannerVerticalOffset", &Config::BannerVerticalOffset, Remote{"androidBannerVerticalOffset"})
      .Field("_androidInterstitialAdUnitID", &Config::_androidInterstitialAdUnitID)
      .Field("_androidFastInterstitialAdUnitId", &Config::_androidFastInterstitialAdUnitId)
      .Field("_androidFirstInterstitialTimeout", &Config::FirstInterstitialTimeout,
             Remote{"androidFirstInterstitialTimeout"})
      .Field("_androidInterstitialForceSwitchInterval", &Config::InterstitialForceSwitchInterval,
             Remote{"androidInterstitialForceSwitchInterval"})
      .Field("_androidRewardedVideoAdUnitID", &Config::_androidRewardedVideoAdUnitID)
      .Field("_androidFastRewardedVideoAdUnitId", &Config::_androidFastRewardedVideoAdUnitId)
      .Field("_androidFirstRewardedVideoTimeout", &Config::FirstRewardedVideoTimeout,
             Remote{"androidFirstRewardedVideoTimeout"})
      .Field("_androidRewardedVideoForceSwitchInterval", &Config::RewardedVideoForceSwitchInterval,
             Remote{"androidRewardedVideoForceSwitchInterval"})
      .Field("_androidAppOpenAdUnitID", &Config::_androidAppOpenAdUnitID)
      .Field("_androidMrecAdUnitID", &Config::_androidMrecAdUnitID)
      .Field("bannerInitialPollDelay", &Config::BannerInitialPollDelay, Remote{"bannerInitialPollDelay"})
      .Field("bannerRevenuePollInterval", &Config::BannerRevenuePollInterval, Remote{"bannerRevenuePollInterval"})
      .Field("bannerForceSwitchInterval", &Config::BannerForceSwitchInterval, Remote{"bannerForceSwitchInterval"})
      .Field("MuteAudio", &Config::MuteAudio)
      .Field("VerboseLogging", &Config::VerboseLogging)
      .Field("AdaptiveBanner", &Config::AdaptiveBanner, Remote{"adaptiveBannerEnabled"})
      .Field("BannerBackgroundColor", &Config::BannerBackgroundColor)
      .Field("AmazonAdapterEnabled", &Config::AmazonAdapterEnabled, Remote{"applovinAmazonAdapterEnabled"})
      .Field("AmazonBannerEnabled", &Config::AmazonBannerEnabled, Remote{"applovinAmazonBannerEnabled"})
      .Field("AmazonInterstitialEnabled", &Config::AmazonInterstitialEnabled,
             Remote{"applovinAmazonInterstitialEnabled"})
      .Field("AmazonRewardedVideoEnabled", &Config::AmazonRewardedVideoEnabled,
             Remote{"applovinAmazonRewardedVideoEnabled"})
      .Field("_amazonAndroidAppId", &Config::AmazonAppId)
      .Field("_amazonAndroidBannerId", &Config::AmazonBannerId)
      .Field("_amazonAndroidInterstitialId", &Config::AmazonInterstitialId)
      .Field("_amazonAndroidRewardedVideoId", &Config::AmazonRewardedVideoId)
      .Field("AmazonBannerSize", &Config::AmazonBannerSize)
      .Field("AmazonVideoSize", &Config::AmazonVideoSize)
      .Field("AmazonVerboseLogs", &Config::AmazonVerboseLogs)
      .Field("AmazonCanUseGeoLocation", &Config::AmazonCanUseGeoLocation)
      .Field("AmazonMraidPolicy", &Config::AmazonMraidPolicy)
      .Field("AmazonMraidSupportedVersions", &Config::AmazonMraidSupportedVersions);
}

// An id made only of blanks counts as missing, so the flag alone does not bring in a second unit.
// ChooseAd asks this to pick between a MultiInterstitialAd and a single unit.
bool Config::UseInterstitialRevenueOptimization() const {
  return UseExtraInterstitialFeatures && !Trim(_androidFastInterstitialAdUnitId).empty();
}

// With the flag at its default of true, filling in the fast id is enough to turn this on.
bool Config::UseRewardedVideoRevenueOptimization() const {
  return UseExtraRewardedVideoFeatures && !Trim(_androidFastRewardedVideoAdUnitId).empty();
}

// UseFastBanner is already false for a blank fast id, so no empty fast id can enter the list. The
// temporary strings live until the call returns, and the list holds its own copies.
Config::Ids Config::BannerAdUnitIds() const { return UnitIds(UseFastBanner(), FastBannerId(), BannerID()); }

// If the fast and the default id are equal, optimisation still counts as on but the list has one
// entry, so a MultiInterstitialAd is then built from a single unit.
Config::Ids Config::InterstitialAdUnitIds() const {
  return UnitIds(UseInterstitialRevenueOptimization(), _androidFastInterstitialAdUnitId, InterstitialID());
}

// A fast id that is filled in is still left out when the feature flag is off.
Config::Ids Config::RewardedVideoAdUnitIds() const {
  return UnitIds(UseRewardedVideoRevenueOptimization(), _androidFastRewardedVideoAdUnitId, RewardedVideoID());
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
