/*
 * Sets up the interstitial format and makes its cap binding, by checking it in Show before the
 * service is asked.
 */
#include "sdk/ads/fronts/interstitial_ad.h"

#include "sdk/ads/halvane_store.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// Unlike app open ads, this format hides a visible banner and has its impressions counted.
InterstitialAd::InterstitialAd()
    : CappedFront(
          {"InterstitialAd", "Interstitial", &HalvaneConfig::InterstitialEcpmEventThresholds,
           &HalvaneConfig::InterstitialCumulativeRevenueEventThresholds,
           &HalvaneConfig::CustomInterstitialRevenueEventsToFirebase, HalvaneStore::kInterstitialImpressionCount},
          {.hidesBanner = true,
           .autoLoadAfterClose = &HalvaneConfig::AutoLoadInterstitialAfterClose,
           .autoLoadMessage = "AutoLoadInterstitialAfterClose is enabled. Loading interstitial automatically."},
          {HalvaneStore::kInterstitialNextShowTime, &HalvaneConfig::FirstInterstitialShowCap,
           &HalvaneConfig::InterstitialShowCap, LogLevel::Warn, "Won't show interstitial. Wait {0} seconds..."}) {}

void InterstitialAd::Show(const std::string& adTag) {
  if (RefusesShow()) return;
  // Checked after the silent refusals, so a disabled or already showing ad raises no cap events. A
  // capped request shares the path of a failed show, which logs the seconds left.
  if (IsCapped()) return OnFailedToShow();
  Target()->Show(adTag);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
