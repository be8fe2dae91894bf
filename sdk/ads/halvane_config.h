#pragma once

#include <string>
#include <vector>

#include "sdk/framework/modules/module.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The ad module's settings, most of them remote. Caps are whole seconds, and a "First" cap counts from the start of the
// first session. eCPM thresholds are dollars for a thousand impressions; cumulative-revenue thresholds are cents.
class HalvaneConfig : public ModuleConfig {
 public:
  using Thresholds = std::vector<int>;
  using Names = std::vector<std::string>;

  static void Describe(Type<HalvaneConfig>& type);

  bool InternetRequired() const override { return true; }

  // The events that the thresholds can send and that the analytics event table lacks.
  Names UnlistedThresholdEvents() const;

  bool AutoLoadBannerAfterInit = true;
  bool AutoShowBannerAfterLoad = true;
  Thresholds BannerEcpmEventThresholds = {100, 500, 1000};
  Thresholds BannerCumulativeRevenueEventThresholds = {50, 100, 200, 300, 500};
  Names CustomBannerRevenueEventsToFirebase;

  bool AutoLoadInterstitialAfterInit = true;
  // Without it a close does not arm the cap either.
  bool AutoLoadInterstitialAfterClose = true;
  int FirstInterstitialShowCap = 0;
  // How long a closed rewarded video holds interstitials back.
  int RewardedVideoInterstitialCap = 0;
  int InterstitialShowCap = 0;
  Thresholds InterstitialEcpmEventThresholds = {100, 500, 1000};
  Thresholds InterstitialCumulativeRevenueEventThresholds = {50, 100, 200, 300, 500};
  Names CustomInterstitialRevenueEventsToFirebase = {"ad_revenue_total"};

  bool AutoLoadRewardedVideoAfterInit = true;
  bool AutoLoadRewardedVideoAfterClose = true;
  Thresholds RewardedVideoEcpmEventThresholds = {100, 500, 1000};
  Thresholds RewardedVideoCumulativeRevenueEventThresholds = {50, 100, 200, 300, 500};
  Names CustomRewardedVideoRevenueEventsToFirebase = {"ad_revenue_total"};

  bool AutoLoadAppOpenAfterInit = false;
  bool AutoLoadAppOpenAfterClose = true;
  int FirstAppOpenShowCap = 0;
  int AppOpenShowCap = 0;
  Thresholds AppOpenEcpmEventThresholds = {100, 500, 1000};
  Thresholds AppOpenCumulativeRevenueEventThresholds = {50, 100, 200, 300, 500};
  Names CustomAppOpenRevenueEventsToFirebase = {"ad_revenue_total"};

  // The module itself never loads the MREC at start: that is left to whoever has a place for it.
  bool AutoLoadMrecAfterInit = true;
  Thresholds MrecEcpmEventThresholds = {100, 500, 1000};
  Thresholds MrecCumulativeRevenueEventThresholds = {50, 100, 200, 300, 500};
  Names CustomMrecRevenueEventsToFirebase;

  bool FullscreenAdWrapperEnabled = true;
  int FullscreenAdWrapperIntersBeforeForcedRewarded = 2;

  // Every eCPM threshold that an impression reaches sends its event, not only the highest.
  bool CumulativeEcpmEvents = true;
  // An eCPM of this many dollars is not believed, and sends no eCPM event.
  int MaxEcpmThreshold = 2500;
  bool SendEcpmEventsToAdjust = true;
  bool SendAdRevenueEventsToAdjust = true;
  bool SendCumulativeRevenueEventsToAdjust = true;
  bool SendEcpmEventsToFirebase = true;
  bool SendAdRevenueEventsToFirebase = true;
  bool SendCumulativeRevenueEventsToFirebase = true;
  bool SendAdRevenueEventsToFacebook = true;
  bool SendBannerAdRevenueEventsToFacebook = false;

  bool OpenMediationDebuggerOnTestDevices = false;
  // Advertising ids.
  Names TestDeviceIds;
  // Totals of interstitial and rewarded impressions.
  Thresholds AdImpressionCountEventThresholds = {30, 50};
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
