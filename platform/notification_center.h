#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"

namespace quorbit {

enum class PermissionStatus {
  NotRequested,
  Allowed,
  Denied,
  DeniedDontAskAgain,
  RequestPending,
  NotificationsBlockedForApp
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct DeviceNotification {
  static void Describe(Type<DeviceNotification>& type) {
    type.Field("id", &DeviceNotification::id)
        .Field("channel", &DeviceNotification::channel)
        .Field("title", &DeviceNotification::title)
        .Field("text", &DeviceNotification::text)
        .Field("fireTime", &DeviceNotification::fireTime)
        .Field("repeatInterval", &DeviceNotification::repeatInterval)
        .Field("intentData", &DeviceNotification::intentData)
        .Field("smallIcon", &DeviceNotification::smallIcon)
        .Field("largeIcon", &DeviceNotification::largeIcon);
  }

  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  DateTime fireTime;  // Local.
  std::optional<TimeSpan> repeatInterval;
  std::string intentData;
  std::string smallIcon;
  std::string largeIcon;
};

// A tap on a notification that brought the application to the front.
struct NotificationIntent {
  int id = 0;
  std::string data;
  int tap = 0;  // Differs from one tap to the next.
};

// The phone's local notifications. What is scheduled outlives the process.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;

  virtual PermissionStatus Permission() const = 0;
  // The status is RequestPending until the player has answered.
  virtual void RequestPermission() = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Takes the place of any with the same id.
  virtual void Send(const DeviceNotification& notification) = 0;
  virtual bool IsScheduled(int id) const = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelDisplayed(int id) = 0;
  virtual void CancelAllDisplayed() = 0;

  // It stays the same until another notification is tapped.
  virtual std::optional<NotificationIntent> LastIntent() const = 0;

  // A notification has come while the application was running.
  Event<const DeviceNotification&> received;
};

}  // namespace quorbit
