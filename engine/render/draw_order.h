#pragma once

#include <deque>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace quorbit {

// One mask of a chain.
struct Clip {
  const Clip* outer = nullptr;
  Affine toWorld;
  Rect rect;
  Graphic* shape = nullptr;  // Null for a rectangle.
};

// A live graphic, with all that its ancestors do to it.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  Affine toWorld;
  Rect area;
  const Clip* clip = nullptr;
  float alpha = 1;
  bool blocksTouches = true;
  bool shown = true;  // A mask's shape may be hidden, and still be touched.
  int canvasOrder = 0;
  Sorted place;
};

// What a camera sees, or with no camera what the canvases show, from back to front.
struct View {
  const Camera* camera = nullptr;
  std::vector<PlacedGraphic> graphics;
};

// The world as it stands now, in the order it is drawn. Drawing and touching both go by this, so they cannot
// disagree. It holds plain pointers: do not keep it beyond the frame.
class DrawOrder {
 public:
  DrawOrder();
  DrawOrder(const DrawOrder&) = delete;
  DrawOrder& operator=(const DrawOrder&) = delete;

  // The cameras by depth, then the canvases.
  const std::vector<View>& Views() const { return views; }

 private:
  void Visit(const SceneObject& object, PlacedGraphic state, bool onCanvas);

  std::vector<View> views;
  std::vector<PlacedGraphic> canvasGraphics;
  std::vector<PlacedGraphic> worldGraphics;
  std::deque<Clip> clips;
};

}  // namespace quorbit
