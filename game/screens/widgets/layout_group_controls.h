#pragma once

#include "engine/ui/layout_group.h"

namespace quorbit {

// Keeps the cells of a grid square and as high as the grid's own rectangle. It counts the objects of its tree when it
// starts, and after that squares the cells again only while the grid is wide enough for that many of them.
class LayoutGroupControls : public Component {
 public:
  static void Describe(Type<LayoutGroupControls>& type);

  Handle<GridLayout> gridLayoutGroup;
  Handle<SceneObject> rect;  // Its own object unless it is given another.
  float height = 0;
  int cellCount = 3;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void OnDimensionsChange();

  bool started = false;
  Vec2 lastSize{0};
};

}  // namespace quorbit
