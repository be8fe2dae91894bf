#pragma once

#include <string>

#include "engine/scene/world.h"

// The three singleton bases of the game's components. Each keeps its record in the runtime, one for each T, so a
// restarted runtime starts with none. Main thread only.
namespace quorbit {

// A component of which one is wanted: found among the active objects at the first lookup, or else made on an object
// named after T that outlives scenes. A second T that arrives later, say with another scene, destroys its own object.
// Once a lookup or a creation has set IsCreated, lookups answer the record without searching again; destroying the
// instance clears both.
template <class T>
class SceneSingleton : public Component {
 public:
  static Handle<T> Instance() {
    Record& record = The<Record>();
    if (!record.isCreated && !record.instance) {
      record.instance = The<World>().Find<T>();
      if (!record.instance) {
        SceneObject& object = The<World>().Create(std::string(kTypeName<T>));
        object.KeepAcrossScenes();
        object.Add<T>();  // Its creation records it.
      }
      record.isCreated = true;
    }
    return record.instance;
  }

  // Asks whether the manager exists without making it.
  static bool IsCreated() { return The<Record>().isCreated; }
  static void SetIsCreated(bool value) { The<Record>().isCreated = value; }

 protected:
  // A class that overrides these calls them first. A duplicate's creation destroys it: see IsTheInstance.
  void OnCreate() override {
    Record& record = The<Record>();
    if (record.isCreated && record.instance && record.instance.Get() != this) {
      Owner().Destroy();
      return;
    }
    record.instance = static_cast<T*>(this);
    if (!Owner().Parent()) Owner().KeepAcrossScenes();
    record.isCreated = true;
  }

  void OnDestroy() override {
    Record& record = The<Record>();
    if (record.instance.Get() != this) return;
    record.instance = nullptr;
    record.isCreated = false;
  }

  // False for a duplicate that its creation has doomed.
  bool IsTheInstance() const { return The<Record>().instance.Get() == this; }

 private:
  struct Record {
    Handle<T> instance;
    bool isCreated = false;
  };
};

// Like SceneSingleton, but it searches again at every lookup while no live instance is recorded, and names the
// object it makes with T's full name.
template <class T>
class Singleton : public Component {
 public:
  static Handle<T> Instance() {
    Record& record = The<Record>();
    if (!record.instance) {
      record.instance = The<World>().Find<T>();
      if (!record.instance) {
        SceneObject& object = The<World>().Create(std::string(kFullTypeName<T>));
        object.KeepAcrossScenes();
        object.Add<T>();
      }
    }
    return record.instance;
  }

  static bool IsActive() { return static_cast<bool>(The<Record>().instance); }

 protected:
  void OnCreate() override {
    Record& record = The<Record>();
    if (!record.instance) {
      record.instance = static_cast<T*>(this);
      Owner().KeepAcrossScenes();
    } else if (record.instance.Get() != this) {
      Owner().Destroy();
    }
  }

  bool IsTheInstance() const { return The<Record>().instance.Get() == this; }

 private:
  struct Record {
    Handle<T> instance;
  };
};

// The first T among the active objects, which may be none: it never makes one, and ends with its scene.
template <class T>
class SimpleSingleton : public Component {
 public:
  static Handle<T> Instance() {
    Record& record = The<Record>();
    if (!record.instance) record.instance = The<World>().Find<T>();
    return record.instance;
  }

 protected:
  void OnCreate() override {
    Record& record = The<Record>();
    if (!record.instance) {
      record.instance = static_cast<T*>(this);
    } else if (record.instance.Get() != this) {
      Owner().Destroy();
    }
  }

  bool IsTheInstance() const { return The<Record>().instance.Get() == this; }

 private:
  struct Record {
    Handle<T> instance;
  };
};

}  // namespace quorbit
