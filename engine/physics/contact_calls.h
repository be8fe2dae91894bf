#pragma once

#include "engine/core/ordered_map.h"
#include "engine/physics/colliders.h"

namespace quorbit {

// Calls for when this object meets or leaves certain others: `onLeave: {Sun: Thaw.Play}`. It gives every object
// concerned a collider if it has none, and its own a body.
class ContactCalls : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<ContactCalls>& type);

 private:
  using CallsByObject = OrderedMap<Handle<SceneObject>, Signal<>>;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override { Run(onMeet, other); }
  void OnTriggerExit(Collider& other) override { Run(onLeave, other); }
  static void Run(CallsByObject& calls, Collider& other);

  CallsByObject onMeet;
  CallsByObject onLeave;
};

}  // namespace quorbit
