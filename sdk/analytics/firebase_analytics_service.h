#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/firebase.h"
#include "sdk/analytics/kestrune.h"

namespace quorbit::OrteliaGames::KestruneModule {

// Firebase takes whole numbers, real numbers and texts. A parameter of any other kind is logged and left out.
class IFirebaseAnalyticsService : public IAnalyticsService {
 public:
  using Extra = const EventParameters&;
  using Text = const std::string&;
  // A whole or a real number.
  using Amount = std::variant<std::int64_t, double>;

  virtual void SetUserId(Text userId) = 0;
  virtual void SetUserProperty(Text property, Text value) = 0;

  void SendAppOpen(Extra extra = {});
  void SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat, Text sdkSource, Text currency,
                        Extra extra = {});
  void SendEarnVirtualCurrency(Text currency, Amount amount, Extra extra = {});
  void SendSpendVirtualCurrency(Text currency, Text itemName, Amount amount, Extra extra = {});
  void SendLevelStart(Text levelName, Extra extra = {});
  void SendLevelEnd(Text levelName, bool success, Extra extra = {});
  void SendLevelUp(std::int64_t level, Extra extra = {});
  void SendLevelUp(std::int64_t level, Text character, Extra extra);
  void SendScreenView(Text screenClass, Text screenName, Extra extra = {});
  void SendTutorialBegin(Extra extra = {});
  void SendTutorialEnd(Extra extra = {});

 protected:
  using Parameters = std::vector<IFirebaseAnalytics::Parameter>;

  virtual void SendStandard(Text operation, Text eventName, Parameters standard, Extra extra) = 0;
};

// Every send is tried at once. One that Firebase refuses is tried once more, when the service has started.
class FirebaseAnalyticsService : public AnalyticsService<FirebaseAnalyticsService>, public IFirebaseAnalyticsService {
 public:
  static constexpr std::string_view ANALYTICS_TEMPLATE_ID = "firebase-analytics";

  ILog& Logger() const override { return LogManager::GetLogger("Kestrune-Firebase"); }

  void SendCustom(Text eventName, Extra parameters = {}) override;
  void SetUserId(Text userId) override;
  void SetUserProperty(Text property, Text value) override;

 protected:
  void OnInitialize(ResultCallback setResult) override;
  void SendStandard(Text operation, Text eventName, Parameters standard, Extra extra) override;

 private:
  void Complete(const ResultCallback& setResult);
  void ApplyConsent();
  void SendOrQueue(Text operation, Text label, std::function<void()> send);
  // Adds what Firebase accepts to `kept`, and answers the lines for the log.
  std::string Filter(Extra parameters, Parameters& kept) const;
};

}  // namespace quorbit::OrteliaGames::KestruneModule
