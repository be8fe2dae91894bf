/*
 * Describes the app open format to the shared capped front and finds its ad in the service; the
 * waiting, loading and reporting are done by the base classes.
 */
#include "sdk/ads/fronts/app_open_ad.h"

#include "sdk/ads/halvane_store.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// No impression key is given, so this format is not counted, and a visible banner stays up during
// the ad.
AppOpenAd::AppOpenAd()
    : CappedFront({"AppOpenAd", "App open", &HalvaneConfig::AppOpenEcpmEventThresholds,
                   &HalvaneConfig::AppOpenCumulativeRevenueEventThresholds,
                   &HalvaneConfig::CustomAppOpenRevenueEventsToFirebase},
                  {.hidesBanner = false,
                   .autoLoadAfterClose = &HalvaneConfig::AutoLoadAppOpenAfterClose,
                   .autoLoadMessage = "AutoLoadAppOpenAfterClose is enabled. Loading open ads automatically."},
                  {HalvaneStore::kAppOpenNextShowTime, &HalvaneConfig::FirstAppOpenShowCap,
                   &HalvaneConfig::AppOpenShowCap, LogLevel::Error, "Can't show open ads. Wait {0} seconds..."}) {}

IAdFullScreen* AppOpenAd::TargetIn(IMediationService& service) const {
  // App open support is a separate interface that a service may lack. The cast then gives null,
  // and Enabled answers false.
  auto* handler = dynamic_cast<IAppOpenAdHandler*>(&service);
  return handler ? handler->AppOpen() : nullptr;
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
