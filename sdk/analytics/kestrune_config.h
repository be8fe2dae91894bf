#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "sdk/framework/modules/module.h"

namespace quorbit::OrteliaGames::KestruneModule {

enum class CoarseValue { Low, Medium, High };

struct ConversionValue {
  static void Describe(Type<ConversionValue>& type);

  // "low", "medium" or "high".
  std::string CoarseValue() const { return ToLower(EnumName(coarseValue)); }
  std::string ToText(std::string_view = {}) const {
    return Format("{0};{1};{2}", FineValue, CoarseValue(), LockWindow);
  }

  int FineValue = 0;
  KestruneModule::CoarseValue coarseValue = KestruneModule::CoarseValue::Low;
  bool LockWindow = false;
};

// One row of the event table: what the vendors call an event.
struct AnalyticsEvent {
  static void Describe(Type<AnalyticsEvent>& type);
  static AnalyticsEvent Of(std::string token, std::string adjustToken, std::string adjustTokenIOS = {},
                           std::optional<KestruneModule::ConversionValue> conversionValue = {});

  std::string ToText(std::string_view = {}) const;

  std::string token;  // At every vendor but Adjust.
  std::string adjustToken;
  bool overrideAdjustTokenForIOS = false;
  std::string adjustTokenIOS;
  bool isConversionEvent = false;
  KestruneModule::ConversionValue ConversionValue;
};

class KestruneConfig : public ModuleConfig {
 public:
  using EventTable = OrderedMap<std::string, std::optional<AnalyticsEvent>>;
  enum class MessageType { None, Warning, Error };

  static void Describe(Type<KestruneConfig>& type);
  // Makes ValidateEvents a part of the build.
  void CheckContent() const override;

  // True when there is nothing to say. The type is that of the last remark.
  static bool ValidateEvents(const EventTable& eventList, std::string& errorMessage, MessageType& messageType);

  bool InternetRequired() const override { return true; }

  EventTable events;

  // The beginnings of numbered event names, and the styles of their numbers.
  std::string DefaultECPMEventTag = "ecpmGreaterThan";
  std::string DefaultECPMEventFormatter;
  std::string DefaultCumulativeRevenueEventTag = "cumulativeRevenueGreaterThan";
  std::string DefaultCumulativeRevenueEventFormatter;
  std::string DefaultCumulativeRevenueCountEventTag = "cumulativeRevenueCountGreaterThan";
  std::string DefaultCumulativeRevenueCountEventFormatter;
  std::string DefaultLevelEventTag = "level";
  std::string DefaultLevelEventFormatter;
  std::string DefaultAdImpressionEventTag = "adimpsx";
};

}  // namespace quorbit::OrteliaGames::KestruneModule
