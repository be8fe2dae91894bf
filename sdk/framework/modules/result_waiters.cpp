/*
 * Keeps callbacks until the result they want is there. Add runs a callback at once if it is due
 * and stores it otherwise; RunWaiters, called after the result is set, runs the stored ones that
 * have become due.
 */
#include "sdk/framework/modules/result_waiters.h"

#include <algorithm>

namespace quorbit::OrteliaGames::inline Toolery {

void ResultWaiters::WhenReady(ResultCallback callback) {
  if (callback) Add({std::nullopt, std::move(callback)});
}

void ResultWaiters::WhenInitialized(std::function<void()> callback) {
  if (callback) Add({InitializationResult::Initialized, [callback](auto) { callback(); }});
}

void ResultWaiters::WhenFailedToInitialize(std::function<void()> callback) {
  if (callback) Add({InitializationResult::FailedToInitialize, [callback](auto) { callback(); }});
}

// Looks afresh after each callback, since a callback may change the result.
void ResultWaiters::RunWaiters() {
  const auto next = [&] { return std::ranges::find_if(waiters, [&](const Waiter& waiter) { return IsDue(waiter); }); };
  for (auto due = next(); due != waiters.end(); due = next()) {
    const Waiter waiter = std::move(*due);
    // Removed before it runs: the callback may add waiters, which can move the list, or set a
    // result, which enters RunWaiters again and would find it a second time.
    waiters.erase(due);
    Run(waiter);
  }
}

bool ResultWaiters::IsDue(const Waiter& waiter) const {
  const auto result = FinalResult();
  // An empty wanted accepts either result. One that wants Initialized is not due on
  // FailedToInitialize and stays in the list.
  return result && (!waiter.wanted || waiter.wanted == result);
}

void ResultWaiters::Add(Waiter waiter) {
  if (IsDue(waiter)) {
    Run(waiter);
  } else {
    waiters.push_back(std::move(waiter));
  }
}

void ResultWaiters::Run(const Waiter& waiter) const {
  // Reading the result without a check relies on IsDue having just answered true.
  Guard("a start-up callback", [&] { waiter.callback(*FinalResult()); });
}

}  // namespace quorbit::OrteliaGames::inline Toolery
