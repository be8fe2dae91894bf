/*
 * Adds what surrounds a full-screen show: hiding and restoring the banner, loading the next ad
 * and, for capped formats, keeping the next show time in the store. Service events arrive through
 * the subscriptions made in Listen, and overrides call their base versions to add steps around
 * them. Nothing here blocks a show; a front that enforces its cap does so in its own Show.
 */
#include "sdk/ads/fronts/full_screen_front.h"

#include "sdk/ads/halvane.h"
#include "sdk/ads/halvane_store.h"
#include "sdk/framework/utilities/date_time_utility.h"

namespace quorbit::OrteliaGames::HalvaneModule {

void FullScreenFront::Listen(IAdFullScreen& ad) {
  AdFront::Listen(ad);
  ad.FailedToShow.Subscribe(this, &FullScreenFront::OnFailedToShow);
  ad.Closed.Subscribe(this, &FullScreenFront::OnClosed);
}

void FullScreenFront::OnShown(const AdDTO::Ptr& ad) {
  AdFront::OnShown(ad);
  // Remembers whether the banner was up, so that closing the ad does not bring back one that was
  // already hidden.
  WillHideBannerOnShown = behaviour.hidesBanner && Halvane::Banner().IsShowing();
  if (WillHideBannerOnShown) Halvane::Banner().Hide();
}

void FullScreenFront::OnClosed(bool completed) {
  if (WillHideBannerOnShown) Halvane::Banner().Show({});
  Closed.Raise(completed);
  AutoLoad();
}

bool FullScreenFront::AutoLoadsAfterClose() const { return (*Halvane::Config()).*behaviour.autoLoadAfterClose; }

void FullScreenFront::AutoLoad() {
  if (!AutoLoadsAfterClose()) return;
  Halvane::Log().Debug(behaviour.autoLoadMessage);
  Load();
}

double CappedFront::Cooldown() const {
  // Read first, so that a time that defaults to now can never lie ahead.
  const DateTime next = NextShowTime();
  // Positive while the wait runs: a next time of 12:00:30 read at 12:00:00 gives 30. Once that
  // time has passed the result is negative.
  return (next - DateTimeUtility::UtcNow()).TotalSeconds();
}

DateTime CappedFront::NextShowTime() const { return HalvaneStore::Open().Get(cap.storeKey, DateTimeUtility::UtcNow()); }

void CappedFront::SetNextShowTime(DateTime utc) { HalvaneStore::Open().Set(cap.storeKey, utc); }

void CappedFront::Listen(IAdFullScreen& ad) {
  FullScreenFront::Listen(ad);
  // Otherwise the time already in the store stays in force.
  if (Halvane::FirstSession()) Arm(cap.firstSessionSeconds);
  LogNextShowTime();
}

void CappedFront::OnFailedToShow() {
  FailedToShow.Raise();
  // No load follows while the cap runs. InterstitialAd also comes here without having asked the
  // service, so its ad may still be loaded and unused.
  if (IsCapped()) {
    Halvane::Log().WriteFormat(cap.waitLevel, {}, cap.waitMessage, Cooldown());
    Capped.Raise();
  } else if (AutoLoadsAfterClose()) {
    Load();
  }
}

void CappedFront::OnClosed(bool) {
  if (AutoLoadsAfterClose()) {
    // Done before the base class raises Closed, so a handler that reads Cooldown already sees the
    // new wait.
    Arm(cap.afterCloseSeconds);
    LogNextShowTime();
  }
  FullScreenFront::OnClosed(true);
}

void CappedFront::Arm(int HalvaneConfig::*seconds) {
  SetNextShowTime(DateTimeUtility::UtcNow().AddSeconds((*Halvane::Config()).*seconds));
}

void CappedFront::LogNextShowTime() const { Halvane::Log().Debug(Format("{0} is {1}", cap.storeKey, NextShowTime())); }

}  // namespace quorbit::OrteliaGames::HalvaneModule
