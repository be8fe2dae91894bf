#pragma once

#include <optional>

#include "engine/scene/world.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline Toolery {

// A plain object of which the runtime has one.
template <class T>
class Singleton {
 public:
  static T& Instance() { return The<T>(); }
};

// A component of which there is one: found in the scene at the first access, or else made on an object that
// outlives scenes. What the first access gave stays the instance, even once it is gone. Main thread only.
template <class T>
class SingletonBehaviour : public Component {
 public:
  static Handle<T> Instance() {
    Record& record = The<Record>();
    if (!record.instance) record.instance = FindOrCreate();
    return *record.instance;
  }

 protected:
  // A class that overrides these calls them.
  void OnApplicationQuit() override { The<Record>().shuttingDown = true; }
  void OnDestroy() override { The<Record>().shuttingDown = true; }

 private:
  struct Record {
    std::optional<Handle<T>> instance;
    bool shuttingDown = false;
  };

  static Handle<T> FindOrCreate() {
    if (The<Record>().shuttingDown) {
      LogWarning("{0} has already destroyed, returning null.", kTypeName<T>);
      return {};
    }
    if (T* found = The<World>().Find<T>()) return found;
    SceneObject& object = The<World>().Create(Format("[{0}]", kTypeName<T>));
    object.KeepAcrossScenes();
    return object.Add<T>();
  }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
