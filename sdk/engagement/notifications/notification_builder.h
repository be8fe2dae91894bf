/*
 * Collects the fields of a notification request through chained calls and hands the finished
 * request over for scheduling. The setters are shared by a base template that knows the concrete
 * builder's type, so a chain keeps that type until a delivery time is given and a different
 * builder takes over with a copy of the request.
 */
#pragma once

#include <string>

#include "sdk/engagement/notifications/notification_info.h"

// Fennick::GetBuilder().WithId(50).WithTitle("Free spin").WithDeliveryDelay(wait).Override().Build();
// Giving a delivery time yields a builder that cannot be given another.
namespace quorbit::OrteliaGames::FennickModule {

namespace detail {
// Declared on its own because fennick.h includes this header, which therefore cannot include it in
// turn.
void Schedule(const NotificationInfo& request);
}

// `Self` must be the class that derives from this one, as Set casts to it. Returning the base
// instead would lose WithDeliveryDate after the first setter.
template <class Self>
class NotificationBuilder {
 public:
  explicit NotificationBuilder(NotificationInfo request = {}) : request(std::move(request)) {}

  // Leaves the request as it is, so a second call schedules the same one again.
  void Build() const { detail::Schedule(request); }

  Self& Override() { return Set(&NotificationInfo::OverrideIfExists, true); }
  Self& ShowInForeground() { return Set(&NotificationInfo::ShowInForeground, true); }
  Self& WithId(int id) { return Set(&NotificationInfo::Id, id); }
  Self& WithTitle(std::string title) { return Set(&NotificationInfo::Title, std::move(title)); }
  Self& WithSubTitle(std::string subTitle) { return Set(&NotificationInfo::SubTitle, std::move(subTitle)); }
  Self& WithBody(std::string body) { return Set(&NotificationInfo::Body, std::move(body)); }
  Self& WithSmallIcon(std::string name) { return Set(&NotificationInfo::SmallIcon, std::move(name)); }
  Self& WithLargeIcon(std::string name) { return Set(&NotificationInfo::LargeIcon, std::move(name)); }
  Self& WithExtraData(std::string data) { return Set(&NotificationInfo::ExtraData, std::move(data)); }
  Self& Repeat(TimeSpan interval) { return Set(&NotificationInfo::RepeatInterval, interval); }

 protected:
  // The value has a type of its own so that a plain DateTime or TimeSpan can be assigned to an
  // optional field.
  template <class Field, class T>
  Self& Set(Field NotificationInfo::*field, T value) {
    request.*field = std::move(value);
    return static_cast<Self&>(*this);
  }

  NotificationInfo request;
};

class DelayedNotificationBuilder : public NotificationBuilder<DelayedNotificationBuilder> {
 public:
  using NotificationBuilder::NotificationBuilder;
};

class SpecificDateNotificationBuilder : public NotificationBuilder<SpecificDateNotificationBuilder> {
 public:
  using NotificationBuilder::NotificationBuilder;
};

class ConcreteNotificationBuilder : public NotificationBuilder<ConcreteNotificationBuilder> {
 public:
  SpecificDateNotificationBuilder WithDeliveryDate(DateTime date) {
    // The date is stored in this builder too, and the new one starts from a copy. If this builder
    // is then given a delay as well, that request holds both, and GetDeliveryDate goes by the
    // delay.
    return SpecificDateNotificationBuilder(Set(&NotificationInfo::DeliveryDate, date).request);
  }

  DelayedNotificationBuilder WithDeliveryDelay(TimeSpan delay) {
    return DelayedNotificationBuilder(Set(&NotificationInfo::DeliveryDelay, delay).request);
  }
};

}  // namespace quorbit::OrteliaGames::FennickModule
