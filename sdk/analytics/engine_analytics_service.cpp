/*
 * Builds the values of the standard events and sends standard, custom and ad impression events to
 * the engine's services. The sends are closures handed to WhenInitialized, so they can run after
 * the caller has returned. Custom names are first exchanged through GetToken, while standard names
 * and ad_impression go out as they stand.
 */
#include "sdk/analytics/engine_analytics_service.h"

#include "platform/engine_services.h"

namespace quorbit::OrteliaGames::KestruneModule {

// Gives one key, never both: index 3 with the name Cave becomes level_index 3 and the name is
// dropped. The test is for presence, so index 0 still counts as an index.
EventParameters IEngineAnalyticsService::Level(Index index, Text name) {
  return index ? EventParameters{{"level_index", *index}} : EventParameters{{"level_name", name}};
}

EventParameters IEngineAnalyticsService::ValuesOf(const Share& share) {
  return {{"share_type", share.shareType},
          {"social_network", share.socialNetwork},
          {"sender_id", share.senderId},
          {"recipient_id", share.recipientId}};
}

EventParameters IEngineAnalyticsService::ValuesOf(const Ad& ad) {
  return {{"rewarded", ad.rewarded}, {"network", ad.network}, {"placement_id", ad.placementId}};
}

EventParameters IEngineAnalyticsService::ValuesOf(const Transaction& item) {
  EventParameters values{{"currency_type", ToText(item.currencyType)},
                         {"transaction_context", item.transactionContext},
                         {"amount", item.amount},
                         {"item_id", item.itemId},
                         {"item_type", item.itemType},
                         {"level", item.level},
                         {"transaction_id", item.transactionId}};
  // An unknown balance leaves the key out, so that it can't be mistaken for a balance of 0.
  if (item.balance) values["balance"] = *item.balance;
  return values;
}

void EngineAnalyticsService::SendCustom(Text eventName, Data parameters) {
  // Captures copies of the name and parameters, because the references may point to temporaries of
  // the call, such as the default empty set.
  const auto send = [=, this] {
    // Checked inside the closure, so an empty name is reported when the send runs, not when it is
    // requested.
    if (eventName.empty()) return Logger().Error("eventName is invalid!");
    The<IEngineServices>().CustomEvent(KestruneUtility::GetToken<IEngineAnalyticsService>(eventName), parameters);
    Logger().Debug("SendCustom\n" + ParametersToString(parameters));
  };
  WhenInitialized(send, "SendCustom");
}

void EngineAnalyticsService::SendAdImpression(double revenue, Text networkName, Text adUnitId, Text placement,
                                              Text sdkSource, Text currency) {
  const EventParameters parameters{{"ad_platform", sdkSource},  {"network", networkName}, {"ad_unit_id", adUnitId},
                                   {"placement_id", placement}, {"revenue", revenue},     {"currency", currency}};
  const auto send = [this, parameters] {
    The<IEngineServices>().CustomEvent("ad_impression", parameters);
    Logger().Debug("SendAdImpression, ");
  };
  WhenInitialized(send, "SendAdImpression");
}

void EngineAnalyticsService::SendStandard(Text operation, Text eventName, Data values, Data eventData) {
  const auto send = [=, this] {
    The<IEngineServices>().StandardEvent(eventName, values, eventData);
    // The log shows the caller's extra data; the event's own values are sent but not printed.
    Logger().Debug(operation + ", \n" + ParametersToString(eventData));
  };
  WhenInitialized(send, operation);
}

std::string EngineAnalyticsService::ParametersToString(Data parameters) {
  if (!parameters.IsPresent()) return {};
  std::string text = "Parameters:\n";
  for (const auto& [key, value] : parameters) {
    // Empty values are left out of the log text only, as the callers hand the whole set to the
    // engine.
    if (!value.IsEmpty()) text += Format("{0}: {1}\n", key, value);
  }
  return text;
}

}  // namespace quorbit::OrteliaGames::KestruneModule
