#pragma once

#include <functional>

#include "sdk/framework/events/game_event.h"

namespace quorbit::OrteliaGames::inline Toolery {

// An observable value. A new subscriber hears the current value at once, with `init` true, and afterwards only
// real changes. Subscribers are given as to an Event: a callback, an owner and a callback, or an owner and a method.
template <class T>
class Subject {
 public:
  using SubscriptionCallback = std::function<void(bool init, const T& value)>;

  Subject() = default;
  explicit Subject(T initialValue) : value(std::move(initialValue)) {}

  const T& Value() const { return value; }
  operator const T&() const { return value; }

  void Set(T newValue) {
    if (newValue == value) return;
    value = newValue;
    changed.Raise(false, newValue);
  }

  void SetWithoutNotify(T newValue) { value = std::move(newValue); }

  Subscription Subscribe(SubscriptionCallback callback) { return Greet(changed.Subscribe(callback), callback); }

  template <class Owner, class Callback>
  Subscription Subscribe(Owner* owner, Callback callback) {
    const Subscription subscription = changed.Subscribe(owner, callback);
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      return Greet(subscription, std::bind_front(callback, owner));
    } else {
      return Greet(subscription, callback);
    }
  }

  void Unsubscribe(auto... which) { changed.Unsubscribe(which...); }
  void UnsubscribeAll(const void* owner) { changed.UnsubscribeAll(owner); }

 private:
  Subscription Greet(Subscription subscription, const SubscriptionCallback& callback) const {
    if (callback) callback(true, value);
    return subscription;
  }

  GameEvent<bool, const T&> changed;
  T value{};
};

}  // namespace quorbit::OrteliaGames::inline Toolery
