/*
 * Collects the rows of a debug page afresh on each request, and marks the page initialized after a
 * delay on the main thread.
 */
#include "sdk/framework/modules/module_debugger.h"

#include "sdk/framework/managers/main_thread_dispatcher.h"

namespace quorbit::OrteliaGames::inline Toolery {
namespace {

constexpr double kStartDelay = 5;

}  // namespace

void DebugPage::Initialize() {
  if (!initialized) MainThreadDispatcher::Enqueue(CallAfter(RealSeconds(kStartDelay), [this] { initialized = true; }));
}

std::vector<DebugRow> DebugPage::Rows() {
  InitializeRequiredParameters();
  if (expanded) InitializeOptionalParameters();
  // Hands the rows over and leaves the list empty, so the next call does not repeat them.
  return std::exchange(rows, {});
}

void DebugPage::AddRequiredButton(std::string name, std::function<void()> callback, int sortPriority) {
  // The two empty braces are the getter and the setter: a button has only a callback.
  rows.push_back({std::move(name), true, sortPriority, {}, {}, std::move(callback)});
}

void DebugPage::AddOptionalButton(std::string name, std::function<void()> callback, int sortPriority) {
  rows.push_back({std::move(name), false, sortPriority, {}, {}, std::move(callback)});
}

}  // namespace quorbit::OrteliaGames::inline Toolery
