/*
 * Sends events to Firebase along two routes. Ad impressions, custom ad revenue and the two legal
 * clicks go through SendDirect, which converts the parameters and calls the Firebase Analytics
 * interface; the others are handed to the registered Firebase service and go nowhere while
 * FirebaseService returns null. OnEnable asks Adjust for the device id, applies consent and
 * subscribes to later consent changes. The id ends up in adjustId, which the click events read,
 * and stored preference keys keep bonus level starts and feature events from repeating.
 */
#include "game/analytics/analytics_manager.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text_utilities.h"
#include "game/analytics/cpm_event_controller.h"
#include "game/analytics/dimensions.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/init.h"
#include "game/startup/utilities/preferences_ext.h"
#include "platform/adjust.h"
#include "platform/firebase.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/google_consent.h"
#include "sdk/framework/logging/log_manager.h"

namespace quorbit {
namespace {

namespace og = OrteliaGames;
using og::DataUsageConsent::DataUsageConsentManager;
using og::DataUsageConsent::UserResponse;
using og::HalvaneModule::Halvane;
using og::KestruneModule::FirebaseAnalyticsService;
using og::KestruneModule::IFirebaseAnalyticsService;
using Parameter = IFirebaseAnalytics::Parameter;
using ParameterValue = IFirebaseAnalytics::ParameterValue;

// The event name of a feature event holds only the action, so this parameter is what tells one
// feature from another in the reports.
constexpr std::string_view kFeatureTag = "feature_tag";
constexpr std::string_view kPrivacyClicked = "ev_privacy_clicked";
constexpr std::string_view kTermsClicked = "ev_terms_clicked";

// Firebase takes whole numbers, real numbers and texts; unsigned numbers are taken as signed ones of their width.
std::optional<ParameterValue> FirebaseValue(const std::string& key, const Value& value) {
  // Signed integers widen to 64 bits and floats to double without loss. The double is the one
  // nearest to the stored float, so 0.1f goes out as about 0.100000001.
  if (const auto* number = value.As<int>()) return std::int64_t{*number};
  if (const auto* number = value.As<std::int64_t>()) return *number;
  if (const auto* number = value.As<float>()) return double{*number};
  if (const auto* number = value.As<double>()) return *number;
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* number = value.As<std::uint64_t>()) {
    LogWarning("Parameter {0} is ulong. Casted to long", key);
    // The bits are kept and read as signed: 5 stays 5, while 18446744073709551615 becomes -1.
    return static_cast<std::int64_t>(*number);
  }
  if (const auto* number = value.As<std::uint32_t>()) {
    LogWarning("Parameter {0} is uint. Casted to int", key);
    // Narrowing to 32 bits comes first, so 4294967295 goes out as -1. Widening the unsigned number
    // directly would send 4294967295.
    return std::int64_t{static_cast<std::int32_t>(*number)};
  }
  LogError("Parameter {0} isn't int, float, long, double or string. Thus it won't be sent", key);
  // No value means that SendDirect leaves this one parameter out; the event still goes with the
  // others.
  return std::nullopt;
}

// The direct path: straight to Firebase Analytics under the caller's name, after the `standard` parameters. Nothing
// waits for Firebase to start, so an event that it refuses is lost.
void SendDirect(const std::string& eventName, const EventParameters& parameters, std::vector<Parameter> standard = {}) {
  // A std::exception from the conversion or from LogEvent ends as a log line, so the caller's own
  // work, such as a loop over several event names, carries on.
  try {
    if (eventName.empty()) return LogWarning("EventName is invalid: Empty");
    for (const auto& [key, value] : parameters) {
      // `standard` was taken by value, so appending to it changes nothing for the caller. A key
      // that is already in it is appended again, not merged.
      if (std::optional<ParameterValue> converted = FirebaseValue(key, value)) {
        standard.push_back({key, std::move(*converted)});
      }
    }
    The<IFirebaseAnalytics>().LogEvent(eventName, standard);
  } catch (const std::exception& error) {
    LogError("{0} was not sent to Firebase: {1}", eventName, error.what());
  }
}

// Start and skip reports both take their name from here, so the two can be matched for one level.
std::string BonusLevelName(FeatureType category, int levelNo) { return Format("{0}_{1}", category, levelNo); }

}  // namespace

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
  // SendFirebaseEvent has two overloads, so a bare member pointer would be ambiguous;
  // Overload<Text> picks the form that takes only a name.
  type.Handler("SendPrivacyClickEvent", &AnalyticsManager::SendPrivacyClickEvent)
      .Handler("SendTermsClickEvent", &AnalyticsManager::SendTermsClickEvent)
      .Handler("OnFeatureClick", &AnalyticsManager::OnFeatureClick)
      .Handler("OnFeatureDisplay", &AnalyticsManager::OnFeatureDisplay)
      .Handler("OnFeatureClose", &AnalyticsManager::OnFeatureClose)
      .Handler("OnFeatureSuccess", &AnalyticsManager::OnFeatureSuccess)
      .Handler("SendFirebaseEvent", Overload<Text>(&AnalyticsManager::SendFirebaseEvent));
}

IFirebaseAnalyticsService* AnalyticsManager::FirebaseService() {
  return og::KestruneModule::Kestrune::Service<IFirebaseAnalyticsService>();
}

void AnalyticsManager::OnEnable() {
  // A manager that is not the singleton's instance stops here, before it touches the user id, the
  // consent or the subscription.
  if (!IsTheInstance()) return;
  try {
    // The id may arrive after this manager is gone, so the callback holds a Handle and tests it
    // before writing adjustId. Firebase gets the user id in either case.
    The<IAdjustSdk>().GetAdid([self = Handle<AnalyticsManager>(this)](const std::string& id) {
      if (self) self->adjustId = id;
      The<IFirebaseAnalytics>().SetUserId(id);
      LogInfo("Firebase user id set to: {0}", id);
    });
    // Applies the answers as they stand now. The subscription below only brings later changes, so
    // without this call Firebase would wait for the next consent update.
    ApplyConsent();
    // Once is enough: a manager that is switched off and on again would otherwise apply the same answers twice.
    Event<>& consentUpdated = DataUsageConsentManager::ConsentUpdated();
    if (!consentUpdated.IsSubscribed(this, &AnalyticsManager::ApplyConsent)) {
      consentUpdated.Subscribe(this, &AnalyticsManager::ApplyConsent);
    }
  } catch (const std::exception&) {
    // A throw ends the setup at the step that failed; the next OnEnable starts again from the id
    // request.
    og::Utilities::Log(std::current_exception(), "Error occurred while initializing firebase");
  }
}

// As the Firebase service does it, so the two agree whichever of them went last.
void AnalyticsManager::ApplyConsent() {
  using og::KestruneModule::GoogleConsent;
  // Reduces an answer to a flag: only Yes grants, and whatever else the answer may be counts as a
  // refusal. The answer itself is logged first, so the log shows more than the flag does.
  const auto granted = [](std::string_view label, UserResponse answer) {
    LogInfo("{0}{1}", label, answer);
    return answer == UserResponse::Yes;
  };
  IFirebaseAnalytics& firebase = The<IFirebaseAnalytics>();
  // Collection as a whole follows the answer for the analytics template, apart from the four
  // consent flags below, which come from lists of purpose ids.
  firebase.SetAnalyticsCollectionEnabled(
      granted("Firebase analytics collection enabled: ",
              DataUsageConsentManager::GetConsent(FirebaseAnalyticsService::ANALYTICS_TEMPLATE_ID)));
  // All four flags go in one call. Braced initializers are evaluated in the order written, so the
  // log lines come out in that order too.
  firebase.SetConsent({
      .analyticsStorage = granted("Firebase consent for analytics storage: ",
                                  GoogleConsent(og::KestruneModule::GOOGLE_ANALYTICS_STORAGE_PURPOSE_IDS)),
      .adStorage = granted("Firebase consent for ad storage: ",
                           GoogleConsent(og::KestruneModule::GOOGLE_AD_STORAGE_PURPOSE_IDS)),
      .adUserData = granted("Firebase consent for ad user data: ",
                            GoogleConsent(og::KestruneModule::GOOGLE_AD_USER_DATA_PURPOSE_IDS)),
      .adPersonalization = granted("Firebase consent for ad personalization: ",
                                   GoogleConsent(og::KestruneModule::GOOGLE_AD_PERSONALIZATION_PURPOSE_IDS)),
  });
}

void AnalyticsManager::SendPrivacyClickEvent(Text clickLoc) { SendClickEvent(std::string(kPrivacyClicked), clickLoc); }

void AnalyticsManager::SendTermsClickEvent(Text clickLoc) { SendClickEvent(std::string(kTermsClicked), clickLoc); }

// Text is a reference, but capturing it by copy in the lambda stores a string of its own, so the
// caller's clickLoc may be gone by the time the id arrives.
void AnalyticsManager::SendClickEvent(std::string eventName, Text clickLoc) {
  // An id already stored by OnEnable or by an earlier click saves another request. A blank id
  // counts as unknown, not just an empty one.
  if (!IsBlank(adjustId)) return SendDirect(eventName, {{"adjustId", adjustId}, {"clickedFrom", clickLoc}});
  // The click is sent when the id comes, even if this manager has gone by then.
  The<IAdjustSdk>().GetAdid([self = Handle<AnalyticsManager>(this), eventName, clickLoc](const std::string& id) {
    if (self) self->adjustId = id;
    // Reads the id from the callback and not from adjustId, because the manager, and the member
    // with it, may no longer exist.
    SendDirect(eventName, {{"adjustId", id}, {"clickedFrom", clickLoc}});
  });
}

void AnalyticsManager::SendCustom(Text eventName, const EventParameters& parameters) {
  SendDirect(eventName, parameters);
}

void AnalyticsManager::SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat, Text sdkSource,
                                        Text currency, const EventParameters& extraParameters) {
  // The six named values go in as `standard`, so they come before the extra parameters and skip
  // FirebaseValue; the revenue is already a double.
  SendDirect("ad_impression", extraParameters,
             {{"ad_platform", sdkSource},
              {"ad_source", networkName},
              {"ad_unit_name", adUnitId},
              {"ad_format", adFormat},
              {"value", revenue},
              {"currency", currency}});
}

void AnalyticsManager::SendRevenueDataToFirebase(const AdDTO& adDTO, const AdRevenueDTO& adRevenueDTO) {
  const Handle<og::HalvaneModule::HalvaneConfig> config = Halvane::Config();
  // A missing configuration counts as disabled. The null test has to come first, since the second
  // operand reads through the handle.
  if (!config || !config->SendAdRevenueEventsToFirebase) {
    return Halvane::Log().Info("Sending ad revenue events to Firebase is disabled.");
  }
  // The placement travels as an extra parameter, because SendAdImpression has no argument for it.
  SendAdImpression(adRevenueDTO.Revenue(), adDTO.Source, adDTO.Id, adDTO.Format, adDTO.MediationSource,
                   std::string(EventConstants::Currency), {{"ad_network_placement", adDTO.NetworkPlacement}});
  Halvane::Log().DebugFormat("Sent ad revenue event to Firebase: {0}; {1}; {2}; {3}; {4}", adRevenueDTO.Revenue(),
                             adDTO.Source, adDTO.Id, adDTO.Format, adDTO.MediationSource);
}

void AnalyticsManager::SendCustomRevenueDataToFirebase(const std::vector<std::string>& eventList, const AdDTO& adDTO,
                                                       const AdRevenueDTO& adRevenueDTO) {
  // Built once and shared by all the names, so the events differ in name only; an empty list sends
  // nothing. The configuration switch that SendRevenueDataToFirebase obeys is not read here.
  const EventParameters parameters = {{"ad_platform", adDTO.MediationSource},
                                      {"ad_source", adDTO.Source},
                                      {"ad_unit_name", adDTO.Id},
                                      {"ad_format", adDTO.Format},
                                      {"value", adRevenueDTO.Revenue()},
                                      {"currency", std::string(EventConstants::Currency)},
                                      {"ad_tag", adDTO.Tag},
                                      {"ad_network_placement", adDTO.NetworkPlacement}};
  for (const std::string& eventName : eventList) SendDirect(eventName, parameters);
}

void AnalyticsManager::SendAdActionToFirebase(AdAction adAction, const AdDTO& adDTO) {
  EventParameters parameters = EventParameters::Empty();
  // Leaves an empty field out altogether, so the event lacks the key instead of carrying a blank
  // value.
  const auto add = [&](const std::string& key, const std::string& value) {
    if (!value.empty()) parameters[key] = value;
  };
  add("ad_platform", adDTO.MediationSource);
  add("ad_source", adDTO.Source);
  add("ad_unit_name", adDTO.Id);
  add("ad_format", adDTO.Format);
  add("ad_tag", adDTO.Tag);
  if (IFirebaseAnalyticsService* firebase = FirebaseService()) {
    // Only the action's text needs lowering, as the prefix is lower case already: an action
    // written as Watched gives "ad_watched".
    firebase->SendCustom("ad_" + ToLower(ToText(adAction)), parameters);
  }
}

void AnalyticsManager::OnRewardedFail(Text from, Text failReason, Text network) {
  if (isRewardedFailTriggered) return;
  // Raised before any parameter is gathered, so a further failure reported while this one is being
  // handled also stops at the check above.
  isRewardedFailTriggered = true;
  // Asking for the boot object would make one, and start the boot with it.
  const int sessionCount = Init::IsCreated() && Init::Instance() ? Init::Instance()->latestSessionCount : 0;
  // The level goes as text and the session count as an int, which is 0 when there is no boot
  // object. Playtime is the Clock's time here, while FillProfileSnapShot puts the game's Playtime
  // under the same name.
  const EventParameters parameters = {
      {std::string(Dimensions::FIRParamLevel), ToText(GameManager::Instance()->ActiveLevel.LN)},
      {std::string(Dimensions::FIRParamSession), sessionCount},
      {std::string(Dimensions::FIRParamPlaytime), The<Clock>().Time()},
      {std::string(Dimensions::FIRParamFrom), from},
      {std::string(Dimensions::FIRParamError), failReason},
      {std::string(Dimensions::FIRParamNetwork), network}};
  if (IFirebaseAnalyticsService* firebase = FirebaseService()) {
    firebase->SendCustom(std::string(AppConstants::FIRRewardedNotLoaded), parameters);
  }
}

void AnalyticsManager::OnBonusLevelStart(FeatureType category, int levelNo) {
  const std::string key = AppConstants::PlayerPrefBonusLevelShow(category, levelNo);
  // The key covers category and level number together, so the same number in another category is
  // still reported.
  if (PreferencesExt::GetBool(key, false)) return;
  if (IFirebaseAnalyticsService* firebase = FirebaseService()) {
    firebase->SendLevelStart(BonusLevelName(category, levelNo));
  }
  // Written after the send, so a send that throws leaves the level unmarked and the next start
  // tries again.
  PreferencesExt::SetBool(key, true);
}

void AnalyticsManager::OnBonusLevelSkip(FeatureType category, int levelNo) {
  if (IFirebaseAnalyticsService* firebase = FirebaseService()) {
    // The snapshot is requested inside the branch, so it is refreshed only when there is a service
    // to take it.
    firebase->SendLevelEnd(BonusLevelName(category, levelNo), false,
                           GameManager::Instance()->GetProfileSnapShotWithPlaytime());
  }
}

void AnalyticsManager::SendFeatureEvent(Text tag, std::string_view action) {
  // Tag and action both go into the key: tag "shop" with action "click" gives
  // "PlayerPref_shop_click", and the event sent is "feature_click".
  const std::string key = Format("PlayerPref_{0}_{1}", tag, action);
  // Tests that the key exists, not what it holds. Storing false would not make the event go out
  // again; the key would have to be deleted.
  if (The<Preferences>().HasKey(key)) {
    return og::Utilities::LoggerOf(*this).Debug(Format("{0}_{1} event already sent.", tag, action));
  }
  // A reference, not a copy: the tag on the next line is written into the object that the
  // GameManager handed out.
  EventParameters& snapShot = GameManager::Instance()->GetProfileSnapShotWithPlaytime();
  snapShot[std::string(kFeatureTag)] = std::string(tag);
  if (IFirebaseAnalyticsService* firebase = FirebaseService()) {
    firebase->SendCustom(Format("feature_{0}", action), snapShot);
  }
  // Marked only after the send has returned, so an exception on the way leaves the feature event
  // free to be sent later.
  PreferencesExt::SetBool(key, true);
}

void AnalyticsManager::SendFirebaseEvent(Text eventName) {
  // Without a service the event is dropped here, and no log line tells of it.
  if (IFirebaseAnalyticsService* firebase = FirebaseService()) firebase->SendCustom(eventName);
}

void AnalyticsManager::SendFirebaseEvent(Text eventName, const EventParameters& parameters) {
  if (IFirebaseAnalyticsService* firebase = FirebaseService()) firebase->SendCustom(eventName, parameters);
}

}  // namespace quorbit
