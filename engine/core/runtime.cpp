/*
 * Builds, steps and tears down one run of the engine. A thread-local pointer says which runtime
 * the calling thread uses, and the free lookups start from it. Parts lie in a vector in the order
 * they were finished, with a map from type key to address beside it, and one recursive mutex
 * guards both.
 */
#include "engine/core/runtime.h"

#include "engine/core/data_folder.h"
#include "engine/core/reflection.h"
#include "engine/core/scheduler.h"
#include "engine/core/worker.h"

namespace quorbit {
namespace {

// The one mutable global of the project.
thread_local Runtime* current = nullptr;

}  // namespace

Object* FindObject(ObjectId id) { return current ? current->Objects().Find(id) : nullptr; }

Runtime::Runtime(RuntimeOptions runtimeOptions) : options(std::move(runtimeOptions)) {
  if (current) throw Error("this thread has a runtime already");
  current = this;
  try {
    // Made first, so that they outlast every other part.
    Get<EngineLog>();
    Get<Clock>();
    Get<TypeRegistry>();
    Get<Scheduler>();
    Get<Worker>();
    if (!options.dataFolder.empty()) Provide<DataFolder>(options.dataFolder);
  } catch (...) {
    Close();
    throw;
  }
}

Runtime::~Runtime() { Close(); }

void Runtime::Close() {
  Get<Worker>().Close();
  Get<Scheduler>().StopIf([](const TaskLabel&) { return true; });
  closing.Raise();
  for (Event<>& phase : phases) phase.Clear();
  faulted.Clear();
  closing.Clear();
  while (!parts.empty()) {
    // Declared before the lock, so it is destroyed after the lock is released: the part's
    // destructor runs without the mutex, its key already gone from the map.
    std::shared_ptr<void> last;
    const std::lock_guard lock(mutex);
    partsByKey.erase(parts.back().first);
    last = std::move(parts.back().second);
    parts.pop_back();
  }
  // Cleared last, so that The<T>() and FindObject still work in the destructors of parts.
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw Error("this thread has no runtime");
  return *current;
}

void Runtime::AdoptThread() { current = this; }

void Runtime::Step(double realSeconds) {
  Clock& clock = Get<Clock>();
  Scheduler& scheduler = Get<Scheduler>();

  clock.BeginFrame(realSeconds);
  Get<Worker>().HandOver();
  On(Phase::Input).Raise();
  while (clock.TakeFixedStep()) {
    On(Phase::FixedUpdate).Raise();
    On(Phase::Physics).Raise();
    scheduler.Step(Moment::FixedStep);
  }
  On(Phase::Update).Raise();
  scheduler.Step(Moment::Update);
  On(Phase::Animation).Raise();
  On(Phase::LateUpdate).Raise();
  On(Phase::Layout).Raise();
  scheduler.Step(Moment::EndOfFrame);
  On(Phase::CleanUp).Raise();
  On(Phase::Store).Raise();
}

void* Runtime::GetPart(const void* key, std::string_view name, Factory make) {
  const std::lock_guard lock(mutex);
  if (const auto found = partsByKey.find(key); found != partsByKey.end()) {
    // A null entry means that make() below is still running. The mutex is held throughout, so only
    // the same thread can get here, through parts that need each other.
    if (!found->second) throw Error("{0} is needed while it is being made", name);
    return found->second;
  }
  if (!make) throw Error("nothing provides {0}", name);

  partsByKey[key] = nullptr;
  try {
    // A part that make() asks for is stored before this one, and is therefore destroyed after it.
    parts.emplace_back(key, make());
  } catch (...) {
    partsByKey.erase(key);
    throw;
  }
  return partsByKey[key] = parts.back().second.get();
}

void* Runtime::FindPart(const void* key) {
  const std::lock_guard lock(mutex);
  const auto found = partsByKey.find(key);
  return found == partsByKey.end() ? nullptr : found->second;
}

void Runtime::AddPart(const void* key, std::string_view name, std::shared_ptr<void> part) {
  const std::lock_guard lock(mutex);
  // A part made on first use counts too, so Provide has to come before the first Get of that type.
  if (!partsByKey.emplace(key, part.get()).second) throw Error("{0} is provided twice", name);
  parts.emplace_back(key, std::move(part));
}

}  // namespace quorbit
