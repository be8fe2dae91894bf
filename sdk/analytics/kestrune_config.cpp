/*
 * Describes the analytics config to the type system, builds and prints rows of its event table,
 * and checks that table. CheckContent runs ValidateEvents and turns its remarks into an exception.
 * ValidateEvents goes through the whole table and gathers its remarks in one text, so a single run
 * shows them all.
 */
#include "sdk/analytics/kestrune_config.h"

namespace quorbit::OrteliaGames::KestruneModule {
namespace {

// Looks for the space character alone, not tabs or line breaks. An empty text isn't padded, so
// empty values need checks of their own.
bool IsPadded(const std::string& text) { return text.starts_with(' ') || text.ends_with(' '); }

}  // namespace

void ConversionValue::Describe(Type<ConversionValue>& type) {
  type.Field("FineValue", &ConversionValue::FineValue)
      .Field("coarseValue", &ConversionValue::coarseValue)
      .Field("LockWindow", &ConversionValue::LockWindow);
}

void AnalyticsEvent::Describe(Type<AnalyticsEvent>& type) {
  type.Field("token", &AnalyticsEvent::token)
      .Field("adjustToken", &AnalyticsEvent::adjustToken)
      .Field("overrideAdjustTokenForIOS", &AnalyticsEvent::overrideAdjustTokenForIOS)
      .Field("adjustTokenIOS", &AnalyticsEvent::adjustTokenIOS)
      .Field("isConversionEvent", &AnalyticsEvent::isConversionEvent)
      .Field("ConversionValue", &AnalyticsEvent::ConversionValue);
}

// Derives both flags from the arguments, so they can't disagree with the values: an iOS token that
// isn't empty turns the override on, and a given conversion value marks a conversion event.
AnalyticsEvent AnalyticsEvent::Of(std::string token, std::string adjustToken, std::string adjustTokenIOS,
                                  std::optional<KestruneModule::ConversionValue> conversionValue) {
  // The values follow the order in which the struct declares its members, so a member added or
  // moved there must be matched here. Without a conversion value the row holds a default one, with
  // its flag off.
  return {std::move(token), std::move(adjustToken),      !adjustTokenIOS.empty(),
          adjustTokenIOS,   conversionValue.has_value(), conversionValue.value_or(KestruneModule::ConversionValue())};
}

// Optional parts are left out rather than left blank. Tokens "a" and "b" with the iOS override "c"
// give "a;b;c"; without the override, a third part would belong to the conversion value.
std::string AnalyticsEvent::ToText(std::string_view) const {
  std::vector<std::string> parts{token, adjustToken};
  if (overrideAdjustTokenForIOS) parts.push_back(adjustTokenIOS);
  if (isConversionEvent) parts.push_back(ConversionValue.ToText());
  return Join(parts, ";");
}

void KestruneConfig::Describe(Type<KestruneConfig>& type) {
  using Config = KestruneConfig;
  type.Base<ModuleConfig>()
      .Field("events", &Config::events)
      .Field("DefaultECPMEventTag", &Config::DefaultECPMEventTag)
      .Field("DefaultECPMEventFormatter", &Config::DefaultECPMEventFormatter)
      .Field("DefaultCumulativeRevenueEventTag", &Config::DefaultCumulativeRevenueEventTag)
      .Field("DefaultCumulativeRevenueEventFormatter", &Config::DefaultCumulativeRevenueEventFormatter)
      .Field("DefaultCumulativeRevenueCountEventTag", &Config::DefaultCumulativeRevenueCountEventTag)
      .Field("DefaultCumulativeRevenueCountEventFormatter", &Config::DefaultCumulativeRevenueCountEventFormatter)
      .Field("DefaultLevelEventTag", &Config::DefaultLevelEventTag)
      .Field("DefaultLevelEventFormatter", &Config::DefaultLevelEventFormatter)
      .Field("DefaultAdImpressionEventTag", &Config::DefaultAdImpressionEventTag);
}

void KestruneConfig::CheckContent() const {
  std::string message;
  MessageType type{};
  // Warnings throw as well as errors, since ValidateEvents returns false for any remark. The type
  // is not looked at here.
  if (!ValidateEvents(events, message, type)) throw Error("expected a sound event table:{0}", message);
}

bool KestruneConfig::ValidateEvents(const EventTable& eventList, std::string& errorMessage, MessageType& messageType) {
  // Both outputs are reset first, so nothing is left from an earlier check.
  errorMessage.clear();
  messageType = MessageType::None;
  for (const auto& [key, row] : eventList) {
    const auto check = [&](bool wrong, MessageType type, std::string_view remark) {
      if (!wrong) return;
      // Every remark brings its own line break in front, which also sets the first one apart from
      // the text that CheckContent puts before it.
      errorMessage += (type == MessageType::Error ? "\n[ERROR] " : "\n[WARNING] ") + Format(remark, key);
      // Each remark overwrites the type. A padded key followed by a row with no tokens ends as
      // Warning, though the text still holds the error.
      messageType = type;
    };
    using enum MessageType;
    check(key.empty(), Error, "There is an item with an empty key");
    check(IsPadded(key), Error, "The item \"{0}\" ends or starts with a space.");
    check(!row, Error, "The item \"{0}\" has null value.");
    // The remaining checks read the row, which a null value doesn't have.
    if (!row) continue;
    const bool noToken = row->token.empty();
    const bool noAdjustToken = row->adjustToken.empty();
    check(IsPadded(row->token), Error, "The token of item \"{0}\" ends or starts with a space character.");
    check(IsPadded(row->adjustToken), Error, "The adjust token of item \"{0}\" ends or starts with a space character.");
    // These three conditions exclude one another, so a row gets at most one of them.
    check(noToken && noAdjustToken, Warning, "The adjust token and token of item \"{0}\" is empty.");
    check(noToken && !noAdjustToken, Warning, "The token of item \"{0}\" is empty.");
    check(!noToken && noAdjustToken, Warning, "The adjust token of item \"{0}\" is empty.");
    if (!row->overrideAdjustTokenForIOS) continue;
    // This comes on top of the remark above about the missing adjust token, so such a row gets two
    // warnings. The next check is kept apart from it by its first condition.
    check(noAdjustToken, Warning,
          "Override token for IOS is selected yet Adjust Android Token of item \"{0}\" is empty.");
    check(!noAdjustToken && row->adjustTokenIOS.empty(), Warning,
          "Override token for IOS is selected yet Adjust IOS Token of item \"{0}\" is empty.");
  }
  return errorMessage.empty();
}

}  // namespace quorbit::OrteliaGames::KestruneModule
