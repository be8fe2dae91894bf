#pragma once

#include <functional>

#include "engine/core/future.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit::OrteliaGames::inline Toolery {

// Takes work from any thread of the runtime, the main one too, and runs it in order when the next frame begins.
// Work that is enqueued by work runs in the same frame.
class MainThreadDispatcher : public SingletonBehaviour<MainThreadDispatcher> {
 public:
  static void Enqueue(Task task);
  static void Enqueue(std::function<void()> action) { Enqueue(ActionWrapper(std::move(action))); }

  // The future fails with what the action throws. Like any future, it is for the main thread to look at.
  static Future<> EnqueueAsync(std::function<void()> action);

  static Task ActionWrapper(std::function<void()> action);
};

}  // namespace quorbit::OrteliaGames::inline Toolery
