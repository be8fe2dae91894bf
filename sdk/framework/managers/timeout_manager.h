#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/framework/events/one_time_event.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit::OrteliaGames::inline Toolery {

// Named time limits, in real seconds. One party arms a context, any number listen, and neither needs to know which
// came first. A listener is an owner and a method, or a callback, and is called once.
class TimeoutManager : public SingletonBehaviour<TimeoutManager> {
 public:
  static constexpr int DefaultTimeout = 10;
  static constexpr std::string_view InitializationContext = "InitializationContext";

  // Arming a context again adds a timer; the earlier ones keep running.
  void CreateContext(std::string_view name, float seconds);

  // A context that nobody has armed gets DefaultTimeout. One that has run out calls the listener at once.
  auto StartListeningForTimeout(std::string_view name, auto... listener) {
    if (!contexts.contains(name)) CreateContext(name, DefaultTimeout);
    return Find(name)->Subscribe(listener...);
  }

  void StopListeningForTimeout(std::string_view name, auto... listener) {
    if (TimeoutContext* context = Find(name)) context->Unsubscribe(listener...);
  }

  bool HasTimedOut(std::string_view name);
  void ResetTimeout(std::string_view name);

 private:
  using TimeoutContext = OneTimeEvent;

  TimeoutContext* Find(std::string_view name);
  static Task TimeoutRoutine(TimeoutContext& context, float seconds);

  std::map<std::string, TimeoutContext, std::less<>> contexts;
};

}  // namespace quorbit::OrteliaGames::inline Toolery
