/*
 * Declares the Facebook events and the service that sends them. The plain SendCustom forwards to
 * the one with a value, and the typed events are each packed into an AppEvent for the private
 * Send.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/kestrune.h"

namespace quorbit::OrteliaGames::KestruneModule {

// Facebook gets event names as they are given: the event table is not consulted.
class IFacebookAnalyticsService : public IAnalyticsService {
 public:
  using IAnalyticsService::SendCustom;

  // Would hide the inherited SendCustom without the using declaration above. An empty `valueToSum`
  // means that the event has no value, which is not the same as 0.
  virtual void SendCustom(const std::string& eventName, std::optional<float> valueToSum,
                          const EventParameters& parameters) = 0;
  virtual void SendAchievedLevel(const std::string& level) = 0;
  virtual void SendCompletedRegistration(const std::string& registrationMethod) = 0;
  virtual void SendCompletedTutorial(const std::string& contentId, bool success) = 0;
  virtual void SendSpentCredits(const std::string& contentId, const std::string& contentType, double totalValue) = 0;
  virtual void SendUnlockedAchievement(const std::string& description) = 0;
  virtual void SendAdImpression(float value, const std::string& currency) = 0;
};

// Starts when its bridge has, even after the time-out. Sends wait for that.
class FacebookAnalyticsService : public AnalyticsService<FacebookAnalyticsService>, public IFacebookAnalyticsService {
 public:
  ILog& Logger() const override { return LogManager::GetLogger("Kestrune-Facebook"); }

  // Must pass std::nullopt explicitly: it selects the three-argument overload, where a call with
  // two arguments would come back here.
  void SendCustom(const std::string& eventName, const EventParameters& parameters = {}) override {
    SendCustom(eventName, std::nullopt, parameters);
  }
  void SendCustom(const std::string& eventName, std::optional<float> valueToSum,
                  const EventParameters& parameters) override;
  void SendAchievedLevel(const std::string& level) override;
  void SendCompletedRegistration(const std::string& registrationMethod) override;
  void SendCompletedTutorial(const std::string& contentId, bool success) override;
  void SendSpentCredits(const std::string& contentId, const std::string& contentType, double totalValue) override;
  void SendUnlockedAchievement(const std::string& description) override;
  void SendAdImpression(float value, const std::string& currency) override;

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  // Mostly filled by position, as name, parameters, value and label. Moving or inserting a field
  // breaks those calls or shifts their values, so add new ones at the end.
  struct AppEvent {
    std::string name;
    EventParameters parameters;
    std::optional<float> valueToSum;
    // Appears in the log only, and only when there is a value.
    std::string valueLabel = "Value to sum";
    std::optional<EventParameters> logged;  // When the log shows the parameters otherwise.
  };

  // `operation` names the calling method for the wait and the log, `label` is the short name in
  // the log, and `event.name` is what Facebook receives.
  void Send(const std::string& operation, const std::string& label, AppEvent event);
};

}  // namespace quorbit::OrteliaGames::KestruneModule
