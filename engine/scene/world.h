#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace quorbit {

// Owns every scene object, runs the components' frame hooks, and carries out destruction at the end of the frame.
class World {
 public:
  World();
  ~World();

  // Without a parent, the object is a root of the active scene.
  SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  // Makes an object on which no hook runs until `fill` has returned. If `fill` throws, the object is discarded.
  SceneObject& Build(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& fill);

  // Copies a tree with its described fields. Handles that lead into the tree lead into the copy.
  SceneObject& Clone(SceneObject& original, SceneObject* parent = nullptr);

  const std::vector<SceneObject*>& Roots() const { return roots; }
  std::vector<SceneObject*> Objects(Search search = Search::ActiveOnly) const;

  // These look among the active objects.
  SceneObject* FindByName(std::string_view name) const;
  SceneObject* FindByTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllByTag(std::string_view tag) const;

  template <class T>
  T* Find(Search search = Search::ActiveOnly) const {
    for (const SceneObject* object : Objects(search)) {
      if (T* found = object->Find<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    for (const SceneObject* object : Objects(search)) object->Collect(found);
    return found;
  }

  // Frees an object at once and runs no hook. Only for one that has never been active.
  void Discard(SceneObject& object);

  const std::string& ActiveScene() const { return activeScene; }

 private:
  friend class Application;
  friend class Component;
  friend class SceneObject;
  friend class Scenes;

  void RunFrameHook(void (Component::*hook)());
  void DestroyDoomed();
  void TakeDown(SceneObject& object);
  void TakeDown(Component& component);
  void DiscardAll();

  std::vector<SceneObject*> roots;
  std::vector<Handle<Component>> updated;  // In the order they were enabled.
  std::vector<Handle<SceneObject>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  std::size_t discarded = 0;  // Objects deleted, ever.
  static constexpr std::size_t kManyObjects = 200;
  std::string activeScene;
};

}  // namespace quorbit
