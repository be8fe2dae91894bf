#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"

namespace quorbit {

struct RuntimeOptions {
  std::filesystem::path dataFolder;  // Tools that store nothing leave it empty.
  std::filesystem::path assetFolder;
  std::string version;
  std::optional<VirtualTime> virtualTime;
  std::optional<std::uint64_t> seed;
  Severity logLevel = Severity::Warning;
};

// The parts of a frame, in order. The two fixed ones run once for each fixed step that is due, and tasks are
// stepped after Physics, after Update and after Layout (see Moment).
enum class Phase { Input, FixedUpdate, Physics, Update, Animation, LateUpdate, Layout, CleanUp, Store };

// Owns all state of one run of the game. Whatever would elsewhere be a global or a static is a part of the
// runtime, reached with The<T>(). So a restart is: destroy the runtime, and make another on the same data folder.
class Runtime {
 public:
  // Becomes this thread's runtime. Throws when the data folder cannot be used.
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  // Runs no hooks and saves nothing, like a killed process. Application::Quit is the orderly end.
  ~Runtime();

  static Runtime& Current();

  // Makes this the runtime of the calling thread, which must end before the runtime does.
  void AdoptThread();

  const RuntimeOptions& Options() const { return options; }
  ObjectTable& Objects() { return objects; }

  void Step(double realSeconds);
  Event<>& On(Phase phase) { return phases[static_cast<int>(phase)]; }

  // The runtime's T, made on first use, exactly once whichever threads ask. Parts are destroyed in the reverse
  // order of their making. An interface must have been provided.
  template <class T>
  T& Get() {
    Factory make = nullptr;
    if constexpr (std::is_default_constructible_v<T>) make = [] { return std::shared_ptr<void>(new T()); };
    return *static_cast<T*>(GetPart(&kKey<T>, kTypeName<T>, make));
  }

  // The runtime's T if it has one already.
  template <class T>
  T* Find() {
    return static_cast<T*>(FindPart(&kKey<T>));
  }

  // Makes an Implementation the runtime's Interface. Throws when it has one.
  template <class Interface, class Implementation = Interface, class... Args>
  Implementation& Provide(Args&&... args) {
    const auto part = std::make_shared<Implementation>(std::forward<Args>(args)...);
    AddPart(&kKey<Interface>, kTypeName<Interface>, std::shared_ptr<Interface>(part));
    return *part;
  }

  Event<const Fault&> faulted;
  // Raised by the destructor once the worker and the tasks have stopped, while every part still exists.
  Event<> closing;

 private:
  using Factory = std::shared_ptr<void> (*)();

  // Only its address matters.
  template <class T>
  static constexpr char kKey = 0;

  void* GetPart(const void* key, std::string_view name, Factory make);
  void* FindPart(const void* key);
  void AddPart(const void* key, std::string_view name, std::shared_ptr<void> part);
  void Close();

  const RuntimeOptions options;
  ObjectTable objects;
  std::array<Event<>, static_cast<int>(Phase::Store) + 1> phases;
  std::recursive_mutex mutex;
  std::unordered_map<const void*, void*> partsByKey;  // Null while the part is being made.
  std::vector<std::pair<const void*, std::shared_ptr<void>>> parts;
};

// The current runtime's T: The<Clock>().DeltaTime().
template <class T>
T& The() {
  return Runtime::Current().Get<T>();
}

}  // namespace quorbit
