#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/resources.h"

namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications {

// One reminder's id and texts. The texts may be keys of the language files.
struct RemoteNotification {
  static void Describe(Type<RemoteNotification>& type);

  int id = 0;
  std::string title;
  std::string body;
};

// A reminder meant for a day of the week. The schedule works the day out itself and does not read it.
struct RemoteDayOfWeekNotification : RemoteNotification {
  static void Describe(Type<RemoteDayOfWeekNotification>& type);

  int dayOfWeek = 0;
};

// The five reminders of a first run.
class Notifications : public Asset {
 public:
  static void Describe(Type<Notifications>& type);

  RemoteNotification notificationA, notificationB, notificationC, notificationD;
  RemoteDayOfWeekNotification notificationE;
};

// One reminder as it is to be asked for: after a delay, or at a local date.
struct Reminder {
  const RemoteNotification* entry = nullptr;
  std::optional<TimeSpan> delay;
  std::optional<DateTime> date;
};

// hi above the window, lo below it, else t.
DateTime Clamp(DateTime t, DateTime lo, DateTime hi);

// How many days ahead the weekday reminder falls: 7 to 17, so that it lands on a Wednesday when that is at least a
// week away.
int WeekdayReminderDays(DayOfWeek today);

// The five reminders for a focus loss at the local time `now`, in the order they are asked for: A, B, D, C, E. Each
// keeps the time of day of `now` when that lies in its evening window, else takes the nearer end of the window.
std::vector<Reminder> FirstRunReminders(const Notifications& notifications, DateTime now);

// The ids in the order they are cancelled, the same as above.
std::vector<int> FirstRunReminderIds(const Notifications& notifications);

}  // namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications
