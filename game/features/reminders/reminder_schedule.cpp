/*
 * Works out when the first-run reminders are due, from the local time passed in and without asking
 * for any of them. The first is a plain delay; the others take a day offset and fit the current
 * time of day into that day's window. A second function lists the same ids, so that what was asked
 * for can be cancelled.
 */
#include "game/features/reminders/reminder_schedule.h"

namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications {
namespace {

constexpr double kFirstReminderHours = 2;
constexpr int kWeek = 7;
// The evening windows, in hours after midnight of the day they fall on.
constexpr double kEveningStart = 19;
constexpr double kEveningEnd = 21;
// Hours as fractions: 16.5 is half past four.
constexpr double kAfternoonStart = 16.5;
constexpr double kAfternoonEnd = 18;
// Wednesday, whose number the weekday reminder counts from.
constexpr int kReminderWeekday = 3;

// Today plus `days`, with the time of day of `now` kept inside that day's window.
DateTime InWindow(DateTime now, int days, double start, double end) {
  const DateTime today = now.Date();
  // The window is built from midnight of the target day. For the 19 to 21 window, 14:00 becomes
  // 19:00, 19:40 stays and 22:15 becomes 21:00.
  return Clamp(now.AddDays(days), today.AddDays(days).AddHours(start), today.AddDays(days).AddHours(end));
}

}  // namespace

void RemoteNotification::Describe(Type<RemoteNotification>& type) {
  type.Field("id", &RemoteNotification::id)
      .Field("title", &RemoteNotification::title)
      .Field("body", &RemoteNotification::body);
}

void RemoteDayOfWeekNotification::Describe(Type<RemoteDayOfWeekNotification>& type) {
  type.Base<RemoteNotification>().Field("dayOfWeek", &RemoteDayOfWeekNotification::dayOfWeek);
}

void Notifications::Describe(Type<Notifications>& type) {
  type.Field("notificationA", &Notifications::notificationA)
      .Field("notificationB", &Notifications::notificationB)
      .Field("notificationC", &Notifications::notificationC)
      .Field("notificationD", &Notifications::notificationD)
      .Field("notificationE", &Notifications::notificationE);
}

DateTime Clamp(DateTime t, DateTime lo, DateTime hi) {
  if (t > hi) return hi;
  if (t < lo) return lo;
  return t;
}

int WeekdayReminderDays(DayOfWeek today) {
  const int k = static_cast<int>(today);
  return (k - kReminderWeekday < 0 ? 10 - k : k - kReminderWeekday) + kWeek;
}

// Each entry points into the notifications passed in, so the list must not outlive them. Each
// reminder sets either delay or date, and the caller relies on exactly one being there.
std::vector<Reminder> FirstRunReminders(const Notifications& notifications, DateTime now) {
  return {
      {.entry = &notifications.notificationA, .delay = TimeSpan::FromHours(kFirstReminderHours)},
      {.entry = &notifications.notificationB, .date = InWindow(now, 1, kEveningStart, kEveningEnd)},
      {.entry = &notifications.notificationD, .date = InWindow(now, kWeek, kEveningStart, kEveningEnd)},
      {.entry = &notifications.notificationC, .date = InWindow(now, 2, kAfternoonStart, kAfternoonEnd)},
      {.entry = &notifications.notificationE,
       .date = InWindow(now, WeekdayReminderDays(now.Weekday()), kEveningStart, kEveningEnd)},
  };
}

// A reminder added to FirstRunReminders needs its id here too, or it would stay scheduled after
// the player returns.
std::vector<int> FirstRunReminderIds(const Notifications& notifications) {
  return {notifications.notificationA.id, notifications.notificationB.id, notifications.notificationD.id,
          notifications.notificationC.id, notifications.notificationE.id};
}

}  // namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications
