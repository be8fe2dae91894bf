#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// Frame-stepped tasks are coroutines:
//
//   Task Blink() {
//     while (true) {
//       co_await Seconds(0.5);
//       Toggle();
//     }
//   }
//
// A task does nothing until it is started (Object::StartTask, Scheduler::Start) or awaited by another. It outlives
// the call that made it, so it takes its parameters by value, and is never a lambda with captures.
namespace quorbit {

// When in the frame a waiting task is looked at.
enum class Moment { Update, FixedStep, EndOfFrame };

namespace detail {

// One started task, together with the tasks it is awaiting.
struct Fiber;

void RunNext(Fiber& fiber, std::coroutine_handle<> coroutine);
void Park(Fiber& fiber, std::coroutine_handle<> coroutine, Moment moment, std::function<bool()> isOver);

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) const noexcept {
      RunNext(*self.promise().fiber, self.promise().caller);
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Fiber* fiber = nullptr;
  std::coroutine_handle<> caller;
  std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { result = std::move(value); }
  std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() const {}
};

}  // namespace detail

// GCC 12 destroys twice the captures of a lambda, and the members of a braced aggregate, written inside a co_await
// expression. Give those a name on the line before. Functions that are usually awaited insist on it with this.
template <class F>
concept SafeInAwait = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<F>;

// A task that ends with `co_return value`. Awaiting it runs it at once, and yields its value or its exception.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : detail::PromiseResult<T> {
    TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  TaskOf() = default;
  TaskOf(TaskOf&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  TaskOf& operator=(TaskOf other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
  }
  ~TaskOf() {
    if (coroutine) coroutine.destroy();
  }

  bool await_ready() const { return false; }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) {
    coroutine.promise().fiber = caller.promise().fiber;
    coroutine.promise().caller = caller;
    detail::RunNext(*caller.promise().fiber, coroutine);
  }

  T await_resume() {
    if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*coroutine.promise().result);
  }

 private:
  friend class Scheduler;

  explicit TaskOf(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

using Task = TaskOf<void>;

// Something to co_await. `isOver` is asked once at each `moment`, and not while the task is paused.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver, Moment moment = Moment::Update)
      : isOver(std::move(isOver)), moment(moment) {}

  // A wait that does not give up the frame when it is over already.
  static Wait UnlessOver(std::function<bool()> isOver);

  bool await_ready() const { return askAtOnce && isOver(); }
  void await_resume() const {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    detail::Park(*coroutine.promise().fiber, coroutine, moment, isOver);
  }

 private:
  std::function<bool()> isOver;
  Moment moment;
  bool askAtOnce = false;
};

// These always last until the next frame at least.
Wait NextFrame();
Wait Frames(int count);
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);

Wait NextFixedStep();
Wait EndOfFrame();

template <SafeInAwait Condition>
Wait Until(Condition&& condition) {
  return Wait::UnlessOver(condition);
}

template <SafeInAwait Condition>
Wait While(Condition&& condition) {
  return Wait::UnlessOver([condition] { return !condition(); });
}

Task CallAfter(Wait wait, std::function<void()> callback);

// On scaled time and without drift. A call that throws is reported and the next one still comes.
Task CallRepeatedly(double delay, double period, std::function<void()> callback);

// A started task. It is safe to use after the task has ended, and awaiting it waits for that end.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<detail::Fiber> fiber) : fiber(std::move(fiber)) {}

  bool IsRunning() const;

  // A task that stops itself runs on to its next co_await.
  void Stop() const;
  void Pause() const;
  void Resume() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<detail::Fiber> fiber;
};

}  // namespace quorbit
