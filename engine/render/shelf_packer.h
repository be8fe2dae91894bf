#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace quorbit {

// Hands out rectangles of a square, side by side on shelves of like height. Nothing is given back: start a new one.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side(side) {}

  // The rectangle's corner, or nothing when there is no room.
  std::optional<glm::ivec2> Add(glm::ivec2 size);

 private:
  struct Shelf {
    glm::ivec2 next;
    int height;
  };

  int side;
  int usedHeight = 0;
  std::vector<Shelf> shelves;
};

}  // namespace quorbit
