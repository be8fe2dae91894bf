#pragma once

#include <memory>

#include "sdk/framework/events/game_event.h"

namespace quorbit::OrteliaGames::inline Toolery {

// A signal that calls each subscriber once. After it has been raised, and until it is reset, it calls a new
// subscriber at once. A method that is already waiting is not added again.
class OneTimeEvent {
 public:
  Subscription Subscribe(const Event<>::Callback& callback) {
    if (!set) return waiting->Subscribe(callback);
    if (callback) callback();
    return {};
  }

  template <class Owner, class Method>
  void Subscribe(Owner* owner, Method method) {
    if (set) {
      (owner->*method)();
    } else if (!waiting->IsSubscribed(owner, method)) {
      waiting->Subscribe(owner, method);
    }
  }

  void Unsubscribe(auto... which) { waiting->Unsubscribe(which...); }

  void Raise() { Release()->RaiseUnguarded(); }
  // A subscriber that throws is reported, and the others are still called.
  void RaiseGuarded() { Release()->Raise(); }

  void Reset() { set = false; }
  bool IsSet() const { return set; }

 private:
  // The list leaves before it is called, so whoever resets and subscribes during the raise waits for the next one.
  std::unique_ptr<Event<>> Release() {
    set = true;
    auto released = std::exchange(waiting, std::make_unique<Event<>>());
    waiting->ContinueAfter(*released);
    return released;
  }

  std::unique_ptr<Event<>> waiting = std::make_unique<Event<>>();
  bool set = false;
};

}  // namespace quorbit::OrteliaGames::inline Toolery
