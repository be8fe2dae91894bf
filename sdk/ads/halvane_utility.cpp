/*
 * Turns one paid impression into analytics events for Adjust, Facebook and Firebase, and sends the
 * load, error and action events of ads to Firebase. ProcessAndSendRevenueData runs the revenue
 * steps in a fixed order: duplicate check, eCPM thresholds, plain revenue, cumulative revenue,
 * impression count. The threshold steps choose which events are due, and the private senders check
 * the config switch and the service before passing them on. Two things carry over between
 * impressions: the last impression of each ad unit, held in memory, and the revenue total, kept in
 * HalvaneStore.
 */
#include "sdk/ads/halvane_utility.h"

#include <algorithm>
#include <limits>

#include "sdk/ads/halvane.h"
#include "sdk/ads/halvane_store.h"
#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/facebook_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/framework/utilities/date_time_utility.h"

namespace quorbit::OrteliaGames::HalvaneModule {
namespace {

using namespace KestruneModule;

constexpr const char* kCurrency = "USD";

// Both lookups run afresh at each use and can give null, which callers have to test before they
// send.
IAdjustAnalyticsService* Adjust() { return Kestrune::Service<IAdjustAnalyticsService>(); }
IFirebaseAnalyticsService* Firebase() { return Kestrune::Service<IFirebaseAnalyticsService>(); }

// Without a Firebase service the event is dropped silently; nothing is queued for later.
void SendToFirebase(const std::string& eventName, const EventParameters& parameters = {}) {
  if (Firebase()) Firebase()->SendCustom(eventName, parameters);
}

// Returns the opposite of the flag, so that a sender can log and leave in one condition. A missing
// service, tested after it, is not logged.
bool IsSwitchedOff(bool enabled, std::string_view what) {
  if (!enabled) Halvane::Log().Info(Format("Sending {0} is disabled.", what));
  return !enabled;
}

// Each caller gets its own map and can add keys to it without affecting other events.
EventParameters ParametersOf(const AdDTO& ad) {
  return {{"ad_platform", ad.MediationSource},
          {"ad_source", ad.Source},
          {"ad_unit_name", ad.Id},
          {"ad_format", ad.Format},
          {"ad_tag", ad.Tag}};
}

// The figure is the network's, and may be anything.
int Truncated(double number) {
  using Limits = std::numeric_limits<int>;
  // Converting a double outside the range of int is undefined in C++, hence the checks before the
  // cast. 12.9 gives 12 and 3e9 gives 2147483647. NaN fails every comparison and ends at the
  // lowest int.
  return number > Limits::min() && number <= Limits::max() ? static_cast<int>(number)
         : number > 0                                      ? Limits::max()
                                                           : Limits::min();
}

}  // namespace

void HalvaneUtility::ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue,
                                               const Thresholds& ecpmThresholds,
                                               const Thresholds& cumulativeRevenueThresholds,
                                               const HalvaneConfig::Names&) {
  Guard("the check for a duplicate impression", [&] { ValidateRevenueData(ad, revenue); });
  ProcessAndSendEcpmEvents(revenue, ecpmThresholds);
  SendRevenueDataToAdjust(ad, revenue);
  SendRevenueDataToFacebook(ad, revenue);
  ProcessAndSendCumulativeRevenueEvents(revenue, cumulativeRevenueThresholds);
  // Compares counters that none of these steps raise, so they must already include this
  // impression.
  ProcessAndSendImpressionCountEvents();
}

// Compares format, source and revenue with the unit's previous impression; the time is left out of
// the comparison and only reported. Revenues of 0.004, 0.004, 0.005 and 0.004 from one source
// report the second alone, because the last 0.004 is compared with 0.005.
void HalvaneUtility::ValidateRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue) {
  auto& lastByUnit = The<HalvaneUtility>().lastRevenueDatas;
  const RevenueDataContainer current{ad.Format, ad.Source, revenue.Revenue(), DateTimeUtility::UtcNow()};
  if (const auto last = lastByUnit.find(ad.Id); last != lastByUnit.end() && last->second.Equals(current)) {
    SendAdErrorData(ad, {Format("{0}|{1}", current.TimeStamp - last->second.TimeStamp, current.revenue),
                         AdOpError::RevenueDuplicate});
  }
  // Stored for duplicates as well, so the reported gap is measured from the directly preceding
  // impression.
  lastByUnit.insert_or_assign(ad.Id, current);
}

// Takes the thresholds by value because it sorts them. With 10, 50 and 100 and an eCPM of 60, 100
// is skipped and 50 is sent; 10 follows only when CumulativeEcpmEvents is on.
void HalvaneUtility::ProcessAndSendEcpmEvents(const AdRevenueDTO& revenue, Thresholds dollars) {
  ILog& log = Halvane::Log();
  const HalvaneConfig& config = *Halvane::Config();
  log.DebugFormat("Revenue in dollars: {0}", revenue.Revenue());
  const double ecpm = revenue.EcpmInDollar();
  // An eCPM equal to the maximum is held back too. Only the threshold events are lost; the later
  // revenue steps still count the impression.
  if (ecpm >= config.MaxEcpmThreshold) {
    return log.WarnFormat("ecpmInDollar ({0}) is higher than maxEcpmThreshold ({1}). Not sending this event.", ecpm,
                          config.MaxEcpmThreshold);
  }

  std::ranges::sort(dollars, std::greater());
  for (const int threshold : dollars) {
    log.DebugFormat("ecpmInDollar: {0} < ecpmEventThreshold: {1} = {2}", ecpm, threshold, ecpm < threshold);
    if (ecpm < threshold) {
      log.Debug("skipping this threshold...");
      continue;
    }
    const std::string eventName = KestruneUtility::GetECPMEventName(threshold);
    SendEcpmEventsToAdjust(revenue, eventName);
    SendEcpmEventsToFirebase(revenue, eventName);
    // The descending order makes the first threshold reached the highest one, so leaving here
    // sends just that event.
    if (!config.CumulativeEcpmEvents) return;
  }
}

// Reaching the threshold exactly is enough. The config switch still applies, since the private
// sender checks it.
void HalvaneUtility::CheckAndSendEcpmAdjustEvent(const AdRevenueDTO& revenue, int ecpmEventThreshold,
                                                 const std::string& eventName) {
  if (revenue.EcpmInDollar() >= ecpmEventThreshold) SendEcpmEventsToAdjust(revenue, eventName);
}

void HalvaneUtility::CheckAndSendEcpmFirebaseEvent(const AdRevenueDTO& revenue, int ecpmEventThreshold,
                                                   const std::string& eventName) {
  if (revenue.EcpmInDollar() >= ecpmEventThreshold) SendEcpmEventsToFirebase(revenue, eventName);
}

void HalvaneUtility::SendEcpmEventsToAdjust(const AdRevenueDTO& revenue, const std::string& eventName) {
  if (IsSwitchedOff(Halvane::Config()->SendEcpmEventsToAdjust, "ECPM events to Adjust") || !Adjust()) return;
  // The amount passed is the revenue of this impression, not its eCPM; the threshold shows only in
  // the event name.
  Adjust()->SendECPMEvent(eventName, revenue.Revenue(), kCurrency);
  Halvane::Log().DebugFormat("Sent ECPM Event to Adjust: {0}; {1}", eventName, revenue.Revenue());
}

void HalvaneUtility::SendEcpmEventsToFirebase(const AdRevenueDTO& revenue, const std::string& eventName) {
  if (IsSwitchedOff(Halvane::Config()->SendEcpmEventsToFirebase, "ECPM events to Firebase")) return;
  SendToFirebase(eventName, {{"currency", kCurrency},
                             {"value", revenue.Revenue()},
                             {"ecpm", ToText(Truncated(revenue.Ecpm()))},
                             {"ecpm_cumulative", revenue.Revenue()}});
  Halvane::Log().DebugFormat("Sent ECPM Event to Firebase: {0}; {1} USD; ecpm = {2}", eventName, revenue.Revenue(),
                             revenue.Ecpm());
}

void HalvaneUtility::SendRevenueDataToAdjust(const AdDTO& ad, const AdRevenueDTO& revenue) {
  if (IsSwitchedOff(Halvane::Config()->SendAdRevenueEventsToAdjust, "ad revenue events to Adjust") || !Adjust()) return;
  Adjust()->SendAdRevenue(revenue.Revenue(), ad.Source, ad.Id, ad.Tag, ad.MediationSource, kCurrency);
  Halvane::Log().DebugFormat("Sent ad revenue event to Adjust: {0}; {1}; {2}; {3}; {4}", revenue.Revenue(), ad.Source,
                             ad.Id, ad.Tag, ad.MediationSource);
}

void HalvaneUtility::SendRevenueDataToFacebook(const AdDTO& ad, const AdRevenueDTO& revenue) {
  const HalvaneConfig& config = *Halvane::Config();
  auto* facebook = Kestrune::Service<IFacebookAnalyticsService>();
  if (!config.SendAdRevenueEventsToFacebook || !facebook) return;
  // Banners need both switches on, and the general one has already been tested. The format is
  // compared without regard to case.
  if (EqualsIgnoreCase(ad.Format, "banner") && !config.SendBannerAdRevenueEventsToFacebook) {
    return Halvane::Log().Debug("Sending banner ad revenue events to Facebook is disabled.");
  }
  facebook->SendAdImpression(static_cast<float>(revenue.Revenue()), kCurrency);
  Halvane::Log().Info("Sending ad data events to Facebook...");
}

void HalvaneUtility::ProcessAndSendCumulativeRevenueEvents(const AdRevenueDTO& revenue, const Thresholds& cents) {
  ILog& log = Halvane::Log();
  // Read before the new total is stored, because the crossing test needs both values.
  const double previous = Halvane::CumulativeRevenue();
  const double total = previous + revenue.Revenue();
  HalvaneStore::Open().Set(HalvaneStore::kCumulativeRevenue, total);
  log.DebugFormat("Cumulative Revenue in dollars is now: {0}", total);

  for (const int threshold : cents) {
    const double dollars = threshold / kCentsPerDollar;
    const bool crossed = total >= dollars && previous < dollars;
    log.DebugFormat("newCumulativeRevenue: {0} >= thresholdInDollars: {1} > previousCumulativeRevenue: {2} = {3}",
                    total, dollars, previous, crossed);
    if (!crossed) continue;
    log.DebugFormat("Sending the cumulative revenue events after passing threshold: {0} cents", threshold);
    SendCumulativeRevenueEventsToFirebase(threshold, total);
    SendCumulativeRevenueEventsToAdjust(threshold, total);
  }
}

void HalvaneUtility::SendCumulativeRevenueEventsToFirebase(int cents, double total) {
  if (IsSwitchedOff(Halvane::Config()->SendCumulativeRevenueEventsToFirebase, "Cumulative Revenue Events to Firebase"))
    return;
  const std::string eventName = KestruneUtility::GetCumulativeRevenueEventName(cents);
  SendToFirebase(eventName, {{"currency", kCurrency}, {"value", total}});
  Halvane::Log().DebugFormat("Sent Cumulative Revenue Event to Firebase: {0}; {1} USD;", eventName, total);
}

// Sends two events for one threshold: the first carries the running total as its amount, such as
// 0.55 dollars for the 50 cent threshold, and the second carries no amount.
void HalvaneUtility::SendCumulativeRevenueEventsToAdjust(int cents, double total) {
  if (IsSwitchedOff(Halvane::Config()->SendCumulativeRevenueEventsToAdjust, "Cumulative Revenue Events to Adjust") ||
      !Adjust())
    return;
  const std::string eventName = KestruneUtility::GetCumulativeRevenueEventName(cents);
  Adjust()->SendECPMEvent(eventName, total, kCurrency);
  Adjust()->SendCustom(KestruneUtility::GetCumulativeRevenueCountEventName(cents));
  Halvane::Log().DebugFormat("Sent Cumulative Revenue Event to Adjust: {0}; {1}", eventName, total);
}

// Banners are not part of the count. The match is exact: a threshold of 10 fires at 7
// interstitials plus 3 rewarded videos, but not at 11.
void HalvaneUtility::ProcessAndSendImpressionCountEvents() {
  const int count = Halvane::InterstitialImpressionCount() + Halvane::RewardedImpressionCount();
  for (const int threshold : Halvane::Config()->AdImpressionCountEventThresholds) {
    if (threshold != count) continue;
    const std::string eventName = KestruneUtility::GetAdImpressionCountEventName(count);
    SendToFirebase(eventName);
    if (Adjust()) Adjust()->SendCustom(eventName);
  }
}

void HalvaneUtility::SendAdData(const AdDTO& ad) {
  EventParameters parameters = ParametersOf(ad);
  parameters["ad_loading_duration"] = ad.LoadingDuration();
  parameters["ad_waterfall_latency"] = ad.WaterfallLatency;
  // The ad format becomes part of the event name, so "Banner" gives "banner_loaded".
  SendToFirebase(ToLower(ad.Format) + "_loaded", parameters);
  Halvane::Log().Info("Sending ad data events to Firebase...");
}

// Also the outlet for the duplicates found by ValidateRevenueData, whose reason text holds the
// time gap and the revenue.
void HalvaneUtility::SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error) {
  EventParameters parameters = ParametersOf(ad);
  parameters["ad_error_type"] = ToText(error.OpType);
  parameters["ad_error_reason"] = error.Reason;
  SendToFirebase("ad_error_data", parameters);
}

void HalvaneUtility::SendAdAction(const AdDTO& ad, AdAction action) {
  SendToFirebase("ad_" + ToLower(ToText(action)), ParametersOf(ad));
}

void HalvaneUtility::SendAdImpression(const AdDTO& ad, const AdRevenueDTO& revenue) {
  // Firebase is tested here because this uses the service's own impression call and bypasses
  // SendToFirebase.
  if (IsSwitchedOff(Halvane::Config()->SendAdRevenueEventsToFirebase, "ad revenue events to Firebase") || !Firebase())
    return;
  Firebase()->SendAdImpression(revenue.Revenue(), ad.Source, ad.Id, ad.Format, ad.MediationSource, kCurrency,
                               {{"ad_network_placement", ad.NetworkPlacement}});
}

void HalvaneUtility::SendCustomRevenueEvents(const AdDTO& ad, const AdRevenueDTO& revenue,
                                             const HalvaneConfig::Names& eventNames) {
  EventParameters parameters = ParametersOf(ad);
  parameters["value"] = revenue.Revenue();
  parameters["currency"] = kCurrency;
  // Every name gets the same parameters, and an empty list sends nothing.
  for (const std::string& eventName : eventNames) SendToFirebase(eventName, parameters);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
