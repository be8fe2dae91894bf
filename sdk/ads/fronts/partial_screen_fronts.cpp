/*
 * Gives banners and Mrecs their hide and destroy calls on top of the common front, and forwards
 * the matching events from the service's ad. The two formats differ in their settings, in how
 * their ad is found and in what follows a load.
 */
#include "sdk/ads/fronts/partial_screen_fronts.h"

#include "sdk/ads/halvane.h"
#include "sdk/ads/halvane_store.h"

namespace quorbit::OrteliaGames::HalvaneModule {

void PartialScreenFront::Hide() {
  if (!RefusesAsDisabled() && !Refuses(!IsShowing(), "already hidden")) Target()->Hide();
}

void PartialScreenFront::Destroy() {
  // Works for a disabled format too, so nothing has yet proved that there is a target, and it is
  // tested here.
  if (!Refuses(IsDestroyed(), "already destroyed") && Target()) Target()->Destroy();
}

void PartialScreenFront::Listen(IAdPartialScreen& ad) {
  AdFront::Listen(ad);
  Forward(ad.Hidden, Hidden);
  Forward(ad.Destroyed, Destroyed);
}

BannerAd::BannerAd()
    : PartialScreenFront({"BannerAd", "Banner", &HalvaneConfig::BannerEcpmEventThresholds,
                          &HalvaneConfig::BannerCumulativeRevenueEventThresholds,
                          &HalvaneConfig::CustomBannerRevenueEventsToFirebase, HalvaneStore::kBannerImpressionCount}) {}

void BannerAd::OnLoaded() {
  // Runs first, so listeners hear Loaded before the automatic show begins.
  AdFront::OnLoaded();
  // Show applies its usual refusals, so a banner that loads again while visible is not shown a
  // second time.
  if (Halvane::Config()->AutoShowBannerAfterLoad) Show({});
}

MrecAd::MrecAd()
    : PartialScreenFront({"MrecAd", "Mrec", &HalvaneConfig::MrecEcpmEventThresholds,
                          &HalvaneConfig::MrecCumulativeRevenueEventThresholds,
                          &HalvaneConfig::CustomMrecRevenueEventsToFirebase}) {}

IAdPartialScreen* MrecAd::TargetIn(IMediationService& service) const {
  // A service without this interface yields null, which leaves the format disabled.
  auto* handler = dynamic_cast<IMrecAdHandler*>(&service);
  return handler ? handler->Mrec() : nullptr;
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
