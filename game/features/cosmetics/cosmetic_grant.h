#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/features/cosmetics/cosmetic_item.h"

namespace quorbit {

// What a cosmetic gift turned out to be: an item, or brain points once the player owns every item it could draw.
struct CosmeticGrant {
  bool IsItem() const { return !itemId.empty(); }

  std::string itemId;
  int brainPoints = 0;
};

// The one way a feature gives a cosmetic away. It draws uniformly among the items of the lists, taken in the order
// given, that the player does not own, and adds it to the inventory without putting it on. When every one is owned
// it gives kBrainPointsInsteadOfCosmetic brain points instead. The caller raises its own event for an item.
class CosmeticGifts {
 public:
  static constexpr int kBrainPointsInsteadOfCosmetic = 50;

  static std::vector<const CosmeticItem*> Unowned(std::initializer_list<const CosmeticItemList*> lists);
  static CosmeticGrant GrantRandom(std::initializer_list<const CosmeticItemList*> lists);
};

}  // namespace quorbit
