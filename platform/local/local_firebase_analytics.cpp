/*
 * Turns analytics calls into journal entries and keeps the collection switch in the preferences.
 * LogEvent depends on two things having happened first: the app has started and
 * SetAnalyticsCollectionEnabled has stored a choice.
 */
#include "platform/local/local_firebase_analytics.h"

#include "engine/core/preferences.h"

namespace quorbit {
namespace {

constexpr std::string_view kCollectionKey = "local.firebase.collection";

}  // namespace

void LocalFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  The<Preferences>().SetInt(kCollectionKey, enabled);
  Record("collection", {{"enabled", enabled}});
}

void LocalFirebaseAnalytics::SetConsent(const Consent& consent) {
  Record("consent", {{"analyticsStorage", consent.analyticsStorage},
                     {"adStorage", consent.adStorage},
                     {"adUserData", consent.adUserData},
                     {"adPersonalization", consent.adPersonalization}});
}

void LocalFirebaseAnalytics::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
  // Until it has been told whether it may collect, it refuses, and the caller keeps the event for later.
  if (!app.HasStarted() || !The<Preferences>().HasKey(kCollectionKey))
    throw Error("Firebase Analytics has not started.");
  // A stored 0 means that collection is off. The event is dropped without an error, so the caller
  // has no reason to keep it for later.
  if (!The<Preferences>().GetInt(kCollectionKey)) return;
  Node details = Node::Map();
  for (const Parameter& parameter : parameters) {
    // A parameter holds one of several types, and the visitor picks the ToNode that fits the one
    // held.
    details.Set(parameter.name, std::visit([](const auto& value) { return ToNode(value); }, parameter.value));
  }
  The<Journal>().Write("firebase", eventName, std::move(details));
}

}  // namespace quorbit
