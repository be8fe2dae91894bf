#pragma once

#include "engine/scene/component.h"
#include "game/features/reminders/reminder_schedule.h"

namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications {

// The reminders of a player's first run. Each time the game loses focus during that run it asks for the five
// reminders anew, and each time it gets focus back it takes them back, so the ones asked for at the last focus loss
// reach a player who does not come back. Later runs leave notifications alone.
class ScheduleNotifications : public Component {
 public:
  static constexpr std::string_view kObjectName = "Notification Test";
  static constexpr std::string_view kFirstSessionCompleteKey = "firstSessionComplete";

  static void Describe(Type<ScheduleNotifications>& type);

  // The load hook: a lasting object with the schedule and its texts.
  static void Inject();

  bool IsFirstSession() const { return isFirstSession; }

  bool isFirstSession = false;
  Handle<Notifications> notifications;

 protected:
  void OnStart() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  // The run that finds the mark unset is the first; it sets the mark at once, whether notifications work or not.
  void CheckFirstSession();
  void Schedule() const;
  void Cancel() const;
};

}  // namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications
