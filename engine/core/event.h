#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/handle.h"

namespace quorbit {

// Names one subscription, for leaving it later. The default one names none.
enum class Subscription : std::uint64_t {};

// The subscriber list that all events share. A change replaces the list, so a raise walks the one it began with.
class EventBase {
 public:
  EventBase() = default;
  // Subscriptions belong to the event they were made on: a copy starts with none, and assigning keeps one's own.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }

  void Unsubscribe(Subscription subscription);
  void UnsubscribeAll(const void* owner);
  void Clear();
  bool HasSubscribers() const;

  // For an event that takes another's place: subscriptions made on that one will name nothing here.
  void ContinueAfter(const EventBase& earlier) { subscriptions = earlier.subscriptions; }

 protected:
  using MethodKey = std::array<char, 2 * sizeof(void*)>;

  struct Subscriber {
    std::shared_ptr<const void> callback;
    const void* owner = nullptr;
    ObjectId life;
    MethodKey method{};
    Subscription subscription{};

    bool IsGone() const { return life.IsSet() && !FindObject(life); }
  };
  using Snapshot = std::shared_ptr<const std::vector<Subscriber>>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof method <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  template <class Owner>
  static ObjectId LifeOf(const Owner* owner) {
    if constexpr (std::is_base_of_v<Object, Owner>) return owner->Id();
    return {};
  }

  Subscription Add(Subscriber subscriber);
  void RemoveLast(const void* owner, const MethodKey& method);
  bool Contains(const void* owner, const MethodKey& method) const;
  void DropGone();
  Snapshot Subscribers() const;

 private:
  void RemoveIf(const std::function<bool(const Subscriber&)>& matches);

  mutable std::mutex mutex;
  Snapshot subscribers;
  std::uint64_t subscriptions = 0;
};

// A multicast event. Subscribers are called in the order they came, as they stood when the raise began; one whose
// owner is an Object is dropped when that object is destroyed. Any thread may subscribe and unsubscribe.
template <class... Args>
class Event : public EventBase {
 public:
  using Callback = std::function<void(Args...)>;
  using EventBase::Unsubscribe;

  Subscription Subscribe(Callback callback) { return Add({Share(std::move(callback))}); }

  template <class Owner>
  Subscription Subscribe(const Owner* owner, Callback callback) {
    return Add({Share(std::move(callback)), owner, LifeOf(owner)});
  }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method) {
    return Add(
        {Share([owner, method](Args... args) { (owner->*method)(args...); }), owner, LifeOf(owner), KeyOf(method)});
  }

  // Of a method that was subscribed twice, the later copy leaves.
  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    RemoveLast(owner, KeyOf(method));
  }

  template <class Owner, class Method>
  bool IsSubscribed(Owner* owner, Method method) const {
    return Contains(owner, KeyOf(method));
  }

  // A subscriber that throws is reported, and the others are still called.
  void Raise(Args... args) {
    ForEach([&](const Callback& callback) { Guard("an event handler", [&] { callback(args...); }); });
  }

  // A subscriber that throws ends the raise, and the caller gets the exception.
  void RaiseUnguarded(Args... args) {
    ForEach([&](const Callback& callback) { callback(args...); });
  }

 private:
  static std::shared_ptr<const void> Share(Callback callback) {
    return callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
  }

  // Touches the event only before the first call, since a subscriber may destroy it.
  template <class Visit>
  void ForEach(Visit visit) {
    DropGone();
    const Snapshot snapshot = Subscribers();
    if (!snapshot) return;
    for (const Subscriber& subscriber : *snapshot) {
      if (subscriber.callback && !subscriber.IsGone()) visit(*static_cast<const Callback*>(subscriber.callback.get()));
    }
  }
};

}  // namespace quorbit
