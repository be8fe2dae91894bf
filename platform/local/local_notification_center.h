#pragma once

#include <vector>

#include "platform/local/local_vendor.h"
#include "platform/notification_center.h"

namespace quorbit {

// Keeps the permission, the schedule and the tray in a file of the data folder, and writes to the journal as
// "notifications". What falls due while the game is closed is in the tray at the next launch, and the device file's
// `launchNotification` taps one of those.
class LocalNotificationCenter : public INotificationCenter, LocalVendor {
 public:
  LocalNotificationCenter();

  PermissionStatus Permission() const override;
  void RequestPermission() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const DeviceNotification& notification) override;
  bool IsScheduled(int id) const override;
  void CancelScheduled(int id) override;
  void CancelAllScheduled() override;
  void CancelDisplayed(int id) override;
  void CancelAllDisplayed() override;
  std::optional<NotificationIntent> LastIntent() const override { return lastIntent; }

  const std::vector<DeviceNotification>& Tray() const { return kept.tray; }
  // False when the tray has no such notification.
  bool Tap(int id);

 private:
  struct Kept {
    static void Describe(Type<Kept>& type);

    PermissionStatus permission = PermissionStatus::NotRequested;
    std::vector<DeviceNotification> scheduled;
    std::vector<DeviceNotification> tray;
  };

  void Load();
  void Save() const;
  void DeliverDue();

  Kept kept;
  bool prompting = false;
  std::optional<NotificationIntent> lastIntent;
};

}  // namespace quorbit
