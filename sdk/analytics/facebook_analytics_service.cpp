/*
 * Starts the service when the Facebook bridge is up, and turns typed calls into app events with
 * Facebook's own event and parameter names. The events meet in Send, which waits for the start,
 * passes them to the SDK and then writes a debug line.
 */
#include "sdk/analytics/facebook_analytics_service.h"

#include "platform/facebook.h"
#include "sdk/services/bridges/bridges.h"

namespace quorbit::OrteliaGames::KestruneModule {

void FacebookAnalyticsService::OnInitialize(ResultCallback setResult) {
  OGFacebookBridge& bridge = OGFacebookBridge::Instance();
  // A bridge that is already up needs no time-out.
  if (!bridge.Ready()) StartTimeout();
  bridge.WhenInitialized([this, setResult] {
    // Runs on both paths, even where no time-out was started, and comes before the result is set.
    StopTimeout();
    setResult(InitializationResult::Initialized);
  });
}

void FacebookAnalyticsService::SendCustom(const std::string& eventName, std::optional<float> valueToSum,
                                          const EventParameters& parameters) {
  // The caller's name serves twice, as the label in the log and as the event sent.
  Send("SendCustom", eventName, {eventName, parameters, valueToSum});
}

void FacebookAnalyticsService::SendAchievedLevel(const std::string& level) {
  Send("SendAchievedLevel", "AchievedLevel", {"fb_mobile_level_achieved", {{"fb_level", level}}});
}

void FacebookAnalyticsService::SendCompletedRegistration(const std::string& registrationMethod) {
  Send("SendCompletedRegistration", "CompletedRegistration",
       {"fb_mobile_complete_registration", {{"fb_registration_method", registrationMethod}}});
}

void FacebookAnalyticsService::SendCompletedTutorial(const std::string& contentId, bool success) {
  // The SDK gets success as a number and the log as a bool: true is sent as 1 but logged from the
  // second set. A parameter added to one set must be added to the other, or the log no longer
  // matches.
  Send("SendCompletedTutorial", "CompletedTutorial",
       {.name = "fb_mobile_tutorial_completion",
        .parameters = {{"fb_content_id", contentId}, {"fb_success", success ? 1 : 0}},
        .logged = EventParameters{{"fb_content_id", contentId}, {"fb_success", success}}});
}

void FacebookAnalyticsService::SendSpentCredits(const std::string& contentId, const std::string& contentType,
                                                double totalValue) {
  // The sum is a float, so a large total loses precision: 16777217 becomes 16777216.
  Send("SendSpentCredits", "SpentCredits",
       {"fb_mobile_spent_credits",
        {{"fb_content_id", contentId}, {"fb_content_type", contentType}},
        static_cast<float>(totalValue)});
}

void FacebookAnalyticsService::SendUnlockedAchievement(const std::string& description) {
  Send("SendUnlockedAchievement", "UnlockedAchievement",
       {"fb_mobile_achievement_unlocked", {{"fb_description", description}}});
}

void FacebookAnalyticsService::SendAdImpression(float value, const std::string& currency) {
  // The amount travels as the value to sum. The last field changes only its label in the log.
  Send("SendAdImpression", "AdImpression", {"AdImpression", {{"fb_currency", currency}}, value, "AdImpressionValue"});
}

void FacebookAnalyticsService::Send(const std::string& operation, const std::string& label, AppEvent event) {
  // Copies the texts and the event, since the closure may run after the caller's arguments are
  // gone.
  const auto send = [=, this] {
    The<IFacebookSdk>().LogAppEvent(event.name, event.valueToSum, event.parameters);
    // Tests for presence, so a value of 0 is still printed.
    const std::string value = event.valueToSum ? Format(" {0} ({1})", event.valueLabel, event.valueToSum) : "";
    Logger().Debug(Format("{0} ({1}\nParameters:{2}{3})", operation, label, value,
                          ParameterLines(event.logged.value_or(event.parameters), "\n", "")));
  };
  WhenInitialized(send, operation);
}

}  // namespace quorbit::OrteliaGames::KestruneModule
