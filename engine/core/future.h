#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/task.h"

namespace quorbit {

using Nothing = std::monostate;

template <class T>
class Promise;

// A result, or a failure, that comes in a later frame. Await it, or give it a callback. Main thread only.
template <class T = Nothing>
class Future {
 public:
  using Callback = std::function<void(const Future&)>;

  bool IsDone() const { return Succeeded() || Failed(); }
  bool Succeeded() const { return state->value.has_value(); }
  bool Failed() const { return state->error != nullptr; }
  std::string ErrorText() const { return Failed() ? MessageOf(state->error) : std::string(); }

  // Throws the failure, if that is what came.
  const T& Get() const {
    if (Failed()) std::rethrow_exception(state->error);
    if (!Succeeded()) throw Error("the result has not come yet");
    return *state->value;
  }

  // Runs at once if the future is done.
  void Then(Callback callback) const {
    if (IsDone()) {
      Guard("a completion callback", [&] { callback(*this); });
    } else {
      state->callbacks.push_back(std::move(callback));
    }
  }

  // Waits without throwing, where `co_await future` yields what Get does.
  Wait Done() const {
    return Wait::UnlessOver([future = *this] { return future.IsDone(); });
  }

  bool await_ready() const { return IsDone(); }
  T await_resume() const { return Get(); }

  template <class TaskPromise>
  void await_suspend(std::coroutine_handle<TaskPromise> coroutine) const {
    Done().await_suspend(coroutine);
  }

 private:
  friend class Promise<T>;

  struct State {
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<Callback> callbacks;
  };

  Future() : state(std::make_shared<State>()) {}

  std::shared_ptr<State> state;
};

// The giving end of a Future. The first outcome counts.
template <class T = Nothing>
class Promise {
 public:
  Future<T> GetFuture() const { return future; }

  void Resolve(T value = {}) const {
    if (future.IsDone()) return;
    future.state->value = std::move(value);
    Announce();
  }

  void Reject(std::exception_ptr error) const {
    if (future.IsDone()) return;
    future.state->error = std::move(error);
    Announce();
  }

  void Reject(const Error& error) const { Reject(std::make_exception_ptr(error)); }

 private:
  void Announce() const {
    // A callback may destroy this promise.
    const Future<T> done = future;
    for (auto& callback : std::exchange(done.state->callbacks, {})) done.Then(std::move(callback));
  }

  Future<T> future;
};

}  // namespace quorbit
