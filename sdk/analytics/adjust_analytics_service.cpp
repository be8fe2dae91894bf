/*
 * Connects the analytics interface to the Adjust SDK. OnInitialize loads and checks the
 * configuration, starts the SDK, applies consent and then follows pause, network and consent
 * changes. The Send methods wrap their work in a lambda and give it to WhenInitialized, with the
 * argument checks inside that lambda. Attribution comes back on Adjust's thread, is published in
 * attributionInfo and goes to the main thread to be stored in Preferences and shared with
 * Firebase.
 */
#include "sdk/analytics/adjust_analytics_service.h"

#include "engine/core/preferences.h"
#include "platform/deep_links.h"
#include "platform/facebook.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/google_consent.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/framework/managers/internet_connection_manager.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"
#include "sdk/framework/managers/pause_state_manager.h"

namespace quorbit::OrteliaGames::KestruneModule {
namespace {

using namespace DataUsageConsent;

// OnAttribution writes under these two keys and ShareAttribution reads them. Changing one would
// leave values stored by earlier launches unread.
constexpr std::string_view kTrackerNameKey = "__trackerName__";
constexpr std::string_view kTrackerTokenKey = "__trackerToken__";
// In seconds of real time.
constexpr double kAttributionPollInterval = 0.1;

// By a word of the mediator's name. The first that matches counts.
constexpr std::pair<std::string_view, std::string_view> kRevenueSources[] = {{"applovin", "applovin_max_sdk"},
                                                                             {"admost", "admost_sdk"},
                                                                             {"admob", "admob_sdk"},
                                                                             {"ironsource", "ironsource_sdk"}};

IAdjustSdk& Adjust() { return The<IAdjustSdk>(); }

// Finds a table word anywhere in the lowercased name, so the table's words must be lowercase
// themselves: "AppLovin" gives "applovin_max_sdk". An unknown mediator gives an empty string,
// which SendAdRevenue rejects.
std::string RevenueSourceOf(const std::string& sdkSource) {
  for (const auto& [word, source] : kRevenueSources) {
    if (ToLower(sdkSource).find(word) != std::string::npos) return std::string(source);
  }
  return {};
}

std::string TokenOf(const std::string& eventName) {
  return KestruneUtility::GetToken<IAdjustAnalyticsService>(eventName);
}

// Only NotReachable means offline; any other kind of connection switches the SDK back online.
void FollowNetwork(NetworkReachability reachability) {
  reachability == NetworkReachability::NotReachable ? Adjust().SwitchToOfflineMode()
                                                    : Adjust().SwitchBackToOnlineMode();
}

// Hands the stored attribution to Firebase, if and when that has started.
void ShareAttribution() {
  auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>();
  if (!firebase) return;
  // Preferences are read inside the callback, so Firebase gets what is stored when it becomes
  // ready, not what was there at the time of this call.
  firebase->WhenReady([firebase](InitializationResult result) {
    if (result != InitializationResult::Initialized) return;
    const Preferences& preferences = The<Preferences>();
    // The keys are tested one by one, so a missing value does not set an empty user property.
    if (preferences.HasKey(kTrackerNameKey))
      firebase->SetUserProperty("trackerName", preferences.GetString(kTrackerNameKey));
    if (preferences.HasKey(kTrackerTokenKey))
      firebase->SetUserProperty("trackerToken", preferences.GetString(kTrackerTokenKey));
  });
}

}  // namespace

// A new setting needs an entry here as well as a member. The quoted names match the members letter
// for letter, including partnerSharingDictonary.
void AdjustAnalyticsServiceConfig::Describe(Type<AdjustAnalyticsServiceConfig>& type) {
  using Config = AdjustAnalyticsServiceConfig;
  type.Field("androidAppToken", &Config::androidAppToken)
      .Field("iosAppToken", &Config::iosAppToken)
      .Field("deeplink", &Config::deeplink)
      .Field("AdjustLogLevel", &Config::AdjustLogLevel)
      .Field("Environment", &Config::Environment)
      .Field("sendInBackground", &Config::sendInBackground)
      .Field("launchDeferredDeeplink", &Config::launchDeferredDeeplink)
      .Field("needsCost", &Config::needsCost)
      .Field("coppaCompliant", &Config::coppaCompliant)
      .Field("linkMe", &Config::linkMe)
      .Field("defaultTracker", &Config::defaultTracker)
      .Field("preinstallTracking", &Config::preinstallTracking)
      .Field("preinstallFilePath", &Config::preinstallFilePath)
      .Field("playStoreKidsApp", &Config::playStoreKidsApp)
      .Field("adServicesInfoReading", &Config::adServicesInfoReading)
      .Field("idfaInfoReading", &Config::idfaInfoReading)
      .Field("skAdNetworkHandling", &Config::skAdNetworkHandling)
      .Field("partnerSharingDictonary", &Config::partnerSharingDictonary);
}

void AdjustAnalyticsService::OnInitialize(ResultCallback setResult) {
  serviceConfig = OGUtility::LoadConfig<AdjustAnalyticsServiceConfig>();
  // Checked before the SDK is touched: without a token nothing is started or subscribed, and the
  // service reports failure through Fail instead of setResult.
  if (!serviceConfig || serviceConfig->AppToken().empty()) {
    Logger().Error("App Token is invalid.");
    Fail(FailureReason::InvalidConfig);
    return;
  }

  DeepLinks& links = The<DeepLinks>();
  links.activated.Subscribe(&Adjust(), &IAdjustSdk::ProcessDeeplink);
  // The link that launched the app is held in launchUrl and is passed on here; later ones come
  // through the subscription above.
  if (!links.launchUrl.empty()) Adjust().ProcessDeeplink(links.launchUrl);
  Adjust().InitSdk(BuildConfig());
  // The later subscription reports only updates, so answers that already exist have to be applied
  // here.
  SetConsentSettings();

  PauseStateManager::Paused().Subscribe([](bool init, bool paused) {
    // Calls flagged as init are ignored, so the SDK is told only about the other pauses and
    // resumes.
    if (!init) paused ? Adjust().OnPause() : Adjust().OnResume();
  });
  InternetConnectionManager::NetworkReachabilityChanged().Subscribe(&FollowNetwork);
  // The subscription reports changes only, so a start without a connection has to be handled
  // separately.
  if (!InternetConnectionManager::IsOnline()) Adjust().SwitchToOfflineMode();

  setResult(InitializationResult::Initialized);
  DataUsageConsentManager::ConsentUpdated().Subscribe(this, &AdjustAnalyticsService::SetConsentSettings);
  MainThreadDispatcher::Enqueue(&ShareAttribution);
}

// Needs serviceConfig to be loaded. The callbacks hold this, so the service must live as long as
// the SDK can call them.
AdjustConfig AdjustAnalyticsService::BuildConfig() {
  const AdjustAnalyticsServiceConfig& settings = *serviceConfig;
  const std::string facebookId = IsBlank(The<IFacebookSdk>().AppId()) ? "" : The<IFacebookSdk>().AppId();
  if (!facebookId.empty()) Logger().Debug("Setting Facebook App Id: " + facebookId);
  // Makes one logging callback per outcome kind. The header is copied as a view, which is fine for
  // the literals below; a temporary string would be gone by the time the callback runs.
  const auto logging = [this](std::string_view header, bool failed) {
    return [=, this](const AdjustOutcome& outcome) { LogOutcome(header, outcome, failed); };
  };
  // Designated initializers must follow the order in which AdjustConfig declares its members, so a
  // new entry cannot go just anywhere.
  return {
      .AppToken = settings.AppToken(),
      .Environment = settings.Environment,
      .AllowSuppressLogLevel = settings.AdjustLogLevel == AdjustLogLevel::Suppress,
      .LogLevel = settings.AdjustLogLevel,
      .IsSendingInBackgroundEnabled = settings.sendInBackground,
      .IsDeferredDeeplinkOpeningEnabled = settings.launchDeferredDeeplink,
      .DefaultTracker = settings.defaultTracker,
      .IsCostDataInAttributionEnabled = settings.needsCost,
      .IsPreinstallTrackingEnabled = settings.preinstallTracking,
      .PreinstallFilePath = settings.preinstallFilePath,
      .IsAdServicesEnabled = settings.adServicesInfoReading,
      .IsIdfaReadingEnabled = settings.idfaInfoReading,
      .IsCoppaComplianceEnabled = settings.coppaCompliant,
      .IsPlayStoreKidsComplianceEnabled = settings.playStoreKidsApp,
      .IsLinkMeEnabled = settings.linkMe,
      .IsSkanAttributionEnabled = settings.skAdNetworkHandling,
      .FbAppId = facebookId,
      .onEventSuccess = logging("Event tracked successfully!", false),
      .onEventFailure = logging("Event tracking failed!", true),
      .onSessionSuccess = logging("Session tracked successfully!", false),
      .onSessionFailure = logging("Session tracking failed!", true),
      .onDeferredDeeplink = std::bind_front(&AdjustAnalyticsService::OnDeferredDeeplink, this),
      .onAttribution = std::bind_front(&AdjustAnalyticsService::OnAttribution, this),
  };
}

// Runs at start and again at every consent update, sending all settings each time. An Unknown
// answer sends no measurement consent at all, which keeps "not asked yet" apart from a refusal.
void AdjustAnalyticsService::SetConsentSettings() {
  if (const UserResponse answer = DataUsageConsentManager::GetConsent(ADJUST_TEMPLATE_ID);
      answer != UserResponse::Unknown) {
    Adjust().TrackMeasurementConsent(answer == UserResponse::Yes);
    Logger().DebugFormat("Track Measurement Consent: {0}", answer);
  }
  SetThirdPartySharingSettingsForGoogle();
  SetThirdPartySharingSettingsForPartners();
}

// The eea option is sent in every case, while an Unknown answer leaves its option out instead of
// sending "0". A user in the EEA who allows personalization and has not answered on user data
// gives eea "1" and ad_personalization "1", with no ad_user_data.
void AdjustAnalyticsService::SetThirdPartySharingSettingsForGoogle() {
  const UserResponse personalization = GoogleConsent(GOOGLE_AD_PERSONALIZATION_PURPOSE_IDS);
  const UserResponse userData = GoogleConsent(GOOGLE_AD_USER_DATA_PURPOSE_IDS);
  const bool inEea = DataUsageConsentManager::CurrentArea() == Area::EuropeEconomicArea;

  AdjustThirdPartySharing sharing{"google_dma", {{"eea", inEea ? "1" : "0"}}};
  for (const auto& [option, answer] : {std::pair{"ad_personalization", personalization}, {"ad_user_data", userData}}) {
    if (answer != UserResponse::Unknown) sharing.granularOptions[option] = ToText(answer == UserResponse::Yes ? 1 : 0);
  }
  Adjust().TrackThirdPartySharing(sharing);
  Logger().DebugFormat(
      "Third Party Sharing Settings has set for Google. Ad Personalization Consent = {0}; Ad User Data Consent = {1}; "
      "Is EEA User = {2}",
      personalization, userData, inEea);
}

// Maps each partner to the consent template that governs it. The single answer sets install,
// events and sessions alike: a refusal sends false for all three, and an Unknown answer skips the
// partner.
void AdjustAnalyticsService::SetThirdPartySharingSettingsForPartners() {
  for (const auto& [partner, templateId] : serviceConfig->partnerSharingDictonary) {
    const UserResponse answer = DataUsageConsentManager::GetConsent(templateId);
    if (answer == UserResponse::Unknown) continue;
    const bool shares = answer == UserResponse::Yes;
    Adjust().TrackThirdPartySharing({partner, {}, {{"install", shares}, {"events", shares}, {"sessions", shares}}});
    Logger().DebugFormat("Third Party Sharing Settings has set for {0} ({1}). Consent = {2}", partner, templateId,
                         answer);
  }
}

void AdjustAnalyticsService::SendCustom(Text eventName, const EventParameters& parameters) {
  // The name and parameters are captured by copy, so the lambda does not depend on the caller's
  // map if it runs after this call returns.
  const auto send = [this, eventName, parameters] {
    if (eventName.empty()) return Logger().Error("eventName is invalid!");
    AdjustEvent event{TokenOf(eventName)};
    // Parameter values of every type reach Adjust as text.
    for (const auto& [key, value] : parameters) event.callbackParameters[key] = ToText(value);
    Logger().DebugFormat("Send custom event: {0} ({1})", eventName, event.token);
    if (parameters.IsPresent()) Logger().Debug("Parameters:\n" + ParameterLines(parameters, "", "\n"));
    Adjust().TrackEvent(event);
  };
  WhenInitialized(send, "SendCustom");
}

void AdjustAnalyticsService::SendAdRevenue(double revenue, Text networkName, Text adUnitId, Text placement,
                                           Text sdkSource, Text currency) {
  // The mediator's name is translated into Adjust's source name here, but an unknown one is only
  // reported when the lambda runs.
  const AdjustAdRevenue record{RevenueSourceOf(sdkSource), revenue, currency, networkName, adUnitId, placement};
  const auto send = [this, record] {
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // amounts; a test for revenue <= 0 would let NaN through.
    if (!(record.revenue > 0)) return Logger().Error("Revenue value is invalid.");
    if (record.source.empty()) return Logger().Error("source is invalid!");
    Adjust().TrackAdRevenue(record);
    Logger().DebugFormat("Send ad revenue event: {0} ({1}): {2} {3}; {4}; {5}", record.source, record.network,
                         record.revenue, record.currency, record.unit, record.placement);
  };
  WhenInitialized(send, "SendAdRevenue");
}

void AdjustAnalyticsService::SendECPMEvent(Text eventName, double ecpm, Text currency) {
  const auto send = [=, this] {
    if (eventName.empty()) return Logger().Error("eventName is invalid!");
    // The amount is whatever the caller counts: HalvaneUtility passes an impression's revenue for
    // eCPM events and the running total for cumulative ones. The empty braces stand for no
    // callback parameters.
    const AdjustEvent event{TokenOf(eventName), {}, ecpm, currency};
    Adjust().TrackEvent(event);
    Logger().DebugFormat("Send ECPM event: {0} ({1})", eventName, event.token);
  };
  WhenInitialized(send, "SendECPMEvent");
}

void AdjustAnalyticsService::UpdateConversion(const ConversionValue&) { WhenInitialized({}, "UpdateConversion"); }

void AdjustAnalyticsService::SendTokenForUninstallTrack(Text token) {
  if (token.empty()) return;
  WhenInitialized([this, token] {
    Adjust().SetPushToken(token);
    // The token itself is kept out of the log.
    Logger().Debug("SendTokenForUninstallTrack: (hidden)");
  });
}

void AdjustAnalyticsService::OnDeferredDeeplink(Text url) {
  if (url.empty()) return;
  // The setting controls only the tracking event; the URL is logged either way. serviceConfig is
  // present here because this callback is registered only after the configuration check.
  if (serviceConfig->deeplink)
    WhenInitialized([url] { Adjust().TrackEvent({TokenOf("onDeeplink"), {{"deeplink", url}}}); }, "OnDeeplink");
  Logger().Debug("Deeplink URL: " + url);
}

// Clearing first keeps a single callback, the latest. It is not called with an attribution that
// has already arrived, only with those that follow.
void AdjustAnalyticsService::SetAttributionChangeCallback(AttributionChangedDelegate callback) {
  attributionChangedDelegate.Clear();
  attributionChangedDelegate.Subscribe(std::move(callback));
}

// On Adjust's thread.
void AdjustAnalyticsService::OnAttribution(const AdjustAttribution& attribution) {
  // Built into a shared object so that the queued task can use it after the SDK's own record is
  // gone.
  const AttributionInfo info = std::make_shared<IAttributionInfo>(attribution);
  attributionInfo = info;
  // The storing and sharing are left to the main thread, while the delegate below is raised on the
  // current one. A callback may therefore run before the preferences are written and must not
  // assume the main thread.
  MainThreadDispatcher::Enqueue([info] {
    The<Preferences>().SetString(kTrackerNameKey, info->trackerName);
    The<Preferences>().SetString(kTrackerTokenKey, info->trackerToken);
    ShareAttribution();
  });
  attributionChangedDelegate.RaiseUnguarded(info);
}

// Asks the SDK for the attribution and returns at once; the answer lands in attributionInfo, where
// a polling task picks it up. If an attribution is already known, that task can resolve with it
// before the new answer arrives.
Future<AttributionInfo> AdjustAnalyticsService::GetAttribution() {
  Adjust().GetAttribution([this](const AdjustAttribution& attribution) {
    attributionInfo = std::make_shared<const IAttributionInfo>(attribution);
  });
  const Promise<AttributionInfo> promise;
  FrameTasks::Start(AwaitAttribution(promise));
  return promise.GetFuture();
}

Task AdjustAnalyticsService::AwaitAttribution(Promise<AttributionInfo> promise) {
  while (attributionInfo.load() == NullAttribution::Instance()) co_await RealSeconds(kAttributionPollInterval);
  // Reached only once attributionInfo no longer points to the shared NullAttribution instance,
  // which marks that nothing has arrived. Until then the future stays pending, as the wait has no
  // time limit.
  promise.Resolve(attributionInfo);
}

void AdjustAnalyticsService::LogOutcome(std::string_view header, const AdjustOutcome& outcome, bool failed) const {
  Logger().Debug(header);
  // WillRetry has a meaning only for failures, so a success gives it an empty text, and the loop
  // below drops empty fields.
  const std::pair<std::string_view, std::string> fields[] = {{"Message: ", outcome.message},
                                                             {"Timestamp: ", outcome.timestamp},
                                                             {"Adid: ", outcome.adid},
                                                             {"EventToken: ", outcome.eventToken},
                                                             {"CallbackId: ", outcome.callbackId},
                                                             {"JsonResponse: ", outcome.jsonResponse},
                                                             {"WillRetry: ", failed ? ToText(outcome.willRetry) : ""}};
  for (const auto& [label, text] : fields) {
    if (!text.empty()) Logger().Debug(Format("{0}{1}", label, text));
  }
}

}  // namespace quorbit::OrteliaGames::KestruneModule
