#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/future.h"
#include "engine/core/runtime.h"

namespace quorbit {

// The runtime's second thread. It runs jobs one at a time, in order; their results reach the main thread when a
// frame begins. On the virtual clock that frame waits for them, which keeps runs repeatable, so a job must not
// wait for the outside world.
class Worker {
 public:
  ~Worker();

  void Run(std::function<void()> job);

  // From any thread: runs `callback` on the main thread when the next frame begins.
  void PostToMain(std::function<void()> callback);

  void HandOver();

  // Finishes the jobs that were given, so that none is cut off halfway through a file.
  void Close();

 private:
  void Serve();

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  std::vector<std::function<void()>> posted;
  int unfinished = 0;
  bool closing = false;
  std::thread thread;
};

// Runs `work` on the worker: `auto bytes = co_await OnWorker(read);`. It must leave scene objects alone.
template <SafeInAwait Work>
auto OnWorker(Work&& work) {
  using Returned = decltype(work());
  using Result = std::conditional_t<std::is_void_v<Returned>, Nothing, Returned>;
  Worker& worker = The<Worker>();
  const Promise<Result> promise;
  worker.Run([&worker, promise, work]() mutable {
    try {
      Result result{};
      if constexpr (std::is_void_v<Returned>) {
        work();
      } else {
        result = work();
      }
      worker.PostToMain(
          [promise = std::move(promise), result = std::move(result)]() mutable { promise.Resolve(std::move(result)); });
    } catch (...) {
      worker.PostToMain([promise = std::move(promise), error = std::current_exception()] { promise.Reject(error); });
    }
  });
  return promise.GetFuture();
}

}  // namespace quorbit
