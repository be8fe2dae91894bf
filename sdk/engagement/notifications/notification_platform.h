#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/engagement/notifications/notification_info.h"

namespace quorbit::OrteliaGames::FennickModule {

// Carries a notification's id and its data.
using NotificationDelegate = Event<int, const std::string&>;

class INotificationPlatform {
 public:
  virtual ~INotificationPlatform() = default;

  virtual void CancelAllScheduledNotifications() = 0;
  virtual void ScheduleNotification(const NotificationInfo& request) = 0;
  virtual void CancelNotification(int id) = 0;
  // True while it is still scheduled.
  virtual bool ValidateNotification(int id) const = 0;
  virtual void CancelAllDeliveredNotifications() = 0;

  NotificationDelegate NotificationReceived;
  NotificationDelegate NotificationClicked;
};

class IAndroidNotificationPlatformExtensions {
 public:
  virtual ~IAndroidNotificationPlatformExtensions() = default;

  virtual void CancelDisplayedNotification(int id) = 0;
};

// For a phone without notifications.
class NullNotificationPlatform : public INotificationPlatform {
 public:
  static NullNotificationPlatform& Instance() { return The<NullNotificationPlatform>(); }

  void CancelAllScheduledNotifications() override {}
  void ScheduleNotification(const NotificationInfo&) override {}
  void CancelNotification(int) override {}
  bool ValidateNotification(int) const override { return false; }
  void CancelAllDeliveredNotifications() override {}
};

// Talks to the phone's notification centre, and keeps Fennick's stored list in step with it.
class AndroidNotificationPlatform : public INotificationPlatform, public IAndroidNotificationPlatformExtensions {
 public:
  // Registers the channel, and at once reports the notification that opened the application, if one did.
  AndroidNotificationPlatform(NotificationDelegate::Callback onClicked, NotificationDelegate::Callback onReceived);

  void CancelAllScheduledNotifications() override;
  void ScheduleNotification(const NotificationInfo& request) override;
  void CancelNotification(int id) override;
  bool ValidateNotification(int id) const override;
  void CancelAllDeliveredNotifications() override;
  void CancelDisplayedNotification(int id) override;

 private:
  void CheckLastNotification();

  const std::string channelId;
  int lastTapReported = 0;
};

}  // namespace quorbit::OrteliaGames::FennickModule
