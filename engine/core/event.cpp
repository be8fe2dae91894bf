/*
 * Keeps subscribers in an immutable list that is copied, changed and swapped under the mutex.
 * Readers take a shared pointer under the lock and walk the list without it, so a change made
 * meanwhile cannot invalidate their iterators. Removals all end in RemoveIf.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace quorbit {

void EventBase::Unsubscribe(Subscription subscription) {
  RemoveIf([&](const Subscriber& subscriber) { return subscriber.subscription == subscription; });
}

void EventBase::UnsubscribeAll(const void* owner) {
  RemoveIf([&](const Subscriber& subscriber) { return subscriber.owner == owner; });
}

void EventBase::Clear() {
  RemoveIf([](const Subscriber&) { return true; });
}

bool EventBase::HasSubscribers() const {
  const Snapshot snapshot = Subscribers();
  // Subscribers whose owner object is gone do not count, even while they are still in the list.
  return snapshot && !std::ranges::all_of(*snapshot, &Subscriber::IsGone);
}

Subscription EventBase::Add(Subscriber subscriber) {
  const std::lock_guard lock(mutex);
  auto longer = subscribers ? *subscribers : std::vector<Subscriber>();
  // Counting up before use makes 1 the first number, which leaves 0 for the default that names
  // none.
  subscriber.subscription = Subscription{++subscriptions};
  longer.push_back(std::move(subscriber));
  subscribers = std::make_shared<const std::vector<Subscriber>>(std::move(longer));
  return Subscription{subscriptions};
}

// The lock is released between search and removal. Removing by number means that a change in
// between cannot make it hit another subscriber.
void EventBase::RemoveLast(const void* owner, const MethodKey& method) {
  const Snapshot snapshot = Subscribers();
  if (!snapshot) return;
  const auto last = std::find_if(snapshot->rbegin(), snapshot->rend(), [&](const Subscriber& subscriber) {
    return subscriber.owner == owner && subscriber.method == method;
  });
  if (last != snapshot->rend()) Unsubscribe(last->subscription);
}

bool EventBase::Contains(const void* owner, const MethodKey& method) const {
  const Snapshot snapshot = Subscribers();
  return snapshot && std::ranges::any_of(*snapshot, [&](const Subscriber& subscriber) {
           return subscriber.owner == owner && subscriber.method == method && !subscriber.IsGone();
         });
}

void EventBase::DropGone() {
  const Snapshot snapshot = Subscribers();
  // Looks first, so that a raise copies the list only when something has to go.
  if (snapshot && std::ranges::any_of(*snapshot, &Subscriber::IsGone)) RemoveIf(&Subscriber::IsGone);
}

EventBase::Snapshot EventBase::Subscribers() const {
  const std::lock_guard lock(mutex);
  return subscribers;
}

// The predicate runs with the mutex held, so it must not call back into this event: the mutex is
// not recursive.
void EventBase::RemoveIf(const std::function<bool(const Subscriber&)>& matches) {
  // Declared before the lock: what the removed callbacks captured must be destroyed outside it.
  Snapshot old;
  const std::lock_guard lock(mutex);
  if (!subscribers) return;
  auto shorter = *subscribers;
  std::erase_if(shorter, matches);
  old = std::exchange(subscribers, std::make_shared<const std::vector<Subscriber>>(std::move(shorter)));
}

}  // namespace quorbit
