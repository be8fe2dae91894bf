/*
 * Runs queued jobs on a thread started by the first Run, and hands their callbacks to whoever
 * calls HandOver. One mutex guards both queues, the count of unfinished jobs and the closing flag.
 */
#include "engine/core/worker.h"

#include "engine/core/clock.h"

namespace quorbit {

Worker::~Worker() { Close(); }

void Worker::Run(std::function<void()> job) {
  const std::lock_guard lock(mutex);
  if (closing) return;
  if (!thread.joinable()) {
    thread = std::thread([this, &runtime = Runtime::Current()] {
      runtime.AdoptThread();
      Serve();
    });
  }
  jobs.push_back(std::move(job));
  ++unfinished;
  changed.notify_all();
}

void Worker::PostToMain(std::function<void()> callback) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(callback));
}

void Worker::HandOver() {
  const bool waitForJobs = The<Clock>().IsVirtual();
  std::unique_lock lock(mutex);
  if (waitForJobs) changed.wait(lock, [&] { return unfinished == 0; });
  // Taken out under the lock but run without it, so a callback may call Run or PostToMain without
  // deadlock. What it posts waits for the next HandOver.
  const auto callbacks = std::exchange(posted, {});
  lock.unlock();
  for (const auto& callback : callbacks) Guard("a worker's result", callback);
}

void Worker::Close() {
  {
    const std::lock_guard lock(mutex);
    closing = true;
    changed.notify_all();
  }
  if (thread.joinable()) thread.join();
  posted.clear();
}

void Worker::Serve() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [&] { return closing || !jobs.empty(); });
    if (jobs.empty()) return;
    auto job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    try {
      std::exchange(job, nullptr)();
    } catch (...) {
      PostToMain([error = std::current_exception()] { ReportFault("a worker job", error); });
    }
    lock.lock();
    // Counted down only after the job has run and posted its result, so a waiting HandOver cannot
    // miss that result.
    --unfinished;
    changed.notify_all();
  }
}

}  // namespace quorbit
