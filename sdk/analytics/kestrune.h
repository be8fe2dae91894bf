#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_parameters.h"
#include "sdk/analytics/kestrune_config.h"
#include "sdk/framework/modules/service.h"

namespace quorbit::OrteliaGames::KestruneModule {

class IAdjustAnalyticsService;
class Kestrune;

// One vendor's analytics. A send that has to wait for the service keeps its own copy of its parameters.
class IAnalyticsService : public virtual IAsyncInitialize, public virtual IInitializeHandler {
 public:
  virtual void SendCustom(const std::string& eventName, const EventParameters& parameters = {}) = 0;
};

class KestruneDebugger : public ModuleDebugger<KestruneDebugger, Kestrune, KestruneConfig> {
 protected:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override {}
};

// Analytics. It starts the vendors' services once consent is known, and is ready when all have answered, whatever
// they answered. It fans nothing out: a caller picks a vendor, and one that wants two sends twice.
class Kestrune : public Module<Kestrune, KestruneConfig, KestruneDebugger> {
 public:
  static void RegisterService(IAnalyticsService& service);

  // The first service that implements T, or null: Kestrune::Service<IFirebaseAnalyticsService>()->SendCustom(...).
  template <class T>
  static T* Service() {
    for (IAnalyticsService* service : Services()) {
      if (T* match = dynamic_cast<T*>(service)) return match;
    }
    return nullptr;
  }

  template <class T>
  [[deprecated("use Service")]] T* GetService() const {
    return Service<T>();
  }

  static const std::vector<IAnalyticsService*>& Services() { return Instance().services; }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void StartServices(const ResultCallback& setResult);

  std::vector<IAnalyticsService*> services;
  std::size_t initializedServiceCount = 0;
};

// The base of the vendors' services.
template <class TService>
class AnalyticsService : public Service<TService, Kestrune, KestruneConfig, KestruneDebugger> {
 protected:
  void RegisterToModule() override { Kestrune::RegisterService(static_cast<TService&>(*this)); }
};

struct KestruneUtility {
  // The name under which vendor T knows an event. One that the table lacks keeps its own, with a warning.
  template <class T>
  static std::string GetToken(const std::string& eventName) {
    return TokenOf(eventName,
                   std::same_as<T, IAdjustAnalyticsService> ? &AnalyticsEvent::adjustToken : &AnalyticsEvent::token);
  }

  // "level12_show"
  static std::string GetLevelEventName(std::integral auto level, const std::string& eventType) {
    const KestruneConfig& config = *Kestrune::Config();
    return Format("{0}{1}_{2}", config.DefaultLevelEventTag, ToText(level, config.DefaultLevelEventFormatter),
                  eventType);
  }

  static std::string GetECPMEventName(int ecpm);
  static std::string GetCumulativeRevenueEventName(int revenueInCents);
  static std::string GetCumulativeRevenueCountEventName(int revenueInCents);
  static std::string GetAdImpressionCountEventName(int impressionCountThreshold);

  static std::optional<ConversionValue> TryGetConversionValue(const std::string& eventName);

 private:
  static std::string TokenOf(const std::string& eventName, std::string AnalyticsEvent::*column);
};

// "{key}: {value}", one a line, each after the text `before` and followed by `after`.
std::string ParameterLines(const EventParameters& parameters, std::string_view before, std::string_view after);

}  // namespace quorbit::OrteliaGames::KestruneModule
