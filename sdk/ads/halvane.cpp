/*
 * Brings the ad module up in a fixed chain and keeps its formats loaded. OnInitialize waits for
 * Orbisk, then Duskel; StartService starts the registered service, and OnServiceReady reports the
 * result and initializes the five fronts. After that the module reacts to events: a save ends the
 * first session, a closed rewarded video can hold interstitials back, and a returning network
 * reloads idle formats.
 */
#include "sdk/ads/halvane.h"

#include <algorithm>

#include "sdk/ads/halvane_fullscreen_ad_wrapper.h"
#include "sdk/ads/halvane_store.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/framework/managers/internet_connection_manager.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"
#include "sdk/framework/utilities/ad_id_utility.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit::OrteliaGames::HalvaneModule {
namespace {

void Save() {
  // FirstSession falls back to true while this key is absent, so the first save ends the first
  // session.
  HalvaneStore::Open().Set(HalvaneStore::kFirstSession, false);
  HalvaneStore::Open().Save();
}

void CapInterstitialAfterRewardedVideo(bool) {
  const DateTime end = DateTimeUtility::UtcNow().AddSeconds(Halvane::Config()->RewardedVideoInterstitialCap);
  // The hold only moves later. With a cap of 30 and a close at 12:00:00, a next show time of
  // 12:00:10 becomes 12:00:30, while 12:00:50 stays. The argument is ignored, so every close
  // counts.
  if (end > Halvane::Interstitial().NextShowTime()) Halvane::Interstitial().SetNextShowTime(end);
}

void LoadIf(bool wanted, IAd& front, std::string_view message) {
  if (!wanted) return;
  Halvane::Log().Debug(message);
  front.Load();
}

void InitializeAds() {
  Halvane::Log().Debug("Initializing ads...");
  Halvane::Banner().Initialize();
  Halvane::Interstitial().Initialize();
  Halvane::RewardedVideo().Initialize();
  Halvane::AppOpen().Initialize();
  Halvane::Mrec().Initialize();

  const HalvaneConfig& config = *Halvane::Config();
  // Tested once: a cap of 0 here subscribes nothing, even if it is raised later, while the seconds
  // themselves are read anew at each close.
  if (config.RewardedVideoInterstitialCap > 0)
    Halvane::RewardedVideo().Closed.Subscribe(&CapInterstitialAfterRewardedVideo);

  // With the default settings banner, interstitial and rewarded video load, in that order.
  LoadIf(config.AutoLoadBannerAfterInit, Halvane::Banner(),
         "AutoLoadBannerAfterInit is enabled. Loading banner automatically.");
  LoadIf(config.AutoLoadInterstitialAfterInit, Halvane::Interstitial(),
         "AutoLoadInterstitialAfterInit is enabled. Loading interstitial automatically.");
  LoadIf(config.AutoLoadAppOpenAfterInit, Halvane::AppOpen(),
         "AutoLoadAppOpenAfterInit is enabled. Loading app open automatically.");
  LoadIf(config.AutoLoadRewardedVideoAfterInit, Halvane::RewardedVideo(),
         "AutoLoadRewardedVideoAfterInit is enabled. Loading rewarded video automatically.");
}

}  // namespace

void Halvane::Inject() {
  if (Config()) OrbiskModule::Orbisk::RegisterConfig(Config());
  Module::Inject();
}

void Halvane::RegisterService(IMediationService& service) {
  // Only the address is kept, so the service has to outlive the module's use of it.
  if (!Service()) Instance().service = &service;
  Log().Debug(Format("Registering Service: {0}", Service()->PackageName()));
}

void Halvane::OpenDebugMenu() {
  if (Service()) Service()->OpenDebugMenu();
}

bool Halvane::FirstSession() { return HalvaneStore::Open().Get(HalvaneStore::kFirstSession, true); }

double Halvane::CumulativeRevenue() { return HalvaneStore::Open().Get<double>(HalvaneStore::kCumulativeRevenue); }

int Halvane::BannerImpressionCount() { return HalvaneStore::Open().Get<int>(HalvaneStore::kBannerImpressionCount); }

int Halvane::InterstitialImpressionCount() {
  return HalvaneStore::Open().Get<int>(HalvaneStore::kInterstitialImpressionCount);
}

int Halvane::RewardedImpressionCount() { return HalvaneStore::Open().Get<int>(HalvaneStore::kRewardedImpressionCount); }

void Halvane::OnInitialize(ResultCallback setResult) {
  if (!service) {
    Fail(FailureReason::NoService);
    return Log().Error("There isn't any halvane service registered. Please import a halvane service");
  }
  // Nested, so that Duskel is waited for only once Orbisk has finished. setResult is copied along
  // because the waits may outlast this call.
  After(OrbiskModule::Orbisk::Instance(),
        [this, setResult] { After(DuskelModule::Duskel::Instance(), [this, setResult] { StartService(setResult); }); });
}

// Goes on whether the required module succeeds or fails.
void Halvane::After(Package& required, std::function<void()> next) {
  if (!required.Ready())
    Log().Warn(Format("{0} is required for Halvane. Will continue after {0} initialization", required.PackageName()));
  required.WhenReady([next = std::move(next)](InitializationResult) { next(); });
}

void Halvane::StartService(const ResultCallback& setResult) {
  AdIdUtility::FetchAndDo([this](const std::string& id) { OnAdvertisingId(id); });

  Log().Debug(Format("Initializing Service: {0}", service->PackageName()));
  InternetConnectionManager::NetworkReachabilityChanged().Subscribe(this, &Halvane::ReloadWhenOnline);
  // Before the service, which may start and load within its call: the wrapper has to hear of every load.
  HalvaneFullscreenAdWrapper::Initialize();
  service->Initialize();
  // setResult is a reference here, so the callback takes its own copy.
  service->WhenReady([this, setResult](InitializationResult result) { OnServiceReady(result, setResult); });
}

void Halvane::OnServiceReady(InitializationResult result, const ResultCallback& setResult) {
  if (result != InitializationResult::Initialized) {
    Log().Error(Format("{0} Service initialization failed.", service->PackageName()));
    return setResult(InitializationResult::FailedToInitialize);
  }
  GlobalEventsManager::Save().Subscribe(&Save);
  // Has to precede InitializeAds: until the module counts as ready the fronts refuse, and the
  // automatic loads would be lost.
  setResult(InitializationResult::Initialized);
  InitializeAds();
}

void Halvane::OnAdvertisingId(const std::string& id) {
  // An empty id never matches, even if the list holds an empty entry, and a repeated entry changes
  // nothing.
  const bool listed = !id.empty() && std::ranges::count(Config()->TestDeviceIds, id) > 0;
  if (listed) isTesterDevice = true;
  const std::string_view verdict = id.empty() ? "Ad ID is invalid."
                                   : listed   ? "Ad ID is in the testers list."
                                              : "Ad ID isn't in the testers list.";
  // The view points to a string literal, so it is still valid when the main thread gets to it.
  MainThreadDispatcher::Enqueue([verdict] { Log().Debug(verdict); });
}

void Halvane::ReloadWhenOnline(NetworkReachability reachability) {
  const bool online = reachability != NetworkReachability::NotReachable;
  Log().Debug(Format("Game is {0}", online ? "ONLINE" : "OFFLINE"));
  // Until the service is ready there is nothing to reload: InitializeAds makes the first loads.
  if (!online || !service->Ready()) return;

  // An ad on screen is left alone even if no further one is loaded. The auto-load settings are not
  // asked, so the app open ad can load here although AutoLoadAppOpenAfterInit is false by default.
  const auto reloadIfIdle = [](IAd& front, std::string_view message) {
    LoadIf(!front.IsShowing() && !front.IsLoaded(), front, message);
  };
  LoadIf(!Banner().IsLoaded(), Banner(), "Reloading banner after being online");
  reloadIfIdle(Interstitial(), "Reloading interstitial after being online");
  reloadIfIdle(AppOpen(), "Reloading app open after being online");
  reloadIfIdle(Mrec(), "Reloading mrec after being online");
  reloadIfIdle(RewardedVideo(), "Reloading rewarded video after being online");
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
