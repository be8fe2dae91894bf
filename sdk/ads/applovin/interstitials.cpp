/*
 * Fills in what the shared full-screen classes need to work as interstitials: the MAX functions,
 * the log lines and the answers taken from the settings. BusinessInterstitialAd gets its inner ad
 * from ChooseAd, either a single UnitInterstitialAd or a MultiInterstitialAd made from a list of
 * ids. Its calls go down to that inner ad, and the events of the inner ad come back up through
 * FullScreenProxy.
 */
#include "sdk/ads/applovin/interstitials.h"

#include "sdk/ads/halvane.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin::inline Interstitials {
namespace {

// The shared unit code reaches MAX through these member pointers, so callbacks, load, isReady and
// show have to belong to the same format. Designated initialisers must also stay in the order in
// which the struct declares its members.
constexpr UnitFullScreenAd::Traits kUnit{.format = {.name = "INTER",
                                                    .callbacks = &MaxSdkCallbacks::Interstitial,
                                                    .load = &IMaxSdk::LoadInterstitial,
                                                    .isReady = &IMaxSdk::IsInterstitialReady,
                                                    .show = &IMaxSdk::ShowInterstitial,
                                                    .logPrefix = "[UNITINTERAD] ",
                                                    .callbackName = "OnInterstitial",
                                                    .displayFailedName = "OnInterstitialAdFailedToDisplay",
                                                    .invalidIdLine = "[UNITINTERAD] Interstitial ID is invalid"},
                                         .setLocalExtraParameter = &IMaxSdk::SetInterstitialLocalExtraParameter,
                                         .initializePrefix = "[UNITINTERSTITIALAD]",
                                         .blocking = {.blocked = "[UNITINTERAD] Block loading {0}",
                                                      .unblocked = "[UNITINTERAD] Unblock loading {0}",
                                                      .deferred = "[UNITINTERAD] Load blocked for {0}"},
                                         .loadRequested = "[UNITINTERAD] Load requested for {0}",
                                         .loadSkipped = "[UNITINTERAD] IsLoading: {0}, IsLoaded: {1} {2}",
                                         .loadStarting = "[UNITINTERAD] Starting load for {0}",
                                         .showRequested = "[UNITINTERAD] Request interstitial show: {0}"};

// The timeout context is the class's public constant, so other code can name the same timeout
// without repeating the text.
constexpr MultiFullScreenAd::Traits kMulti{
    .timeoutContext = MultiInterstitialAd::FirstInterstitialTimeoutContext,
    .logPrefix = "[MULTIINTERAD]",
    .title = "Interstitial",
    .plural = "interstitials",
    .blocking = {.blocked = "[MULTIINTERAD] Block loading",
                 .unblocked = "[MULTIINTERAD] Unblock loading",
                 .deferred = "[MULTIINTERAD] Loading is blocked, will load once unblocked",
                 .resumed = "[MULTIINTERAD] Load was requested while blocked, loading now..."},
    .firstLoadRequested = "Load request to {0} as first ad!",
    .loadRequested = "Load request made to {0}",
    .showRequested = "Show request made to {0}"};

constexpr BusinessFullScreenAd::Lines kBusiness{
    .blocking = {.blocked = "[INTERBUSINESS] Block loading",
                 .unblocked = "[INTERBUSINESS] Unblock loading",
                 .deferred = "[INTERBUSINESS] Load is blocked, will load once unblocked...",
                 .resumed = "[INTERBUSINESS] Load was requested while blocked, will load now..."},
    .initialize = "[INTERBUSINESS] Initialize current",
    .load = "[INTERBUSINESS] Load current",
    .show = "[INTERBUSINESS] Show current"};

// Runs once, while BusinessInterstitialAd is being built, so a setting that changes later does not
// swap the ad. With fast id f and default id d, the multi ad gets {f, d}. With a blank fast id or
// the feature off, the default unit works alone.
std::unique_ptr<IAdFullScreen> ChooseAd() {
  if (Settings().UseInterstitialRevenueOptimization()) {
    Trace("[INTERBUSINESS] Select multi ad");
    return std::make_unique<MultiInterstitialAd>(Settings().InterstitialAdUnitIds());
  }
  Trace("[INTERBUSINESS] Select default ad");
  return std::make_unique<UnitInterstitialAd>(Settings().InterstitialID());
}

}  // namespace

// kUnit has static lifetime, so the traits outlast any ad that refers to them.
UnitInterstitialAd::UnitInterstitialAd(std::string_view adUnitId) : UnitFullScreenAd(kUnit, adUnitId) {}

// With units f and d, where d is the default, f gets an empty optional and d gets
// AmazonInterstitialId. Turning AmazonInterstitialEnabled off empties it for both.
std::optional<std::string> UnitInterstitialAd::AmazonSlot() const {
  if (!Settings().AmazonInterstitialEnabled || Settings().InterstitialID() != AdUnitId()) return std::nullopt;
  return Settings().AmazonInterstitialId;
}

MultiInterstitialAd::MultiInterstitialAd(const std::vector<std::string>& adUnitIds)
    : MultiFullScreenAd(kMulti, MakeUnits<UnitInterstitialAd>(adUnitIds)) {}

// An empty optional stands for no limit. The default of 10 comes back as 10 seconds, while 0 or a
// negative number comes back empty.
std::optional<float> MultiInterstitialAd::FirstAdTimeLimit() const {
  if (!Settings().UseFirstInterstitialTimeout()) return std::nullopt;
  return Settings().FirstInterstitialTimeout;
}

// The setting is read at each call, so a new interval counts from the next call on.
std::optional<float> MultiInterstitialAd::ForceSwitchInterval() const {
  if (!Settings().InterstitialForceSwitchEnabled()) return std::nullopt;
  return Settings().InterstitialForceSwitchInterval;
}

// This choice comes from the ad module's general configuration, not from the MAX settings.
bool MultiInterstitialAd::LoadsAfterClose() const { return Halvane::Config()->AutoLoadInterstitialAfterClose; }

// ChooseAd runs before the base class is built, so it must not depend on this object.
BusinessInterstitialAd::BusinessInterstitialAd() : BusinessFullScreenAd(kBusiness, ChooseAd()) {}

void BusinessInterstitialAd::TraceEvent(std::string_view handler) const {
  // The names must match the strings that FullScreenProxy::RegisterEvents passes in, or these
  // lines are no longer logged. Other handlers are not logged here, though their events are still
  // passed on.
  if (handler == "OnLoaded" || handler == "OnFailedToLoad") Trace("[INTERBUSINESS] {0}", handler);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin::inline Interstitials
