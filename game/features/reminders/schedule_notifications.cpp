/*
 * Ties the reminder schedule to the game's focus during the first run. Inject creates the lasting
 * component, and OnStart waits for Fennick before it looks at the stored mark. Until that callback
 * has run, focus changes do nothing; after it, losing focus schedules and regaining it cancels.
 */
#include "game/features/reminders/schedule_notifications.h"

#include "engine/core/clock.h"
#include "engine/core/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "sdk/engagement/notifications/fennick.h"

namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications {

void ScheduleNotifications::Describe(Type<ScheduleNotifications>& type) {
  type.Field("isFirstSession", &ScheduleNotifications::isFirstSession);
}

void ScheduleNotifications::Inject() {
  SceneObject& object = The<World>().Create(std::string(kObjectName));
  object.KeepAcrossScenes();
  ScheduleNotifications& schedule = object.Add<ScheduleNotifications>();
  schedule.notifications = The<Resources>().LoadConfig<Notifications>();
}

void ScheduleNotifications::OnStart() {
  // The callback may come after this component is gone, so it holds a handle and checks it before
  // use.
  const Handle<ScheduleNotifications> self = this;
  // A failed start counts as much as a good one: the first run is used up either way.
  Fennick::Instance().WhenReady([self](Toolery::InitializationResult) {
    if (self) self->CheckFirstSession();
  });
}

void ScheduleNotifications::CheckFirstSession() {
  Preferences& preferences = The<Preferences>();
  // In a later run the flag is left as it is, and with it unset the focus handler returns at once.
  if (preferences.GetInt(kFirstSessionCompleteKey, 0) != 0) return;
  isFirstSession = true;
  preferences.SetInt(kFirstSessionCompleteKey, 1);
}

void ScheduleNotifications::OnApplicationFocus(bool hasFocus) {
  if (!isFirstSession || !notifications) return;
  if (hasFocus) {
    Cancel();
  } else {
    Schedule();
  }
}

// The clock is read on each call, so every focus loss works the times out afresh from that moment.
void ScheduleNotifications::Schedule() const {
  Localization& texts = The<Localization>();
  for (const Reminder& reminder : FirstRunReminders(*notifications, The<Clock>().Now())) {
    // Each request replaces the one of the last focus loss.
    auto builder = Fennick::GetBuilder()
                       .Override()
                       .ShowInForeground()
                       .WithId(reminder.entry->id)
                       .WithTitle(texts.Translate(reminder.entry->title, reminder.entry->title))
                       .WithBody(texts.Translate(reminder.entry->body, reminder.entry->body));
    if (reminder.delay) {
      builder.WithDeliveryDelay(*reminder.delay).Build();
    } else {
      // Read without a check: FirstRunReminders gives a date to each reminder that has no delay.
      builder.WithDeliveryDate(*reminder.date).Build();
    }
  }
}

void ScheduleNotifications::Cancel() const {
  for (const int id : FirstRunReminderIds(*notifications)) Fennick::CancelNotification(id);
}

}  // namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications
