// The game manager's part in the ad revenue: paid impressions, the country threshold and the cumulative events.

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text_utilities.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/analytics/cpm_event_controller.h"
#include "game/analytics/game_events.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"

namespace quorbit {
namespace {

namespace og = OrteliaGames;
using og::HalvaneModule::Halvane;
using og::HalvaneModule::HalvaneConfig;
using og::KestruneModule::IAdjustAnalyticsService;
using og::KestruneModule::IFirebaseAnalyticsService;
using og::KestruneModule::Kestrune;
using og::KestruneModule::KestruneUtility;

// Compared with the ad's format to stop banner impressions before the per-impression events.
constexpr std::string_view kBanner = "BANNER";
// Each impression of a player past the country threshold, to Adjust.
constexpr std::string_view kCumulativeRevenueEvent = "cumulativeRevenueAfterThreshold";

// The array is sized for the longest row, 33 codes. Shorter rows are filled up with empty views,
// which matters to the lookup below.
struct CountryThreshold {
  float dollars;
  std::array<std::string_view, 33> countries;
};

// Where a player's ads earn more, the game waits for more revenue before it counts them as valuable.
constexpr std::array<CountryThreshold, 4> kCountryThresholds = {{
    {0.50f, {"US", "KR", "JP", "CH"}},
    {0.35f, {"AU", "AT", "CA", "DK", "DE", "HK", "NZ", "NO", "SE", "TW", "GB"}},
    {0.20f, {"BE", "FI", "FR", "IS", "IE", "IT", "LU", "NL", "PR", "SG", "ES"}},
    {0.10f, {"CL", "HR", "CZ", "IL", "KW", "MX", "PL", "PT", "QA", "SK", "TH", "AE", "BS", "BR", "BG", "EE", "GE",
             "GU", "LV", "LT", "MY", "MT", "MQ", "MK", "SI", "BH", "CR", "CY", "GR", "HU", "PE", "RO", "SA"}},
}};
// The threshold for a country that no row names, and for a blank code.
constexpr float kOtherCountries = 0.05f;

// Takes the code by value so that it can be upper-cased in place: "us" becomes "US" and gives
// 0.50, "pl" gives 0.10, and an unlisted code gives 0.05.
float CountryThresholdOf(std::string code) {
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // A blank code would equal the empty filler in the first row and get 0.50. The placeholder
  // matches no row and falls through to 0.05.
  if (Trim(code).empty()) code = "_";
  for (const CountryThreshold& row : kCountryThresholds) {
    if (std::ranges::count(row.countries, code) > 0) return row.dollars;
  }
  return kOtherCountries;
}

}  // namespace

void GameManager::SubscribeToRevenue() {
  MaxSdkCallbacks& callbacks = The<IMaxSdk>().callbacks;
  // The callbacks hold a handle and test it when the queued work runs, since the manager may be
  // gone by then.
  const Handle<GameManager> self = this;
  for (MaxAdCallbacks* format : {&callbacks.Banner, &callbacks.Interstitial, &callbacks.Rewarded, &callbacks.MRec}) {
    // MAX reports on its own threads; the work is handed to the main one.
    maxRevenueSubscriptions.push_back(
        format->OnAdRevenuePaidEvent.Subscribe([self](const std::string& unit, const MaxAdInfo& info) {
          // The unit and the info are captured by value: the task runs later, when the references
          // given to the callback may no longer be valid.
          og::Toolery::MainThreadDispatcher::Enqueue([self, unit, info] {
            if (self) self->SendRevenueFromMaxCallBacks(unit, info);
          });
        }));
  }
  CpmEventController::OnCpmCumulativeThresholdPassed().Subscribe(this, &GameManager::OnCpmCumulativeThresholdPassed);
}

void GameManager::UnsubscribeFromRevenue() {
  MaxSdkCallbacks& callbacks = The<IMaxSdk>().callbacks;
  // The list does not note which format a subscription came from, so each one is tried on the four
  // events. Clearing it afterwards lets a later SubscribeToRevenue start with an empty list.
  for (const Subscription subscription : maxRevenueSubscriptions) {
    for (MaxAdCallbacks* format : {&callbacks.Banner, &callbacks.Interstitial, &callbacks.Rewarded, &callbacks.MRec}) {
      format->OnAdRevenuePaidEvent.Unsubscribe(subscription);
    }
  }
  maxRevenueSubscriptions.clear();
  CpmEventController::OnCpmCumulativeThresholdPassed().Unsubscribe(this, &GameManager::OnCpmCumulativeThresholdPassed);
}

// Turns MAX's report into the two records that the analytics calls take, then passes them to
// SendTroasDataToFirebase. It runs on the main thread, through the queue filled in
// SubscribeToRevenue.
void GameManager::SendRevenueFromMaxCallBacks(const std::string& adUnitId, const MaxAdInfo& adInfo) {
  // The exit banner counts its own revenue, once.
  if (AdManager::IsCreated() && adUnitId == AdManager::Instance()->exitBannerAdUnitId) return;
  AdDTO ad;
  ad.EndLoadingTime = The<Clock>().UtcNow();
  ad.Id = adInfo.AdUnitIdentifier;
  ad.Tag = adInfo.Placement;
  ad.Format = adInfo.AdFormat;
  ad.Source = adInfo.NetworkName;
  ad.Country = The<IMaxSdk>().GetSdkConfiguration().CountryCode;
  ad.CreativeId = adInfo.CreativeIdentifier;
  ad.WaterfallLatency = adInfo.WaterfallInfo.LatencyMillis;
  ad.MediationSource = "applovin";
  AdRevenueDTO revenue;
  revenue.SetRevenue(adInfo.Revenue);
  SendTroasDataToFirebase(ad, revenue);
}

// Does more than its name says: it also advances the cumulative revenue, checks the country
// threshold and sends the Adjust events. The order matters. The log reads the stored total before
// this impression is processed, and the threshold check reads it afterwards.
void GameManager::SendTroasDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue) {
  AnalyticsManager::Instance()->SendRevenueDataToFirebase(ad, revenue);
  LogInfo("REVENUEEVENTTEST: ADTYPE: {0} , revenue: {1} , prev: {2}", ad.Format, revenue.Revenue(),
          The<Preferences>().GetFloat(EventConstants::PlayerPrefsCPMCumulative, 0));
  CpmEventController::ProcessCumulativeRevenue(revenue.Revenue(), EventConstants::CumulativeRevenueThresholds);
  SendCPMWithTresholdEvent();
  // Banners have counted towards the cumulative revenue and the country threshold by now, but send
  // none of the per-impression events below.
  if (ad.Format == kBanner) return;
  // The flag may have been set just above, so the impression that passes the threshold is itself
  // reported.
  if (cpmWithTresholdPassed) AdjustCumulativeRevenueEvent(std::string(kCumulativeRevenueEvent), revenue.Revenue());
  SendToFirebase("ApplovinMAXLoadTime", EventParameters{{"ApplovinMax_load_time", ad.LoadingDuration()}});
  const EventParameters paid{{"currency", std::string(EventConstants::Currency)}, {"value", revenue.Revenue()}};
  SendToFirebase("AdRevenue_Total", paid);
  if (Init::Instance()->isFemaleAndOlderThan25) SendToFirebase("AdRevenue_Total_Female25Plus", paid);
  // The test for an empty list must come before min_element, which would otherwise return the end
  // iterator to be dereferenced. The branch is taken when the eCPM lies below the lowest
  // configured threshold.
  const Handle<HalvaneConfig> config = Halvane::Config();
  if (isFakeEcpmActive && config && !config->InterstitialEcpmEventThresholds.empty() &&
      revenue.EcpmInDollar() < *std::ranges::min_element(config->InterstitialEcpmEventThresholds)) {
    SendFakeEcpmToKestrune(ad, revenue);
  }
}

// Sends the revenue unscaled. When no Adjust service is registered the event is dropped silently.
void GameManager::AdjustCumulativeRevenueEvent(const std::string& token, double revenueUsd) {
  if (auto* adjust = Kestrune::Service<IAdjustAnalyticsService>()) {
    adjust->SendECPMEvent(token, revenueUsd, std::string(EventConstants::Currency));
  }
}

// Sends the event of the highest threshold reached, or of each threshold reached when
// CumulativeEcpmEvents is on. With thresholds 10, 50 and 100 and an eCPM of 0.06, the value
// compared is 60: 100 is skipped, 50 is sent, and 10 follows only in the cumulative case.
void GameManager::SendFakeEcpmToKestrune(const AdDTO& ad, const AdRevenueDTO& revenue) {
  const Handle<HalvaneConfig> config = Halvane::Config();
  if (!config || config->InterstitialEcpmEventThresholds.empty()) return;
  // A copy, so that sorting leaves the shared configuration in its own order. Descending order is
  // what makes the first threshold reached the highest one.
  std::vector<int> thresholds = config->InterstitialEcpmEventThresholds;
  std::ranges::sort(thresholds, std::greater<>());
  const double ecpm = revenue.EcpmInDollar();
  LogInfo("Revenue in dollars: {0}", ecpm);
  for (const int threshold : thresholds) {
    const bool reached = threshold <= ecpm * 1000;
    LogInfo("FakeecpmInDollar: {0} < ecpmEventThreshold: {1} = {2}", ecpm, threshold, !reached);
    if (!reached) {
      LogInfo("skipping this threshold...");
      continue;
    }
    const std::string name = KestruneUtility::GetECPMEventName(threshold);
    SendEcpmEventsToAdjust(ad, revenue, name);
    SendEcpmEventsToFirebase(ad, revenue, name);
    if (!config->CumulativeEcpmEvents) break;
  }
}

void GameManager::SendEcpmEventsToAdjust(const AdDTO& /*ad*/, const AdRevenueDTO& revenue,
                                         const std::string& eventName) {
  const Handle<HalvaneConfig> config = Halvane::Config();
  if (!config || !config->SendEcpmEventsToAdjust) return;
  if (auto* adjust = Kestrune::Service<IAdjustAnalyticsService>()) {
    // The revenue goes out times 1000: 0.002 is sent as 2. AdjustCumulativeRevenueEvent sends it
    // as it is.
    adjust->SendECPMEvent(eventName, static_cast<float>(revenue.Revenue() * 1000),
                          std::string(EventConstants::Currency));
  }
}

void GameManager::SendEcpmEventsToFirebase(const AdDTO& /*ad*/, const AdRevenueDTO& revenue,
                                           const std::string& eventName) {
  const Handle<HalvaneConfig> config = Halvane::Config();
  if (!config || !config->SendEcpmEventsToFirebase) return;
  SendToFirebase(eventName, EventParameters{{"currency", std::string(EventConstants::Currency)},
                                            {"value", revenue.Revenue()},
                                            {"ecpm", std::to_string(static_cast<long long>(revenue.Ecpm()) * 1000)},
                                            {"ecpm_cumulative", revenue.Revenue() * 1000}});
}

// Sends nothing itself. It sets, once, the flag that SendTroasDataToFirebase tests before
// reporting to Adjust. In a country with a threshold of 0.10, a total of 0.08 changes nothing and
// 0.12 sets the flag and stores it in the preferences.
void GameManager::SendCPMWithTresholdEvent() {
  if (cpmWithTresholdPassed) return;
  const float cumulative = The<Preferences>().GetFloat(EventConstants::PlayerPrefsCPMCumulative, 0);
  if (cumulative < CountryThresholdOf(The<IMaxSdk>().GetSdkConfiguration().CountryCode)) return;
  cpmWithTresholdPassed = true;
  The<Preferences>().SetInt(EventConstants::PlayerPrefsCPMWithTreshold, 1);
}

// Called by CpmEventController through the subscription made in SubscribeToRevenue. A threshold of
// 0.5 sends revenue_cumulative_50Cents with the total to both services and
// count_cumulative_50Cents to both; 0.2 sends just the revenue event; 3 sends its count to
// Firebase but not to Adjust.
void GameManager::OnCpmCumulativeThresholdPassed(float threshold, double total) {
  struct Row {
    float threshold;
    std::string_view cents;
    bool countToFirebase;
    bool countToAdjust;
  };
  constexpr Row kRows[] = {{0.05f, "5Cents", true, true},   {0.1f, "10Cents", false, false},
                           {0.2f, "20Cents", false, false}, {0.5f, "50Cents", true, true},
                           {1.f, "100Cents", true, true},   {2.f, "200Cents", true, true},
                           {3.f, "300Cents", true, false}};
  // The match is exact float equality, so a threshold raised by the controller needs a row with
  // the identical float value. One without a row is ignored.
  const auto row = std::ranges::find(kRows, threshold, &Row::threshold);
  if (row == std::end(kRows)) return;
  const EventParameters parameters{{"currency", std::string(EventConstants::Currency)}, {"value", total}};
  SendToFirebase(Format("revenue_cumulative_{0}", row->cents), parameters);
  if (row->countToFirebase) SendToFirebase(Format("count_cumulative_{0}", row->cents));
  if (auto* adjust = Kestrune::Service<IAdjustAnalyticsService>()) {
    adjust->SendECPMEvent(Format("revenue_cumulative_{0}", row->cents), total, std::string(EventConstants::Currency));
    if (row->countToAdjust) adjust->SendCustom(Format("count_cumulative_{0}", row->cents));
  }
}

}  // namespace quorbit
