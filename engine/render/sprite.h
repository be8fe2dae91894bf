#pragma once

#include "engine/render/image.h"

namespace quorbit {

// A place in the draw order that goes before the order of the tree: by layer, then by order within the layer.
// Places are compared within the nearest sorting group, canvas or camera, and children share their parent's.
struct Sorted {
  auto operator<=>(const Sorted&) const = default;

  int sortingLayer = 0;
  int sortingOrder = 0;
};

// An image with a place of its own in the draw order.
class Sprite : public Image, public Sorted {
 public:
  static void Describe(Type<Sprite>& type) {
    type.Base<Image>().Field("sortingLayer", &Sprite::sortingLayer).Field("sortingOrder", &Sprite::sortingOrder);
  }
};

// Keeps an object and all below it together in the draw order.
class SortingGroup : public Component, public Sorted {
 public:
  static void Describe(Type<SortingGroup>& type) {
    type.Field("sortingLayer", &SortingGroup::sortingLayer)
        .Field("sortingOrder", &SortingGroup::sortingOrder, Primary{});
  }
  SortingGroup() : Component(DrawRole::SortingGroup) {}
};

}  // namespace quorbit
