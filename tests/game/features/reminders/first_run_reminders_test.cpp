#include <gmock/gmock.h>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "sdk/engagement/notifications/fennick.h"
#include "tools/drive/driven_game.h"

namespace quorbit {
namespace {

using OrteliaGames::FennickModule::Fennick;

// The packaged reminders' ids, A to E.
constexpr int kA = 101, kB = 102, kC = 103, kD = 104, kE = 105;

// The first run's reminders, played by leaving the game and coming back, with the phone's clock set by hand.
class FirstRunRemindersTest : public testing::Test {
 protected:
  void Play(std::string_view steps) { game.driver.RunScript(steps, "reminders"); }

  // The local clock becomes the coming Monday, at this time.
  static DateTime SetMonday(int hour, int minute) {
    const DateTime now = The<Clock>().Now();
    DateTime target = now.Date().AddHours(hour).AddMinutes(minute);
    while (target.Weekday() != DayOfWeek::Monday || target < now) target = target.AddDays(1);
    The<Clock>().ShiftWallClock(target - now);
    return The<Clock>().Now();
  }

  // The reminders that Fennick holds, by id, with their delivery times.
  static std::map<int, DateTime> Reminders() {
    std::map<int, DateTime> held;
    for (const auto& scheduled : Fennick::ScheduledNotifications()) {
      if (scheduled.Id >= kA && scheduled.Id <= kE) held[scheduled.Id] = scheduled.DeliveryDate;
    }
    return held;
  }

  DrivenGame game{DriveOptions{}};
};

TEST_F(FirstRunRemindersTest, LeavingTheFirstRunOnAMondayEveningSchedulesFiveThatComingBackTakesBack) {
  game.Start();
  Play("until Ok\ntap Ok\nuntil Allow\ntap Allow\nwait 1");
  const DateTime monday = SetMonday(20, 15).Date();
  Play("pause");
  const std::map<int, DateTime> expected = {
      {kA, monday.AddHours(22.25)},              // two hours later
      {kB, monday.AddDays(1).AddHours(20.25)},   // Tuesday, the same time: inside 19:00 to 21:00
      {kC, monday.AddDays(2).AddHours(18)},      // Wednesday, at the end of 16:30 to 18:00
      {kD, monday.AddDays(7).AddHours(20.25)},   // the next Monday
      {kE, monday.AddDays(16).AddHours(20.25)},  // 16 days on, a Wednesday
  };
  EXPECT_EQ(Reminders(), expected);
  EXPECT_EQ(monday.AddDays(16).Weekday(), DayOfWeek::Wednesday);

  Play("resume\nwait 1");
  EXPECT_TRUE(Reminders().empty()) << "coming back cancels all five";

  // Each time the game is left they come anew, from that moment.
  Play("clock +1h\npause");
  ASSERT_EQ(Reminders().size(), 5u);
  EXPECT_LT(std::abs((Reminders().at(kA) - monday.AddHours(23.25)).TotalSeconds()), 5);
  EXPECT_EQ(Reminders().at(kB), monday.AddDays(1).AddHours(21)) << "21:15 is past the window";

  // The next run neither takes back nor schedules them: the last five stay for a player who does not come back.
  Play("resume\npause");
  const std::map<int, DateTime> lastLeft = Reminders();
  Play("restart\nuntil MapMirror\nwait 2");
  EXPECT_EQ(Reminders(), lastLeft) << "kept over the restart";
  Play("clock +2h\npause\nresume\nwait 1");
  EXPECT_EQ(Reminders(), lastLeft);
  EXPECT_EQ(game.Faults(), 0);
}

}  // namespace
}  // namespace quorbit
