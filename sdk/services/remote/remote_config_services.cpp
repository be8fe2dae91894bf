/*
 * Starts two providers of remote settings and answers lookups from them. Each start waits for its
 * vendor's bridge, with a time-out that depends on the bridge's state and, for Firebase, on the
 * configuration. Firebase then goes through settings, defaults, fetch and activation in a
 * coroutine, and a flag set by a failure turns its lookups back to Orbisk's defaults. Both hand
 * the vendor's readings to ReadAs, which picks the one that suits the field's type.
 */
#include "sdk/services/remote/remote_config_services.h"

#include "platform/admost.h"
#include "platform/firebase.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/services/bridges/bridges.h"

namespace quorbit::OrteliaGames::OrbiskModule {
namespace {

// Gives Admost the four readings that ReadAs expects. Each getter passes the default along,
// converted to its own type, for the vendor to fall back on.
struct AdmostReadings {
  bool BooleanValue() const { return sdk.GetBoolean(key, fallback.BooleanValue()); }
  std::int64_t LongValue() const { return sdk.GetLong(key, fallback.LongValue()); }
  double DoubleValue() const { return sdk.GetDouble(key, fallback.DoubleValue()); }

  const IAdmostSdk& sdk;
  const std::string& key;
  const RemoteValue fallback;
  // Members are initialised in the order they are declared, so this one has to stay below the
  // three that it reads. It is fetched even when ReadAs wants a number.
  const std::string StringValue = sdk.GetString(key, fallback.StringValue);
};

}  // namespace

void FirebaseRemoteConfigServiceConfig::Describe(Type<FirebaseRemoteConfigServiceConfig>& type) {
  using Config = FirebaseRemoteConfigServiceConfig;
  type.Field("CustomConfigSettings", &Config::CustomConfigSettings)
      .Field("fetchTimeout", &Config::fetchTimeout)
      .Field("minimumFetchInterval", &Config::minimumFetchInterval)
      .Field("CustomFetchCacheDuration", &Config::CustomFetchCacheDuration)
      .Field("fetchCacheDuration", &Config::fetchCacheDuration)
      .Field("CustomInitializationTimeoutContext", &Config::CustomInitializationTimeoutContext)
      .Field("StartTimeoutBeforeFirebaseSdkReady", &Config::StartTimeoutBeforeFirebaseSdkReady)
      .Field("StopTimeoutAfterFetchingComplete", &Config::StopTimeoutAfterFetchingComplete);
}

void FirebaseRemoteConfigService::OnInitialize(ResultCallback setResult) {
  config = OGUtility::LoadConfig<FirebaseRemoteConfigServiceConfig>();
  if (!config) {
    Logger().Error("Config is null");
    return AbortInitialization(FailureReason::InvalidConfig);
  }
  OGFirebaseBridge& bridge = OGFirebaseBridge::Instance();
  // With a bridge that is ready and the option off, no time-out is started here.
  if (config->StartTimeoutBeforeFirebaseSdkReady || !bridge.Ready()) StartTimeout(InitializationContext());
  bridge.WhenReady([this, setResult](InitializationResult result) {
    // With the option on, the time-out runs on through the fetch and ConfigureFirebase stops it.
    if (!config->StopTimeoutAfterFetchingComplete) StopTimeout(InitializationContext());
    if (result == InitializationResult::Initialized) {
      FrameTasks::Start(ConfigureFirebase(setResult));
    } else {
      Logger().Error("Firebase is failed to initialize");
      AbortInitialization(FailureReason::ThirdParty);
    }
  });
}

std::string_view FirebaseRemoteConfigService::InitializationContext() const {
  // A time-out has to be stopped under the context it was started with, so both sides ask here.
  // The null test lets AbortInitialization come this way when loading the configuration failed.
  return config && config->CustomInitializationTimeoutContext ? PackageName() : TimeoutManager::InitializationContext;
}

Task FirebaseRemoteConfigService::ConfigureFirebase(ResultCallback setResult) {
  try {
    IFirebaseRemoteConfig& sdk = The<IFirebaseRemoteConfig>();
    if (config->CustomConfigSettings) {
      Logger().Debug("Set config settings");
      co_await RunStep("SetConfigSettings",
                       sdk.SetConfigSettingsAsync(config->fetchTimeout, config->minimumFetchInterval));
    }

    Logger().Debug("Set defaults");
    OrderedMap<std::string, std::string> defaults;
    for (const auto& [key, value] : Module().DefaultRemoteVariables) defaults[key] = ToText(value);
    co_await RunStep("SetDefaults", sdk.SetDefaultsAsync(defaults));
    // This is set even if the step before failed, but then abortActivation keeps GetValue on
    // Orbisk's defaults.
    firebaseDefaultConfigReady = true;

    Logger().Debug("Fetch configurations");
    const auto expiration = config->CustomFetchCacheDuration ? std::optional(config->fetchCacheDuration) : std::nullopt;
    co_await RunStep("Fetch", sdk.FetchAsync(expiration));
    StopTimeout(InitializationContext());
    // RunStep swallows exceptions, so this flag is how a failed step shows. Leaving here keeps
    // fetched values from being activated, and setResult is not called because Fail has already
    // been.
    if (abortActivation) co_return;

    Logger().Debug("Activate configurations");
    co_await RunStep("ActivateFirebase", sdk.ActivateAsync());
  } catch (const std::exception&) {
    // Failures of awaited steps end in RunStep. What arrives here was thrown outside it, for
    // example while the defaults were turned into text.
    Logger().Fatal("Error occured while ConfigureFirebase", std::current_exception());
    AbortInitialization(FailureReason::ThirdParty);
  }
  if (!abortActivation) setResult(InitializationResult::Initialized);
}

// Awaits one step and turns an exception into a log line and an aborted start. It then returns
// normally, so the caller has to look at abortActivation.
Task FirebaseRemoteConfigService::RunStep(std::string name, Future<> step) {
  try {
    co_await step;
  } catch (const std::exception& error) {
    const auto* coded = dynamic_cast<const FirebaseError*>(&error);
    const std::string detail = coded ? Format("Error code: {0} {1}", coded->code, coded->what()) : "";
    Logger().Fatal(Format("Error occured while {0}. {1}", name, detail), std::current_exception());
    AbortInitialization(FailureReason::ThirdParty);
  }
}

void FirebaseRemoteConfigService::AbortInitialization(Toolery::FailureReason reason) {
  // Nothing clears this flag again, so from here on GetValue answers only defaults.
  abortActivation = true;
  StopTimeout(InitializationContext());
  Fail(reason);
}

Value FirebaseRemoteConfigService::GetValue(const ValueType& type, const std::string& key) {
  if (!firebaseDefaultConfigReady || abortActivation) return DefaultOf(key, LogLevel::Warn);
  return ReadAs(type, The<IFirebaseRemoteConfig>().GetValue(key));
}

void AdmostRemoteConfigService::OnInitialize(ResultCallback setResult) {
  OGAdmostBridge& bridge = OGAdmostBridge::Instance();
  if (!bridge.Ready()) StartTimeout();
  bridge.WhenReady([this, setResult](InitializationResult result) {
    StopTimeout();
    // The reason is recorded before setResult reports the failure, so that it is in place by then.
    if (result == InitializationResult::FailedToInitialize) SetFailureReason(FailureReason::ThirdParty);
    setResult(result);
  });
}

Value AdmostRemoteConfigService::GetValue(const ValueType& type, const std::string& key) {
  // The default comes first because the vendor's getters need one. A key without a default gives
  // an empty value and the vendor is not asked.
  const Value fallback = DefaultOf(key, LogLevel::Error);
  if (fallback.IsEmpty()) return {};
  return ReadAs(type, AdmostReadings{The<IAdmostSdk>(), key, {ToText(fallback)}});
}

}  // namespace quorbit::OrteliaGames::OrbiskModule
