#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace quorbit {

// Gives instances back to the asset catalog after a delay of game time, so that the catalog can unload what they
// hold; a plain Destroy would leave them counted. The tasks belong to no scene object, so an instance that is
// destroyed while they wait is still given back.
struct AssetCatalogExtensions {
  // Waits, hides the object and calls `callback`, waits again and gives it back. Nothing at all happens to an object
  // that is gone by the end of the first wait. These two start the task only for an object that exists.
  static void DisableAndReleaseWithDelay(Handle<SceneObject> object, float disableDelay, float releaseDelay,
                                         std::function<void()> callback = {});
  static Task C_DisableAndReleaseWithDelay(Handle<SceneObject> object, float disableDelay, float releaseDelay,
                                           std::function<void()> callback = {});

  static void ReleaseWithDelay(Handle<SceneObject> object, float delay);
  static Task C_ReleaseWithDelay(Handle<SceneObject> object, float delay);
};

}  // namespace quorbit
