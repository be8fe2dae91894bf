/*
 * Passes tasks to the main thread through a queue guarded by a mutex. A push posts a drain unless
 * one is already due, and the drain starts tasks on the dispatcher until the queue is empty.
 */
#include "sdk/framework/managers/main_thread_dispatcher.h"

#include <deque>
#include <mutex>

#include "engine/core/worker.h"

namespace quorbit::OrteliaGames::inline Toolery {
namespace {

class ExecutionQueue {
 public:
  void Push(Task task) {
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
    if (!std::exchange(drainAskedFor, true)) The<Worker>().PostToMain([this] { Drain(); });
  }

 private:
  void Drain() {
    const Handle<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Instance();
    // The lock is held only inside Pop, so a task that enqueues more as it starts does not
    // deadlock.
    while (std::optional<Task> task = Pop()) {
      if (dispatcher) dispatcher->StartTask(std::move(*task));
    }
  }

  std::optional<Task> Pop() {
    const std::lock_guard lock(mutex);
    // Cleared under the same lock that finds the queue empty, so a later push posts a new drain.
    // Three pushes ahead of a drain post it once, and its fourth Pop clears the flag.
    drainAskedFor = !tasks.empty();
    if (tasks.empty()) return std::nullopt;
    Task task = std::move(tasks.front());
    tasks.pop_front();
    return task;
  }

  std::mutex mutex;
  std::deque<Task> tasks;
  bool drainAskedFor = false;
};

}  // namespace

void MainThreadDispatcher::Enqueue(Task task) { The<ExecutionQueue>().Push(std::move(task)); }

Future<> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  const Promise<> promise;
  Enqueue([promise, action = std::move(action)] {
    try {
      action();
      promise.Resolve();
    } catch (...) {
      promise.Reject(std::current_exception());
    }
  });
  return promise.GetFuture();
}

Task MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
  action();
  co_await NextFrame();
}

}  // namespace quorbit::OrteliaGames::inline Toolery
