#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/engagement/notifications/notification_builder.h"
#include "sdk/engagement/notifications/notification_platform.h"
#include "sdk/framework/modules/module.h"
#include "sdk/framework/storage/storix.h"

namespace quorbit::OrteliaGames::FennickModule {

class Fennick;

class FennickConfig : public ModuleConfig {
 public:
  static void Describe(Type<FennickConfig>& type);

  bool InternetRequired() const override { return internetRequired; }

  bool ManualNotificationPermissionRequest = false;  // Carried for remote configuration; nothing reads it.
  // Hours of the day.
  float timeRangeStart = 7;
  float timeRangeEnd = 22;

 private:
  bool internetRequired = false;
};

class FennickDebugger : public ModuleDebugger<FennickDebugger, Fennick, FennickConfig> {
 protected:
  void InitializeOptionalParameters() override;
};

// Local notifications. It asks for the permission once; a refusal in the prompt does not fail it, but one that it
// finds at its start does. Until it is ready, scheduling and cancelling are ignored without a word.
class Fennick : public Module<Fennick, FennickConfig, FennickDebugger>, public IUserResponseHandler {
 public:
  static void Inject();

  static ConcreteNotificationBuilder GetBuilder() { return ConcreteNotificationBuilder(); }
  static void ScheduleNotification(const NotificationInfo& request);
  static void CancelNotification(int id);
  static void CancelAllScheduledNotifications();
  static void CancelAllDisplayedNotifications();
  static bool ValidateNotification(int id);

  // Only a time that is past, and outside the configured hours, is invalid.
  static bool IsNotificationTimeInvalid(DateTime target);

  // Empty until the store is open.
  static std::vector<ScheduledNotification>& ScheduledNotifications() { return Instance().scheduled; }
  static void SaveNotifications();

  static NotificationDelegate& NotificationClicked() { return Instance().clicked; }
  static NotificationDelegate& NotificationReceived() { return Instance().received; }

  double UserResponseDuration() const override { return userResponseDuration; }

  // For push notifications, which this module does not do: whoever has a token puts it here before the start.
  std::string DeviceToken;

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  Task Start(ResultCallback setResult);
  Task AskForPermission();
  void OnNotificationClicked(int id, const std::string& data);
  void OnNotificationReceived(int id, const std::string& data);
  void SendClickEvent(const NotificationEventData& event) const;

  std::unique_ptr<INotificationPlatform> platform;
  StorixModule::Storix::Ptr storix;
  std::vector<ScheduledNotification> scheduled;
  NotificationDelegate clicked;
  NotificationDelegate received;
  double userResponseDuration = 0;
};

}  // namespace quorbit::OrteliaGames::FennickModule
