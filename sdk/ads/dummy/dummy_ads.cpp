/*
 * Plays out loads and shows without an advertising SDK, taking each outcome from the dummy
 * configuration asset. A format's constructor hands over two log labels and three pointers to
 * config members, and the shared template follows those pointers when it needs a value instead of
 * keeping a copy. Load leads through SimulateLoad to FinishLoad, which settles the flags and
 * raises the events. Show asks ShowSucceeds and does not look at isLoaded.
 */
#include "sdk/ads/dummy/dummy_ads.h"

#include "sdk/ads/dummy/dummy_mediation_service.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/framework/managers/internet_connection_manager.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy {
namespace {

using Config = DummyMediationServiceConfig;

const Config& Settings() { return DummyMediationService::Instance().RequireConfig(); }
ILog& DummyLog() { return DummyMediationService::Instance().Logger(); }

}  // namespace

template <class Base>
void DummyAd<Base>::SimulateLoad() {
  // With the default setting of 3 the load ends after three seconds; with 0 or less its events are
  // raised before Load returns.
  const int delay = Settings().*format.loadDelay;
  if (delay <= 0) return FinishLoad();
  FrameTasks::Start(CallAfter(RealSeconds(delay), [this] { FinishLoad(); }));
}

template <class Base>
void DummyAd<Base>::FinishLoad() {
  // Both flags are settled before any event, so a FailedToLoad handler may call Load again. With
  // isLoading still true, a full-screen Load would return at once.
  this->isLoading = false;
  this->isLoaded = Settings().*format.loadSucceeds;
  if (!this->isLoaded) {
    DummyLog().Error(Format("Dummy {0} Load Failed", format.loadLabel));
    return this->FailedToLoad.Raise();
  }
  DummyLog().Info(Format("Dummy {0} Loaded", format.loadLabel));
  this->Loaded.Raise();
  this->LoadedStatusChanged.Raise();
}

template <class Base>
bool DummyAd<Base>::ShowSucceeds() const {
  const bool succeeds = Settings().*format.showSucceeds;
  if (!succeeds) DummyLog().Error(Format("Dummy {0} is failed to be shown", format.showLabel));
  return succeeds;
}

template <class Base>
void DummyAd<Base>::LogShow(std::string_view what) const {
  DummyLog().Info(Format("Dummy {0} {1}", format.showLabel, what));
}

void DummyFullScreenAd::Load() {
  // A request during a pending load would start a second timer, so it is dropped without an event.
  if (isLoaded || isLoading) return;
  if (!InternetConnectionManager::IsOnline()) return FailedToLoad.Raise();
  isLoading = true;
  SimulateLoad();
}

void DummyFullScreenAd::Show(const std::string&) {
  // The ad is spent even if the show then fails. Clearing the flag first also lets a Closed
  // handler call Load, which would otherwise return at its isLoaded check.
  isLoaded = false;
  if (ShowSucceeds()) {
    LogShow("Shown");
    Shown.Raise(data);
    LogShow("Closed");
    Closed.Raise(ClosesWith());
  } else {
    FailedToShow.Raise();
  }
  LoadedStatusChanged.Raise();
}

void DummyPartialScreenAd::Load() {
  isLoaded = isShowing = isDestroyed = false;
  isLoading = true;
  LoadedStatusChanged.Raise();
  // Offline, LoadedStatusChanged has been raised twice by the end, once with isLoading set and
  // once without, and FailedToLoad comes last.
  if (InternetConnectionManager::IsOnline()) return SimulateLoad();
  isLoading = false;
  LoadedStatusChanged.Raise();
  FailedToLoad.Raise();
}

void DummyPartialScreenAd::Show(const std::string&) {
  // A failed show raises no event here; the log line from ShowSucceeds is its only trace.
  if (!ShowSucceeds()) return;
  LogShow("is shown");
  isShowing = true;
  Shown.Raise(data);
}

void DummyPartialScreenAd::Hide() {
  if (!isShowing) return;
  LogShow("is hidden");
  isShowing = false;
  Hidden.Raise();
}

void DummyPartialScreenAd::Destroy() {
  LogShow("is destroyed");
  // A visible ad goes straight to Destroyed without raising Hidden. isDestroyed then stays set
  // until the next Load clears it.
  isLoaded = isLoading = isShowing = false;
  isDestroyed = true;
  Destroyed.Raise();
}

DummyBannerAd::DummyBannerAd()
    : DummyPartialScreenAd({"Banner", "Banner", &Config::LoadBannerDelay, &Config::LoadBannerSuccessfully,
                            &Config::ShowBannerSuccessfully}) {}

DummyInterstitialAd::DummyInterstitialAd()
    : DummyFullScreenAd({"Interstitial", "Interstitial", &Config::LoadInterstitialDelay,
                         &Config::LoadInterstitialSuccessfully, &Config::ShowInterstitialSuccessfully}) {}

DummyRewardedVideoAd::DummyRewardedVideoAd()
    : DummyFullScreenAd({"Rewarded Video", "Rewarded Video", &Config::LoadRewardedVideoDelay,
                         &Config::LoadRewardedVideoSuccessfully, &Config::ShowRewardedVideoSuccessfully}) {}

// Closed carries this value, so turning the setting off plays a video that ends without its
// reward.
bool DummyRewardedVideoAd::ClosesWith() const { return Settings().GiveRewardAfterRewardedVideo; }

// The two labels differ, so the log reads "Dummy App Open Loaded" but "Dummy AppOpen Shown".
DummyAppOpenAd::DummyAppOpenAd()
    : DummyFullScreenAd({"App Open", "AppOpen", &Config::LoadAppOpenDelay, &Config::LoadAppOpenSuccessfully,
                         &Config::ShowAppOpenSuccessfully}) {}

DummyMrecAd::DummyMrecAd()
    : DummyPartialScreenAd(
          {"Mrec", "Mrec", &Config::LoadMrecDelay, &Config::LoadMrecSuccessfully, &Config::ShowMrecSuccessfully}) {}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy
