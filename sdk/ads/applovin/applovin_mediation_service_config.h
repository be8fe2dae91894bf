/*
 * Holds the values that the ad classes read through Settings(), and small answers worked out from
 * them. The fields are plain data with defaults, the Use methods join a feature flag with a usable
 * fast id, and the timing checks turn a number of zero or less into "off". Two calls can give
 * different answers if a field changes in between, so a caller that needs one lasting choice has
 * to keep it, as BusinessBannerAd does with its current banner.
 */
#pragma once

#include <vector>

#include "engine/scene/resources.h"
#include "platform/amazon_sdk.h"
#include "platform/max_sdk.h"
#include "sdk/ads/mediation_service.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// The key, the ad units and the timings of the MAX service. Times are real seconds. Nothing is cached, so a remote
// setting changes every later answer.
class ApplovinMediationServiceConfig : public Asset,
                                       public IMediationServiceConfig,
                                       public IAppOpenAdConfig,
                                       public IMrecAdConfig {
 public:
  using Ids = std::vector<std::string>;

  // A member added to this class gets a field name only if it is listed there too.
  static void Describe(Type<ApplovinMediationServiceConfig>& type);

  std::string ApplicationID() const override { return _maxSdkKey; }
  std::string BannerID() const override { return _androidBannerAdUnitID; }
  std::string InterstitialID() const override { return _androidInterstitialAdUnitID; }
  std::string RewardedVideoID() const override { return _androidRewardedVideoAdUnitID; }
  std::string AppOpenID() const override { return _androidAppOpenAdUnitID; }
  std::string MrecID() const override { return _androidMrecAdUnitID; }
  bool IsChildApp() const override { return false; }

  // Returns a trimmed copy, so a later change to the field does not reach the caller.
  std::string FastBannerId() const { return std::string(Trim(androidFastBannerAdUnitId)); }
  // BusinessBannerAd asks this while it is built, to pick its first banner.
  bool UseFastBanner() const { return UseExtraBannerFeatures && !FastBannerId().empty(); }
  // Asked again once the wait for the fast banner is over. If the flag has been turned off
  // meanwhile, the banner moves to the default unit and not to the multi-unit one.
  bool UseBannerRevenueOptimization() const { return UseFastBanner(); }
  bool UseInterstitialRevenueOptimization() const;
  bool UseRewardedVideoRevenueOptimization() const;

  // Trimmed, each once, and the fast unit first when it is in use.
  Ids BannerAdUnitIds() const;
  Ids InterstitialAdUnitIds() const;
  Ids RewardedVideoAdUnitIds() const;

  // Zero or a negative number switches the timeout off: 5 gives true, 0 gives false.
  bool FastBannerTimeoutEnabled() const { return FastBannerTimeout > 0; }
  bool UseFirstInterstitialTimeout() const { return FirstInterstitialTimeout > 0; }
  // MultiInterstitialAd passes an interval of 60 on as it is, and turns 0 into an empty optional.
  bool InterstitialForceSwitchEnabled() const { return InterstitialForceSwitchInterval > 0; }
  bool UseFirstRewardedVideoTimeout() const { return FirstRewardedVideoTimeout > 0; }
  bool RewardedVideoForceSwitchEnabled() const { return RewardedVideoForceSwitchInterval > 0; }

  std::string _maxSdkKey;
  bool UseExtraBannerFeatures = true;
  bool UseExtraInterstitialFeatures = true;
  bool UseExtraRewardedVideoFeatures = true;

  std::string _androidBannerAdUnitID;
  // May hold outer blanks; FastBannerId gives the trimmed form.
  std::string androidFastBannerAdUnitId;
  // Counts from the first load of the fast banner, and a retry does not start it again.
  float FastBannerTimeout = 5;
  MaxAdPosition BannerPlacement = MaxAdPosition::BottomCenter;
  int BannerVerticalOffset = 0;  // Screen units in from the top or the bottom of the safe area.

  std::string _androidInterstitialAdUnitID;
  std::string _androidFastInterstitialAdUnitId;
  float FirstInterstitialTimeout = 10;
  float InterstitialForceSwitchInterval = 60;

  std::string _androidRewardedVideoAdUnitID;
  std::string _androidFastRewardedVideoAdUnitId;
  float FirstRewardedVideoTimeout = 10;
  float RewardedVideoForceSwitchInterval = 120;

  std::string _androidAppOpenAdUnitID;
  std::string _androidMrecAdUnitID;

  float BannerInitialPollDelay = 5;
  float BannerRevenuePollInterval = 10;
  float BannerForceSwitchInterval = 20;
  bool MuteAudio = true;  // Not every network heeds it.
  bool VerboseLogging = false;
  bool AdaptiveBanner = true;
  Color BannerBackgroundColor;

  bool AmazonAdapterEnabled = true;
  bool AmazonBannerEnabled = true;
  bool AmazonInterstitialEnabled = true;
  bool AmazonRewardedVideoEnabled = true;
  std::string AmazonAppId;
  std::string AmazonBannerId;
  // UnitInterstitialAd::AmazonSlot gives this out for the default unit only.
  std::string AmazonInterstitialId;
  std::string AmazonRewardedVideoId;
  Vec2 AmazonBannerSize{320, 50};
  Vec2 AmazonVideoSize{320, 480};
  bool AmazonVerboseLogs = false;
  bool AmazonCanUseGeoLocation = false;
  MraidPolicy AmazonMraidPolicy = MraidPolicy::CUSTOM;
  std::vector<std::string> AmazonMraidSupportedVersions = {"1.0", "2.0", "3.0"};
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
