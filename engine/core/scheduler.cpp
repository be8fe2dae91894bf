/*
 * Keeps the started tasks as fibers and resumes each one when its wait is over. A fiber remembers
 * the innermost coroutine to resume and the condition it waits for; awaiting a task sets the first
 * through RunNext, awaiting a Wait sets both through Park. Run then resumes coroutines until the
 * fiber parks or finishes. Handles hold fibers weakly, so only the scheduler's list keeps them
 * between steps.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace quorbit {
namespace detail {

struct Fiber {
  bool IsAlive() const { return !ended && (!label.owner.IsSet() || FindObject(label.owner)); }

  // The frames of a fiber that is on the stack are freed when it next gives way.
  void End() {
    ended = true;
    // A running coroutine must not be destroyed. The mark is enough here, since Run calls End
    // again once control is back.
    if (onStack) return;
    isOver = nullptr;
    root = {};
  }

  Task root;
  TaskLabel label;
  std::coroutine_handle<> next;
  std::function<bool()> isOver;  // Set while the fiber waits.
  Moment moment = Moment::Update;
  std::int64_t parkedInFrame = 0;
  bool paused = false;
  bool onStack = false;
  bool ended = false;
};

void RunNext(Fiber& fiber, std::coroutine_handle<> coroutine) { fiber.next = coroutine; }

void Park(Fiber& fiber, std::coroutine_handle<> coroutine, Moment moment, std::function<bool()> isOver) {
  fiber.next = coroutine;
  fiber.isOver = std::move(isOver);
  fiber.moment = moment;
  fiber.parkedInFrame = The<Clock>().Frame();
}

}  // namespace detail

TaskHandle Scheduler::Start(Task task, TaskLabel label) {
  if (!task.coroutine) return {};
  const auto fiber = std::make_shared<detail::Fiber>();
  task.coroutine.promise().fiber = fiber.get();
  // Taken before the move below, which leaves task.coroutine null.
  fiber->next = task.coroutine;
  fiber->root = std::move(task);
  fiber->label = std::move(label);
  fibers.push_back(fiber);
  Run(*fiber);
  return TaskHandle(fiber);
}

void Scheduler::StopTagged(std::string_view tag) {
  StopIf([&](const TaskLabel& label) { return label.tag == tag; });
}

void Scheduler::StopIf(const std::function<bool(const TaskLabel&)>& matches) {
  // By index here and in Step: whatever a task does, even while ending, may start another.
  for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
    if (matches(fibers[i]->label)) fibers[i]->End();
  }
}

void Scheduler::SetPaused(std::string_view tag, bool paused) {
  for (const auto& fiber : fibers) {
    if (fiber->label.tag == tag) fiber->paused = paused;
  }
}

bool Scheduler::IsRunning(const TaskLabel& label) const {
  return std::ranges::any_of(fibers, [&](const auto& fiber) { return fiber->label == label && fiber->IsAlive(); });
}

void Scheduler::Step(Moment moment) {
  const std::int64_t frame = The<Clock>().Frame();
  for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
    detail::Fiber& fiber = *fibers[i];
    // A task parked in frame 12 is first asked in the Update step of frame 13, even if it parked
    // before the Update step of frame 12. The other moments have no such rule: a wait for the end
    // of the frame, begun during Update, ends in the same frame.
    const bool tooSoon = moment == Moment::Update && fiber.parkedInFrame == frame;
    if (!fiber.IsAlive()) {
      fiber.End();
    } else if (fiber.moment == moment && !fiber.paused && !tooSoon) {
      Run(fiber);
    }
  }
  // Fibers leave the list only here, after the loop, so the indexes above stay valid.
  std::erase_if(fibers, [](const auto& fiber) { return fiber->ended; });
}

// Nested tasks hand control to each other through this loop, so a long chain of them never deepens the stack.
void Scheduler::Run(detail::Fiber& fiber) {
  fiber.onStack = true;
  const bool sound = Guard("a task", [&] {
    // Once the wait is over, coroutines are resumed until one parks, which sets isOver, or the
    // root finishes, which leaves next null because it has no caller.
    if (fiber.isOver && fiber.isOver()) fiber.isOver = nullptr;
    while (fiber.next && !fiber.isOver && fiber.IsAlive()) std::exchange(fiber.next, {}).resume();
    // Rethrows what escaped the root task, so that Guard sees it. An error in a nested task
    // reaches its awaiting task first, which may catch it.
    if (fiber.root.coroutine.done()) fiber.root.await_resume();
  });
  fiber.onStack = false;
  if (!sound || !fiber.next || !fiber.IsAlive()) fiber.End();
}

bool TaskHandle::IsRunning() const {
  const auto held = fiber.lock();
  return held && held->IsAlive();
}

void TaskHandle::Stop() const {
  if (const auto held = fiber.lock()) held->End();
}

void TaskHandle::Pause() const {
  if (const auto held = fiber.lock()) held->paused = true;
}

void TaskHandle::Resume() const {
  if (const auto held = fiber.lock()) held->paused = false;
}

Wait TaskHandle::operator co_await() const {
  // A paused task still counts as running, so its waiter goes on waiting. An empty handle counts
  // as ended and costs no frame.
  return Wait::UnlessOver([task = *this] { return !task.IsRunning(); });
}

}  // namespace quorbit
