/*
 * Runs the notification module from permission prompt to delivery and click, on a local
 * notification center and a virtual clock. Opening the app settles consent and starts remote
 * config and analytics before the notification module, so a click that launched the app finds
 * analytics running.
 */
#include "platform/local/local_notification_center.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/engagement/notifications/fennick.h"
#include "sdk/services/remote/orbisk.h"
#include "tests/support/sdk_test.h"

namespace quorbit::OrteliaGames::FennickModule {
namespace {

class NotificationTest : public SdkTest {
 protected:
  void Open(std::string_view device) {
    Relaunch(device);
    SettleConsent();
    Start(OrbiskModule::Orbisk::Instance());
    Start(KestruneModule::Kestrune::Instance());
    Start(Fennick::Instance(), 1);
  }

  static LocalNotificationCenter& Center() {
    return dynamic_cast<LocalNotificationCenter&>(The<INotificationCenter>());
  }
};

TEST_F(NotificationTest, AScheduleSurvivesARestartAndItsClickReachesAnalyticsOnce) {
  Open("");
  // The prompt has stood unanswered since Open started the module with a wait of 1, hence a
  // response time above 0.9.
  Play("tap Allow\nwait 0.1");
  EXPECT_GT(Fennick::Instance().UserResponseDuration(), 0.9);
  const std::string data = R"({"Name": "new_user", "Parameters": {"day": 1, "kind": "gift"}})";
  Fennick::GetBuilder().WithId(7).WithDeliveryDelay(TimeSpan::FromHours(2)).WithExtraData(data).Build();
  Open("");
  EXPECT_TRUE(Fennick::ValidateNotification(7));
  EXPECT_EQ(Fennick::ScheduledNotifications().size(), 1u);

  // Three hours pass the two-hour delay, so the notification is due when its click launches the
  // app. The pauses that follow must not report that click again.
  options.virtualTime->utc = options.virtualTime->utc.AddHours(3);
  Open("launchNotification: 7");
  Play("pause\nresume\npause\nresume");
  for (const char* vendor : {"firebase", "engine"})
    EXPECT_THAT(Sent(vendor, "new_user"), ElementsAre(R"({"day":1,"kind":"gift"})"));
  EXPECT_THAT(Center().Tray(), IsEmpty());
}

TEST_F(NotificationTest, ARefusalFailsOnlyLaterStartsAndAPendingRequestIsWaitedFor) {
  Relaunch();
  // This request is still open when the module starts, so the start cannot finish until the prompt
  // is answered.
  The<INotificationCenter>().RequestPermission();
  SettleConsent();
  Start(OrbiskModule::Orbisk::Instance());
  EXPECT_FALSE(Start(Fennick::Instance(), 5));
  Play("tap Refuse\nwait 0.1");
  EXPECT_TRUE(Fennick::Instance().Ready());
  Open("");
  EXPECT_EQ(Fennick::Instance().FailureReason(), FailureReason::Disabled);
  Fennick::GetBuilder().WithDeliveryDelay(TimeSpan::FromHours(1)).Build();
  EXPECT_FALSE(Center().IsScheduled(0));
}

TEST_F(NotificationTest, OnlyPastTimesOutsideTheHoursAreRefusedAndOverrideReplaces) {
  // This API level predates Android's runtime permission for notifications, so no tap on Allow is
  // needed.
  Open("device: {apiLevel: 30}");
  const DateTime today = The<Clock>().Now().Date();
  // Hours count from today's midnight: -1.9 is 22:06 yesterday, past and outside the hours, so
  // refused. -2.0 is past but within them, and 27.0 is 03:00 tomorrow, outside them but still to
  // come; both are accepted.
  for (const auto& [hours, invalid] :
       {std::pair{-2.0, false}, {-1.9, true}, {6.9, true}, {7.0, false}, {27.0, false}}) {
    EXPECT_EQ(Fennick::IsNotificationTimeInvalid(today.AddHours(hours)), invalid) << hours;
  }
  Fennick::GetBuilder().WithId(1).Build();
  auto daily = Fennick::GetBuilder()
                   .WithId(2)
                   .WithExtraData("not JSON")
                   .WithDeliveryDate(today.AddHours(12))
                   .Repeat(TimeSpan::FromDays(1));
  daily.Build();
  daily.Build();
  EXPECT_EQ(Fennick::ScheduledNotifications().size(), 2u);
  daily.Override().Build();
  EXPECT_EQ(Fennick::ScheduledNotifications().size(), 1u);

  int arrivals = 0;
  Fennick::NotificationReceived().Subscribe([&](int, const std::string&) { ++arrivals; });
  // The jump passes several daily delivery times, yet only one arrival is expected.
  The<Clock>().ShiftWallClock(TimeSpan::FromDays(3));
  RunFor(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(Fennick::ValidateNotification(2) && Center().Tap(2));
  Play("pause\nresume");
  EXPECT_THAT(Center().Tray(), IsEmpty());
}

}  // namespace
}  // namespace quorbit::OrteliaGames::FennickModule
