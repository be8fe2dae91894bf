#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/anchors.h"
#include "engine/scene/component.h"

namespace quorbit {

enum class Search { ActiveOnly, IncludeInactive };

// What stays as it was when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

// A node of the scene tree: a named rectangle that carries components. The World makes and owns them.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);

  // Placement. These are plain fields: nothing is cached, so nothing needs telling when they change.
  Vec2 position{0};  // Of the pivot, from the anchors. Written as `at`.
  Vec2 size{0};      // Added to what the anchors span.
  Anchors anchor;
  Vec2 pivot{0.5f};
  float rotation = 0;
  Vec2 scale{1};

  std::string name;
  std::string tag;
  std::string layer;

  // The rectangle in the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return LocalRectIn(ParentRect()); }
  Affine ToParent() const { return ToParentIn(ParentRect()); }
  // The same, for a walk down the tree that has the parent's rectangle at hand.
  Rect LocalRectIn(const Rect& parentRect) const;
  Affine ToParentIn(const Rect& parentRect) const;
  Affine ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }
  Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }

  // The pivot in the parent's space, and in the world.
  Vec2 LocalPosition() const { return ToParent().origin; }
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetLocalPosition(Vec2 point) { position += point - LocalPosition(); }
  void SetWorldPosition(Vec2 point);

  // Hierarchy. Later siblings are drawn over earlier ones.
  SceneObject* Parent() const { return parent; }
  SceneObject& Root() { return parent ? parent->Root() : *this; }
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPlacement);
  bool IsWithin(const SceneObject& ancestor) const;  // True of the ancestor itself.
  std::string Path() const;

  // The list changes as objects come and go: take a copy before running hooks or handlers from a loop over it.
  const std::vector<SceneObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  SceneObject* FindChild(std::string_view path) const;  // "Panel/Title"
  // This object and all below it, each before its children.
  std::vector<SceneObject*> Subtree(Search search = Search::IncludeInactive);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // On an active object the component is created and enabled before this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);

  // T may be any class or interface that a component derives from.
  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // Throws where Find gives null.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) throw Error("{0} has no {1}", Path(), kTypeName<T>);
    return *found;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Find<T>();
    return found ? *found : Add<T>();
  }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // These searches begin with the object itself.
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !parent ? found : parent->FindInParents<T>();
  }

  template <class T>
  T* FindInChildren(Search search = Search::ActiveOnly) {
    const auto found = FindAllInChildren<T>(search);
    return found.empty() ? nullptr : found.front();
  }

  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const SceneObject* object : Subtree(search)) object->Collect(found);
    return found;
  }

  // Ends the object and all below it at the end of the frame. Until then it can be used, but is not updated.
  void Destroy();
  bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

  // Lets the tree that holds this object outlive its scene.
  void KeepAcrossScenes() { Root().scene.clear(); }

 private:
  friend class Scenes;
  friend class World;

  SceneObject() = default;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
  std::vector<SceneObject*>& Siblings() const;
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  static void Notify(const std::vector<Component*>& affected);

  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::string scene;  // Of a root. Empty when it belongs to none.
  bool active = true;
  bool activeInHierarchy = false;
  bool dormant = true;  // Still being built, or being taken down: no hook may start.
  bool doomed = false;
};

}  // namespace quorbit
