#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// A lens over several places, each with a hidden picture: the place the lens enters becomes the active one and its
// picture shows (its first transition), and leaving it hides the picture again (its second). Something that is none
// of the places leaves the last one active, and shows its picture again. A place without a picture, or a picture
// without the transition, plays nothing.
class RegionLens : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<RegionLens>& type);

  int ActiveColliderIndex() const { return activeColliderIndex; }

 protected:
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;

  // After the picture of the active place has shown, or hidden.
  virtual void OnRegionEntered() {}
  virtual void OnRegionLeft() {}

  std::vector<Handle<SceneObject>> hiddenImages;
  std::vector<Handle<SceneObject>> colliders;  // Parallel to hiddenImages.
  int activeColliderIndex = 0;

 private:
  void PlayHiddenImage(int transition) const;
};

}  // namespace quorbit
