/*
 * Keeps the list of vendors' services, starts them after consent, and looks up event names in the
 * config's table. Services must be registered before StartServices runs, as it goes through the
 * list once. The module reports success when as many services have answered as are registered. The
 * utility methods translate names by table row or build numbered names from the config's tags.
 */
#include "sdk/analytics/kestrune.h"

#include <algorithm>

#include "sdk/services/consent/after_consent.h"

namespace quorbit::OrteliaGames::KestruneModule {
namespace {

// Null covers three cases: no config, no row under that name, and a row that is present but holds
// no value.
const AnalyticsEvent* RowOf(const std::string& eventName) {
  const auto* row = Kestrune::Config() ? Kestrune::Config()->events.Find(eventName) : nullptr;
  return row && *row ? &**row : nullptr;
}

}  // namespace

void KestruneDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  for (IAnalyticsService* service : Kestrune::Services()) {
    // The view asks the service itself through the captured pointer, so it shows the current state
    // rather than that at setup. A service registered later gets no view from this pass.
    AddRequiredView<bool>(
        std::string(service->PackageName()), [service] { return service->Ready(); }, {}, kFirstPriority + 5);
  }
}

void Kestrune::RegisterService(IAnalyticsService& service) {
  Kestrune& self = Instance();
  // Compares addresses, not names: two instances with the same package name would both be
  // accepted.
  if (std::ranges::count(self.services, &service) > 0) {
    return self.Logger().Warn(Format("{0} is already added to Kestrune", service.PackageName()));
  }
  self.services.push_back(&service);
  self.Logger().Debug(Format("{0} is registered to Kestrune", service.PackageName()));
}

void Kestrune::OnInitialize(ResultCallback setResult) {
  DataUsageConsent::AfterConsent(*this, [this, setResult] { StartServices(setResult); });
}

void Kestrune::StartServices(const ResultCallback& setResult) {
  // With an empty list the loop below would register no callback, and the module would wait for an
  // answer that never comes.
  if (services.empty()) {
    Logger().Error("There is no service registered!");
    Fail(FailureReason::NoService);
    return;
  }
  // No service may register another while this runs, since growing the vector can invalidate the
  // loop's iterators.
  for (IAnalyticsService* service : services) {
    Logger().Info(Format("Initializing {0}", service->PackageName()));
    service->Initialize();
    service->WhenReady([this, service, setResult](InitializationResult result) {
      ++initializedServiceCount;
      Logger().InfoFormat("Service {0} / {1}: \"{2}\" initialization result: {3}", initializedServiceCount,
                          services.size(), service->PackageName(), result);
      // The result isn't examined, so failures count too. With three services the first two
      // answers leave the count at 1 and 2, and the third completes the module. A service that
      // answers at once can't finish it early, as the size already includes the others.
      if (initializedServiceCount >= services.size()) setResult(InitializationResult::Initialized);
    });
  }
}

std::string KestruneUtility::TokenOf(const std::string& eventName, std::string AnalyticsEvent::*column) {
  if (eventName.empty()) return {};
  // A row that exists is trusted as it stands: an empty column gives an empty name, without the
  // fallback below.
  if (const AnalyticsEvent* row = RowOf(eventName)) return row->*column;
  Kestrune::Instance().Logger().Warn(
      Format("Event {0} not found in Kestrune.Config.events. Returning {0}.", eventName));
  return eventName;
}

// Needs a loaded config, as do the three builders below; unlike RowOf, they don't check for one.
std::string KestruneUtility::GetECPMEventName(int ecpm) {
  const KestruneConfig& config = *Kestrune::Config();
  return config.DefaultECPMEventTag + ToText(ecpm, config.DefaultECPMEventFormatter);
}

std::string KestruneUtility::GetCumulativeRevenueEventName(int revenueInCents) {
  const KestruneConfig& config = *Kestrune::Config();
  return config.DefaultCumulativeRevenueEventTag +
         ToText(revenueInCents, config.DefaultCumulativeRevenueEventFormatter);
}

std::string KestruneUtility::GetCumulativeRevenueCountEventName(int revenueInCents) {
  const KestruneConfig& config = *Kestrune::Config();
  return config.DefaultCumulativeRevenueCountEventTag +
         ToText(revenueInCents, config.DefaultCumulativeRevenueCountEventFormatter);
}

std::string KestruneUtility::GetAdImpressionCountEventName(int impressionCountThreshold) {
  // The number is appended without a formatter of its own: with the default tag, 10 gives
  // "adimpsx10".
  return Format("{0}{1}", Kestrune::Config()->DefaultAdImpressionEventTag, impressionCountThreshold);
}

// An unknown event and one not marked as a conversion both give an empty result, and neither is
// logged.
std::optional<ConversionValue> KestruneUtility::TryGetConversionValue(const std::string& eventName) {
  const AnalyticsEvent* row = RowOf(eventName);
  return row && row->isConversionEvent ? std::optional(row->ConversionValue) : std::nullopt;
}

std::string ParameterLines(const EventParameters& parameters, std::string_view before, std::string_view after) {
  std::string lines;
  // `after` follows the last entry too. With "- " before and ";" after, a level of 3 gives "-
  // level: 3;".
  for (const auto& [key, value] : parameters) lines += Format("{0}{1}: {2}{3}", before, key, value, after);
  return lines;
}

}  // namespace quorbit::OrteliaGames::KestruneModule
