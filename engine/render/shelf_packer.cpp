/*
 * Puts each rectangle on the lowest shelf that has the height and width for it, or on a new shelf
 * when that one would waste too much.
 */
#include "engine/render/shelf_packer.h"

namespace quorbit {

std::optional<glm::ivec2> ShelfPacker::Add(glm::ivec2 size) {
  if (size.x > side) return std::nullopt;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = size.y <= shelf.height && shelf.next.x + size.x <= side;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  // A height of 20 accepts shelves up to 30; a taller one serves only when no new shelf fits.
  const bool isWasteful = !best || best->height > size.y + size.y / 2;
  if (isWasteful && usedHeight + size.y <= side) {
    best = &shelves.emplace_back(Shelf{{0, usedHeight}, size.y});
    usedHeight += size.y;
  }
  if (!best) return std::nullopt;
  return std::exchange(best->next, best->next + glm::ivec2(size.x, 0));
}

}  // namespace quorbit
