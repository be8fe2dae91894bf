#pragma once

#include <cstdint>

#include "engine/core/content_ref.h"
#include "engine/core/signal.h"

namespace quorbit {

class SceneObject;

// A field attribute. The field may be written straight on an object, which then gets the component:
// `{art: sun}` stands for `{Image: {art: sun}}`.
struct Shorthand {};

// What drawing makes of a component. The draw order reads it rather than asking every component of every object,
// every frame, for its class.
enum class DrawRole : std::uint8_t { None, Graphic, Camera, Canvas, Group, RectMask, Mask, SortingGroup };

// A piece of behaviour on a scene object. Its fields are filled before any hook runs; a hook that throws is reported
// and the frame goes on. Constructors and destructors leave the scene alone.
class Component : public Object {
 public:
  using ImpliedBase = Component;
  static void Describe(Type<Component>& type);

  SceneObject& Owner() const { return *owner; }
  DrawRole Role() const { return role; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on an object that is active along with all its ancestors.
  bool IsLive() const { return live; }

  // Removes the component at the end of the frame.
  void Destroy();
  // Live, and not about to be destroyed.
  bool IsInUse() const;

  // A task that also ends when the object is deactivated.
  TaskHandle StartTaskWhileActive(Task task);

 protected:
  Component() = default;
  explicit Component(DrawRole role) : role(role) {}

  // Once, as soon as the object is active, even if the component is disabled. Components that appear together are
  // all created before any of them is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}

  // These reach every component that has been created, enabled or not.
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Application;
  friend class SceneObject;
  friend class World;

  void CreateIfDue();
  void UpdateLiveness();
  void StopIfInactive();
  void RunHook(void (Component::*hook)());

  SceneObject* owner = nullptr;
  const DrawRole role = DrawRole::None;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool listed = false;  // In the world's list of components to update.
  bool hasActiveTasks = false;
  bool doomed = false;
};

}  // namespace quorbit
