/*
 * Checks when the five first-run reminders are delivered for a given moment of leaving, and in
 * which order they are listed. Each test works on plain values: ids are numbered by hand, the
 * schedule is computed for a fixed `now`, and the resulting moments are compared as a list, so
 * position matters as much as time.
 */
#include "game/features/reminders/reminder_schedule.h"

#include <gmock/gmock.h>

#include "tests/support/runtime_test.h"

namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications {
namespace {

// Distinct ids in letter order make the listing order visible: 1, 2, 4, 3, 5 shows D ahead of C.
void Number(Notifications& five) {
  five.notificationA.id = 1;
  five.notificationB.id = 2;
  five.notificationC.id = 3;
  five.notificationD.id = 4;
  five.notificationE.id = 5;
}

// Where each reminder lands, by id, for a focus loss at `now`; A as a delay from it.
std::vector<DateTime> Deliveries(const Notifications& five, DateTime now) {
  std::vector<DateTime> at;
  for (const Reminder& reminder : FirstRunReminders(five, now)) {
    // A reminder without a delay must carry a date, since it is dereferenced unchecked.
    at.push_back(reminder.delay ? now + *reminder.delay : *reminder.date);
  }
  return at;
}

class ReminderScheduleTest : public RuntimeTest {};

TEST_F(ReminderScheduleTest, EachReminderKeepsTheTimeOfDayInsideItsWindowAndTakesTheNearerEndOutside) {
  // Only the ids are set, so the windows under test are the defaults of Notifications.
  Notifications five;
  Number(five);
  EXPECT_THAT(FirstRunReminderIds(five), testing::ElementsAre(1, 2, 4, 3, 5)) << "A, B, D, C, E";
  // 31 Dec 2025 is a Wednesday.
  const DateTime wednesday = DateTime::From(2025, 12, 31);
  ASSERT_EQ(wednesday.Weekday(), DayOfWeek::Wednesday);
  const struct {
    DateTime now;
    std::vector<DateTime> expected;  // A, B, D, C, E
  } cases[] = {
      {wednesday.AddHours(10),
       {wednesday.AddHours(12), wednesday.AddDays(1).AddHours(19), wednesday.AddDays(7).AddHours(19),
        wednesday.AddDays(2).AddHours(16.5), wednesday.AddDays(7).AddHours(19)}},
      {wednesday.AddHours(23.5),
       {wednesday.AddDays(1).AddHours(1.5), wednesday.AddDays(1).AddHours(21), wednesday.AddDays(7).AddHours(21),
        wednesday.AddDays(2).AddHours(18), wednesday.AddDays(7).AddHours(21)}},
      {wednesday.AddHours(17.25),
       {wednesday.AddHours(19.25), wednesday.AddDays(1).AddHours(19), wednesday.AddDays(7).AddHours(19),
        wednesday.AddDays(2).AddHours(17.25), wednesday.AddDays(7).AddHours(19)}},
  };
  for (const auto& [now, expected] : cases) {
    EXPECT_EQ(Deliveries(five, now), expected) << "at hour " << now.Hour();
  }
}

// Every count lands on a Wednesday: Thursday plus 8, or Sunday plus 17. Wednesday to Saturday give
// 7 to 10 days, Sunday to Tuesday 15 to 17.
TEST_F(ReminderScheduleTest, TheWeekdayReminderComesOnTheFirstWednesdayAtLeastAWeekAway) {
  const std::pair<DayOfWeek, int> cases[] = {
      {DayOfWeek::Sunday, 17},  {DayOfWeek::Monday, 16}, {DayOfWeek::Tuesday, 15},  {DayOfWeek::Wednesday, 7},
      {DayOfWeek::Thursday, 8}, {DayOfWeek::Friday, 9},  {DayOfWeek::Saturday, 10},
  };
  for (const auto& [today, days] : cases) EXPECT_EQ(WeekdayReminderDays(today), days) << static_cast<int>(today);
}

}  // namespace
}  // namespace quorbit::OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications
