/*
 * Sends game events to Firebase and keeps its consent settings in step with the user's answers.
 * The named Send methods build their standard parameters and pass them to SendStandard, which,
 * like SendCustom, wraps the actual LogEvent call in a closure for SendOrQueue. That runs the
 * closure at once if the service is initialized, and otherwise leaves it to WhenInitialized.
 * SetUserId and SetUserProperty go straight to Firebase without this wait. At startup OnInitialize
 * waits for the bridge, then Complete applies consent before it reports success.
 */
#include "sdk/analytics/firebase_analytics_service.h"

#include "platform/adjust.h"
#include "sdk/analytics/google_consent.h"
#include "sdk/services/bridges/bridges.h"

namespace quorbit::OrteliaGames::KestruneModule {
namespace {

using namespace DataUsageConsent;
using ParameterValue = IFirebaseAnalytics::ParameterValue;

// Keeps the kind the caller chose: an amount held as std::int64_t 5 goes out as a whole number,
// and 5.0 held as double as a real one.
ParameterValue AsParameter(IFirebaseAnalyticsService::Amount amount) {
  return std::visit([](auto number) { return ParameterValue(number); }, amount);
}

// Tries the accepted types in turn and widens the small ones, int to 64 bits and float to double.
// An empty result tells Filter to leave the parameter out; the key serves the log messages alone.
std::optional<ParameterValue> Convert(const std::string& key, const Value& value, ILog& log) {
  if (const auto* number = value.As<int>()) return std::int64_t{*number};
  if (const auto* number = value.As<std::int64_t>()) return *number;
  if (const auto* number = value.As<float>()) return double{*number};
  if (const auto* number = value.As<double>()) return *number;
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* number = value.As<std::uint64_t>()) {
    log.Warn(Format("Parameter {0} is ulong. Casted to long", key));
    return static_cast<std::int64_t>(*number);
  }
  if (const auto* number = value.As<std::uint32_t>()) {
    log.Warn(Format("Parameter {0} is uint. Casted to int", key));
    // The value passes through 32 signed bits before it is widened, so anything above 2147483647
    // turns negative: 3000000000 arrives as -1294967296.
    return std::int64_t{static_cast<std::int32_t>(*number)};
  }
  log.Error(Format("Parameter {0} isn't int, float, long, double or string. Thus it won't be sent", key));
  return std::nullopt;
}

}  // namespace

void IFirebaseAnalyticsService::SendAppOpen(Extra extra) { SendStandard("SendAppOpen", "app_open", {}, extra); }

// Five neighbouring parameters are texts, so the compiler won't notice two that are swapped. Their
// order here also differs from the order in which they are listed for the event.
void IFirebaseAnalyticsService::SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat,
                                                 Text sdkSource, Text currency, Extra extra) {
  SendStandard("SendAdImpression", "ad_impression",
               {{"ad_platform", sdkSource},
                {"ad_source", networkName},
                {"ad_unit_name", adUnitId},
                {"ad_format", adFormat},
                {"value", revenue},
                {"currency", currency}},
               extra);
}

void IFirebaseAnalyticsService::SendEarnVirtualCurrency(Text currency, Amount amount, Extra extra) {
  SendStandard("SendEarnVirtualCurrency", "earn_virtual_currency",
               {{"virtual_currency_name", currency}, {"value", AsParameter(amount)}}, extra);
}

void IFirebaseAnalyticsService::SendSpendVirtualCurrency(Text currency, Text itemName, Amount amount, Extra extra) {
  SendStandard("SendSpendVirtualCurrency", "spend_virtual_currency",
               {{"item_name", itemName}, {"virtual_currency_name", currency}, {"value", AsParameter(amount)}}, extra);
}

void IFirebaseAnalyticsService::SendLevelStart(Text levelName, Extra extra) {
  SendStandard("SendLevelStart", "level_start", {{"level_name", levelName}}, extra);
}

void IFirebaseAnalyticsService::SendLevelEnd(Text levelName, bool success, Extra extra) {
  // The flag is sent as text, because a Firebase parameter has no boolean kind.
  SendStandard("SendLevelEnd", "level_end", {{"level_name", levelName}, {"success", ToText(success)}}, extra);
}

void IFirebaseAnalyticsService::SendLevelUp(std::int64_t level, Extra extra) {
  SendStandard("SendLevelUp", "level_up", {{"level", level}}, extra);
}

// In the header `extra` has no default here, so a call with two arguments can only reach the
// overload without a character.
void IFirebaseAnalyticsService::SendLevelUp(std::int64_t level, Text character, Extra extra) {
  SendStandard("SendLevelUp", "level_up", {{"level", level}, {"character", character}}, extra);
}

// The class comes before the name, and both are texts: a swapped call still compiles.
void IFirebaseAnalyticsService::SendScreenView(Text screenClass, Text screenName, Extra extra) {
  SendStandard("SendScreenView", "screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}}, extra);
}

void IFirebaseAnalyticsService::SendTutorialBegin(Extra extra) {
  SendStandard("SendTutorialBegin", "tutorial_begin", {}, extra);
}
void IFirebaseAnalyticsService::SendTutorialEnd(Extra extra) {
  // Firebase's own name for this event ends in "complete", unlike the method's.
  SendStandard("SendTutorialEnd", "tutorial_complete", {}, extra);
}

void FirebaseAnalyticsService::OnInitialize(ResultCallback setResult) {
  OGFirebaseBridge& bridge = OGFirebaseBridge::Instance();
  Logger().DebugFormat("Firebase ready: {0}", bridge.Ready());
  // The timeout guards the wait for the bridge, so it isn't started when the bridge is ready
  // already. The callback stops it in either case.
  if (!bridge.Ready()) StartTimeout();
  bridge.WhenReady([this, setResult](InitializationResult result) {
    StopTimeout();
    if (result == InitializationResult::Initialized) return Complete(setResult);
    Fail(FailureReason::ThirdParty);
  });
}

void FirebaseAnalyticsService::Complete(const ResultCallback& setResult) {
  try {
    // The id arrives through a callback, so the user id may be set after the service has reported
    // success.
    The<IAdjustSdk>().GetAdid([this](const std::string& id) {
      SetUserId(id);
      Logger().Debug("Firebase user id set to: " + id);
    });
    // Consent has to be in place before setResult, since SendOrQueue lets events through once the
    // state is Initialized.
    ApplyConsent();
    setResult(InitializationResult::Initialized);
    // Later changes of consent run the same method again, which sets all the flags anew.
    DataUsageConsentManager::ConsentUpdated().Subscribe(this, &FirebaseAnalyticsService::ApplyConsent);
  } catch (const std::exception&) {
    Log(std::current_exception(), "Error occurred while initializing firebase");
    Fail(FailureReason::ThirdParty);
  }
}

void FirebaseAnalyticsService::ApplyConsent() {
  // Only an explicit Yes grants. Any other answer counts as a refusal, and the answer itself is
  // logged, so the log can tell the two apart.
  const auto granted = [&](std::string_view label, UserResponse answer) {
    Logger().Debug(Format("{0}{1}", label, answer));
    return answer == UserResponse::Yes;
  };
  IFirebaseAnalytics& firebase = The<IFirebaseAnalytics>();
  // Collection as a whole depends on the consent for this service's own template id, while the
  // four settings below come from the purposes asked for Google as a vendor.
  firebase.SetAnalyticsCollectionEnabled(
      granted("Firebase analytics collection enabled: ", DataUsageConsentManager::GetConsent(ANALYTICS_TEMPLATE_ID)));
  firebase.SetConsent({
      .analyticsStorage =
          granted("Firebase consent for analytics storage: ", GoogleConsent(GOOGLE_ANALYTICS_STORAGE_PURPOSE_IDS)),
      .adStorage = granted("Firebase consent for ad storage: ", GoogleConsent(GOOGLE_AD_STORAGE_PURPOSE_IDS)),
      .adUserData = granted("Firebase consent for ad user data: ", GoogleConsent(GOOGLE_AD_USER_DATA_PURPOSE_IDS)),
      .adPersonalization =
          granted("Firebase consent for ad personalization: ", GoogleConsent(GOOGLE_AD_PERSONALIZATION_PURPOSE_IDS)),
  });
}

void FirebaseAnalyticsService::SetUserId(Text userId) { The<IFirebaseAnalytics>().SetUserId(userId); }
void FirebaseAnalyticsService::SetUserProperty(Text property, Text value) {
  The<IFirebaseAnalytics>().SetUserProperty(property, value);
}

void FirebaseAnalyticsService::SendCustom(Text eventName, Extra parameters) {
  // Capturing these reference parameters by copy copies the objects they refer to. The closure may
  // run long after the caller's texts and parameters are gone.
  SendOrQueue("SendCustom", Format("SendCustom ({0})", eventName), [this, eventName, parameters] {
    if (eventName.empty()) return Logger().Error("EventName is invalid: Empty");
    Parameters kept;
    const std::string lines = Filter(parameters, kept);
    // Custom names are translated through the event table, which the standard events skip. The log
    // line below shows the caller's name, not the translated one.
    The<IFirebaseAnalytics>().LogEvent(KestruneUtility::GetToken<IFirebaseAnalyticsService>(eventName), kept);
    Logger().Debug(Format("SendCustom ({0}\nParameters:\n{1})", eventName, lines));
  });
}

void FirebaseAnalyticsService::SendStandard(Text operation, Text eventName, Parameters standard, Extra extra) {
  // The label is used in the warning about a failed send: "SendLevelUp" becomes
  // "SendLevelUpInternal", while "SendAppOpen" stays as it is.
  SendOrQueue(operation, operation == "SendAppOpen" ? operation : operation + "Internal", [=, this] {
    std::string lines;
    for (const auto& [name, value] : standard) {
      lines += Format("{0}: {1}\n", name, std::visit([](const auto& typed) { return ToText(typed); }, value));
    }
    // Filter appends to its target, so each run works on a fresh copy. A second run after an
    // exception thus doesn't carry the extras twice. An extra that shares a standard parameter's
    // name is added beside it, not put in its place.
    Parameters all = standard;
    lines += Filter(extra, all);
    The<IFirebaseAnalytics>().LogEvent(eventName, all);
    // Without any parameters the short form is logged, as in "SendAppOpen (app_open)". Extras that
    // were all rejected still count as present.
    const bool bare = standard.empty() && !extra.IsPresent();
    Logger().Debug(Format(bare ? "{0} ({1})" : "{0} ({1}\nParameters:\n{2})", operation, eventName, lines));
  });
}

void FirebaseAnalyticsService::SendOrQueue(Text operation, Text label, std::function<void()> send) {
  // What comes before the start, telemetry of the other modules above all, waits for it, as with any service.
  if (State().Value() != InitializationResult::Initialized) return WhenInitialized(std::move(send), operation);
  try {
    send();
  } catch (const std::exception&) {
    Logger().Warn(label + " produced an exception, sending WhenInitialized", std::current_exception());
    // Calling the closure doesn't consume it, so it can still be moved into the queue after it has
    // thrown.
    WhenInitialized(std::move(send), operation);
  }
}

// Appends to `kept` without clearing it, which lets SendStandard put its own parameters first. The
// log lines show the value as the caller gave it, before conversion.
std::string FirebaseAnalyticsService::Filter(Extra parameters, Parameters& kept) const {
  std::string lines;
  for (const auto& [key, value] : parameters) {
    if (auto converted = Convert(key, value, Logger())) {
      kept.push_back({key, std::move(*converted)});
      lines += Format("[{0}, {1}]\n", key, value);
    }
  }
  return lines;
}

}  // namespace quorbit::OrteliaGames::KestruneModule
