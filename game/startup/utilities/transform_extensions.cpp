/*
 * Gathers tagged descendants by a depth-first walk that appends to one shared list, from which the
 * single search takes the front.
 */
#include "game/startup/utilities/transform_extensions.h"

namespace quorbit {
namespace {

void Collect(const SceneObject& parent, std::string_view tag, std::vector<SceneObject*>& found) {
  for (SceneObject* child : parent.Children()) {
    // Testing the child before descending puts it ahead of its descendants. The descent happens
    // for matches too, so tagged objects nested in one another are all found.
    if (child->tag == tag) found.push_back(child);
    Collect(*child, tag, found);
  }
}

}  // namespace

std::vector<SceneObject*> TransformExtensions::FindObjectsWithTag(const SceneObject& parent, std::string_view tag) {
  std::vector<SceneObject*> found;
  Collect(parent, tag, found);
  return found;
}

SceneObject* TransformExtensions::FindObjectWithTag(const SceneObject& parent, std::string_view tag) {
  // Walks the whole subtree even if the first child matches, so the cost is that of the full
  // search.
  const std::vector<SceneObject*> found = FindObjectsWithTag(parent, tag);
  return found.empty() ? nullptr : found.front();
}

}  // namespace quorbit
