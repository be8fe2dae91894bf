#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Puts the graphics below it on the screen. The outermost canvas takes the screen's rectangle, so world positions
// below it are screen points. Canvases, nested ones too, are drawn in rising sort order.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type) { type.Field("sortOrder", &Canvas::sortOrder, Primary{}); }
  Canvas() : Component(DrawRole::Canvas) {}

  int sortOrder = 0;

 protected:
  void OnEnable() override { FitScreen(); }
  void OnUpdate() override { FitScreen(); }

 private:
  void FitScreen();
};

// Fades, or closes to touch, an object and all below it.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);
  CanvasGroup() : Component(DrawRole::Group) {}

  float alpha = 1;
  bool interactable = true;   // When false, controls still block touches but do not react.
  bool blocksTouches = true;  // When false, touches pass through.
};

}  // namespace quorbit
