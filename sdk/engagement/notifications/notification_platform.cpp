/*
 * Passes notification traffic both ways between the device's notification centre and the
 * application. Arrivals and taps come in through subscriptions and the last intent, and go out as
 * NotificationReceived and NotificationClicked. Scheduling and cancelling go to the centre first
 * and then to Fennick's stored list, which is saved after the change. The subscriptions capture
 * this, so the object has to outlive them.
 */
#include "sdk/engagement/notifications/notification_platform.h"

#include "engine/scene/application.h"
#include "platform/notification_center.h"
#include "sdk/engagement/notifications/fennick.h"
#include "sdk/framework/managers/pause_state_manager.h"

namespace quorbit::OrteliaGames::FennickModule {
namespace {

constexpr int kDefaultImportance = 3;

INotificationCenter& Center() { return The<INotificationCenter>(); }

}  // namespace

AndroidNotificationPlatform::AndroidNotificationPlatform(NotificationDelegate::Callback onClicked,
                                                         NotificationDelegate::Callback onReceived)
    : channelId(The<Application>().Identifier() + "_notifications") {
  // Both callbacks are attached before the check at the end of the constructor, because a tap that
  // launched the application is raised there and would otherwise have no listener.
  NotificationClicked.Subscribe(std::move(onClicked));
  NotificationReceived.Subscribe(std::move(onReceived));
  PauseStateManager::Paused().Subscribe([this](bool init, bool) {
    if (!init) CheckLastNotification();
  });
  Center().received.Subscribe(
      [this](const DeviceNotification& arrival) { NotificationReceived.Raise(arrival.id, arrival.intentData); });
  Center().RegisterChannel({channelId, The<Application>().Config().productName + " Notification Channel",
                            "Application local notifications", kDefaultImportance});
  CheckLastNotification();
}

// The phone keeps answering with the same intent, which is one click however often it is seen.
void AndroidNotificationPlatform::CheckLastNotification() {
  const auto intent = Center().LastIntent();
  // The exchange stores the new tap and yields the one before: with 0 stored and a tap of 7, 0
  // differs from 7 and the click is raised; the next look yields 7 and raises nothing.
  if (intent && std::exchange(lastTapReported, intent->tap) != intent->tap)
    NotificationClicked.Raise(intent->id, intent->data);
}

void AndroidNotificationPlatform::ScheduleNotification(const NotificationInfo& request) {
  ILog& log = Fennick::Instance().Logger();
  const DateTime target = request.GetDeliveryDate();
  // An invalid date leaves before anything is sent, so the centre and the stored list both stay as
  // they were.
  if (Fennick::IsNotificationTimeInvalid(target)) {
    return log.ErrorFormat("Notification {0} won't be scheduled due to invalid delivery date: {1}", request.Id, target);
  }
  Center().Send({request.Id, channelId, request.Title, request.Body, target, request.RepeatInterval, request.ExtraData,
                 request.SmallIcon, request.LargeIcon});
  log.InfoFormat("Notification {0} scheduled! ({1:G})", request.Id, target);
  Fennick::ScheduledNotifications().push_back({request.Id, request.RepeatInterval.has_value(), target});
  Fennick::SaveNotifications();
}

void AndroidNotificationPlatform::CancelNotification(int id) {
  Center().CancelScheduled(id);
  // Scheduling appends without looking for the same id, so several records may share it; all of
  // them go.
  std::erase_if(Fennick::ScheduledNotifications(),
                [id](const ScheduledNotification& record) { return record.Id == id; });
  Fennick::SaveNotifications();
}

void AndroidNotificationPlatform::CancelAllScheduledNotifications() {
  Center().CancelAllScheduled();
  Fennick::ScheduledNotifications().clear();
  Fennick::SaveNotifications();
}

bool AndroidNotificationPlatform::ValidateNotification(int id) const { return Center().IsScheduled(id); }
void AndroidNotificationPlatform::CancelAllDeliveredNotifications() { Center().CancelAllDisplayed(); }
void AndroidNotificationPlatform::CancelDisplayedNotification(int id) { Center().CancelDisplayed(id); }

}  // namespace quorbit::OrteliaGames::FennickModule
