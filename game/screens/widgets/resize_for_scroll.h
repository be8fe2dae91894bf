#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace quorbit {

// Makes every active page of a pager exactly as large as the canvas and lines the pages up side by side, left to
// right in child order. A page that is inactive when this runs is left out, and the others close up. When the canvas
// changes size, as a desktop window may, it does it again and keeps the pager where it was.
class ResizeForScroll : public Component {
 public:
  static void Describe(Type<ResizeForScroll>& type);

  void Resize();

  Handle<ScrollView> scrollView;
  Handle<SceneObject> baseCanvas;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Vec2 resizedFor{0};
  std::vector<Handle<SceneObject>> _activeChildren;
};

}  // namespace quorbit
