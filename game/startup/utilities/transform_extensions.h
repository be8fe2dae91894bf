#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace quorbit {

// Searches below an object by tag, inactive objects included.
struct TransformExtensions {
  // Each child before its own children, in the order of the tree; the parent itself is not tested.
  static std::vector<SceneObject*> FindObjectsWithTag(const SceneObject& parent, std::string_view tag);
  // The first of those, or null.
  static SceneObject* FindObjectWithTag(const SceneObject& parent, std::string_view tag);
};

}  // namespace quorbit
