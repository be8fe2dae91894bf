#pragma once

#include <optional>
#include <string>

#include "engine/core/reflection.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::FennickModule {

// A request for one local notification.
struct NotificationInfo {
  // Local. The delay wins over the date; with neither it is the earliest date there is.
  DateTime GetDeliveryDate() const {
    return DeliveryDelay ? The<Clock>().Now() + *DeliveryDelay : DeliveryDate.value_or(DateTime());
  }

  int Id = 0;
  std::string Title;
  std::string SubTitle;
  std::string Body;
  std::string SmallIcon;
  std::string LargeIcon;
  std::string
      ExtraData;  // Handed back on a tap. As NotificationEventData in JSON, it makes the tap an analytics event.
  bool ShowInForeground = false;
  bool OverrideIfExists = false;
  std::optional<DateTime> DeliveryDate;
  std::optional<TimeSpan> DeliveryDelay;
  std::optional<TimeSpan> RepeatInterval;
};

// The stored record of a request that was accepted. Only cancelling removes it.
struct ScheduledNotification {
  static void Describe(Type<ScheduledNotification>& type) {
    type.Field("Id", &ScheduledNotification::Id)
        .Field("Repeating", &ScheduledNotification::Repeating)
        .Field("DeliveryDate", &ScheduledNotification::DeliveryDate);
  }

  int Id = 0;
  bool Repeating = false;
  DateTime DeliveryDate;
};

struct NotificationEventData {
  static void Describe(Type<NotificationEventData>& type) {
    type.Field("Name", &NotificationEventData::Name).Field("Parameters", &NotificationEventData::Parameters);
  }

  std::string Name;
  Node Parameters;
};

}  // namespace quorbit::OrteliaGames::FennickModule
