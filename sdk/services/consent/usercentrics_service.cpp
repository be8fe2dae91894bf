/*
 * Runs the Usercentrics SDK as a consent service for the module. OnInitialize checks the
 * connection and the config, starts a time limit and gives the SDK its callbacks; OnPlatformReady
 * then collects the area and the consent strings and ends in Initialized, while failures go
 * through Abort. Later changes arrive in OnConsentUpdate. ApplyConsents rebuilds consentMap and
 * tells the listeners, so the strings must be stored before it is called.
 */
#include "sdk/services/consent/usercentrics_service.h"

#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/framework/managers/internet_connection_manager.h"

namespace quorbit::OrteliaGames::DataUsageConsent::Services::Usercentrics {
namespace {

using Sdk = IUsercentricsSdk;

constexpr double kTcfPollInterval = 0.167;

// Variants other than these two count as Safe.
Area AreaOf(Sdk::Variant variant) {
  switch (variant) {
    case Sdk::Variant::CCPA: return Area::California;
    case Sdk::Variant::TCF: return Area::EuropeEconomicArea;
    default: return Area::Safe;
  }
}

}  // namespace

void UsercentricsDataUsageConsentServiceConfig::Describe(Type<UsercentricsDataUsageConsentServiceConfig>& type) {
  using Config = UsercentricsDataUsageConsentServiceConfig;
  type.Field("_settingsIdIos", &Config::_settingsIdIos)
      .Field("_settingsIdAndroid", &Config::_settingsIdAndroid)
      .Field("_rulesetIdIos", &Config::_rulesetIdIos)
      .Field("_rulesetIdAndroid", &Config::_rulesetIdAndroid)
      .Field("Options", &Config::Options);
}

const UsercentricsDataUsageConsentServiceConfig* UsercentricsDataUsageConsentService::ServiceConfig() const {
  return OGUtility::LoadConfig<UsercentricsDataUsageConsentServiceConfig>();
}

// The callback is not used: the outcome is set by Fail in Abort or by SetState at the end of
// OnPlatformReady.
void UsercentricsDataUsageConsentService::OnInitialize(ResultCallback) {
  if (!InternetConnectionManager::IsOnline()) return Abort(FailureReason::NoInternet);
  const auto* config = ServiceConfig();
  if (!config) return Abort(FailureReason::InvalidConfig);

  // Started before the SDK is called, so one limit covers both the wait for its ready callback and
  // the wait for the TCF data.
  timeLimit = FrameTasks::Start(CallAfter(RealSeconds(kStartTimeLimit), [this] { Abort(FailureReason::Timeout); }));
  const auto onReady = [this](const Sdk::ReadyStatus& ready) {
    // A ready callback that comes after a timeout or an error is ignored.
    if (!IsFinal(State())) finishing = FrameTasks::Start(OnPlatformReady(ready));
  };
  const auto onError = [this](const std::string& message) {
    Logger().Error(message);
    Abort(FailureReason::ThirdParty);
  };
  try {
    The<Sdk>().Initialize({"Usercentrics", config->RulesetID(), config->SettingsID(), config->Options}, onReady,
                          onError);
  } catch (const std::exception&) {
    Logger().Error("Error occurred while initializing Usercentrics", std::current_exception());
    Abort(FailureReason::ThirdParty);
  }
}

void UsercentricsDataUsageConsentService::Abort(Toolery::FailureReason reason) {
  // The time limit, the SDK's error callback and an exception can each lead here; the first one
  // decides the outcome.
  if (IsFinal(State())) return;
  timeLimit.Stop();
  // Otherwise the waiting task could still go on to set Initialized after the failure.
  finishing.Stop();
  // A service that gave up half way must look like one that never started.
  status.bannerRequiredAtLocation = status.shouldCollectConsent = false;
  Fail(reason);
}

// Takes the status by value, because this task goes on after the callback that delivered it has
// returned.
Task UsercentricsDataUsageConsentService::OnPlatformReady(Sdk::ReadyStatus ready) {
  status = std::move(ready);
  Logger().DebugFormat("Consent required: {0}", ShouldCollectConsent());
  Logger().DebugFormat("Consent required in this location: {0}", IsConsentRequiredInThisLocation());
  Logger().Debug("Country code: " + CountryCode());
  Logger().Debug("Region code: " + RegionCode());
  ReadArea();

  Sdk& sdk = The<Sdk>();
  sdk.GetTcfData([this](const Sdk::TcfData& data) {
    tcfDataArrived = true;
    tcString = data.tcString;
  });
  while (!tcfDataArrived) co_await RealSeconds(kTcfPollInterval);
  timeLimit.Stop();

  if (const auto data = sdk.GetAdditionalConsentModeData()) acString = data->acString;
  // Applies the choices of a returning player, who need not be asked again. It comes after both
  // strings are set, because it raises consentUpdated, to which the manager has subscribed before
  // starting the service.
  if (!ShouldCollectConsent() && IsConsentRequiredInThisLocation()) ApplyConsents(status.consents);
  sdk.consentUpdated.Subscribe(this, &UsercentricsDataUsageConsentService::OnConsentUpdate);
  sdk.consentMediated.Subscribe(this, &UsercentricsDataUsageConsentService::OnMediation);
  // Set last, so that whoever waits for the service finds the area, strings and consents in place.
  SetState(InitializationResult::Initialized);
}

void UsercentricsDataUsageConsentService::ReadArea() {
  // Without data currentArea is left alone; while it is empty, the manager uses the area from its
  // own lookup.
  if (const auto data = The<Sdk>().GetCmpData()) {
    currentArea = AreaOf(data->activeVariant);
  } else {
    Logger().Warn("CMP Data is null");
  }
  Logger().Debug("Current area: " + (currentArea ? ToText(*currentArea) : "Unknown"));
}

void UsercentricsDataUsageConsentService::OnConsentUpdate(const Sdk::ConsentUpdate& update) {
  Logger().Debug("Controller ID: " + update.controllerId);
  Logger().Debug("TC String: " + update.tcString.value_or("null"));
  Logger().Debug("AC String: " + update.acString.value_or("null"));
  // A missing string becomes empty rather than keeping the previous one.
  tcString = update.tcString.value_or("");
  acString = update.acString.value_or("");
  ApplyConsents(update.consents);
}

void UsercentricsDataUsageConsentService::OnMediation(const Sdk::MediationEvent& event) {
  if (event.applied) Logger().Debug("Consent mediation event: " + ToIndentedJson(event));
}

void UsercentricsDataUsageConsentService::ApplyConsents(const Sdk::Consents& consents) {
  // The map is replaced, not merged, so a template absent from the new list loses its entry. If a
  // template id occurs twice, the later status stays.
  consentMap.clear();
  if (consents) {
    for (const Sdk::ServiceConsent& consent : *consents) consentMap[consent.templateId] = consent.status;
  }
  // Raised once the map is complete, and also when consents is null, in which case listeners find
  // an empty map.
  consentUpdated.Raise();

  if (!consents) return Logger().Debug("Consents are null");
  if (consents->empty()) return Logger().Debug("Consents are empty");
  Logger().DebugFormat("Consents ({0}):", consents->size());
  for (const Sdk::ServiceConsent& consent : *consents) Logger().Debug(ToIndentedJson(consent));
}

void UsercentricsDataUsageConsentService::ShowBasicConsentForm() {
  Logger().Debug("Showing first layer...");
  The<Sdk>().ShowFirstLayer([this] {
    Logger().Debug("First layer closed.");
    basicConsentFormClosed.Raise();
  });
}

void UsercentricsDataUsageConsentService::ShowAdvancedConsentForm() {
  Logger().Debug("Showing second layer...");
  // Without a config asset the second layer still opens, with default options.
  const UsercentricsOptions options = ServiceConfig() ? ServiceConfig()->Options : UsercentricsOptions();
  const Sdk::BannerSettings settings{.disableSystemBackButton = options.androidDisableSystemBackButton,
                                     .statusBarColor = options.androidStatusBarColor,
                                     .windowFullscreen = true,
                                     .showCloseButton = true};
  The<Sdk>().ShowSecondLayer(settings, [this] {
    Logger().Debug("Second layer closed.");
    advancedConsentFormClosed.Raise();
  });
}

void UsercentricsDataUsageConsentService::LogTCFData() {
  The<Sdk>().GetTcfData([this](const Sdk::TcfData& data) {
    // Logged inside the callback, so that the heading stays next to the data whenever that
    // arrives.
    Logger().Debug("TCF Data:");
    Logger().Debug(ToIndentedJson(data));
  });
}

void UsercentricsDataUsageConsentService::LogACData() {
  Logger().Debug("AC Data:");
  if (const auto data = The<Sdk>().GetAdditionalConsentModeData()) Logger().Debug(ToIndentedJson(*data));
}

}  // namespace quorbit::OrteliaGames::DataUsageConsent::Services::Usercentrics
