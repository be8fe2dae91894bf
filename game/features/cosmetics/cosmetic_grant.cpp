/*
 * Draws a random cosmetic that the player lacks: GrantRandom takes its candidates from Unowned,
 * writes the result to the inventory and reports it to the caller.
 */
#include "game/features/cosmetics/cosmetic_grant.h"

#include "engine/core/random.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

std::vector<const CosmeticItem*> CosmeticGifts::Unowned(std::initializer_list<const CosmeticItemList*> lists) {
  std::vector<const CosmeticItem*> candidates;
  for (const CosmeticItemList* list : lists) {
    if (!list) continue;
    for (const Handle<CosmeticItem>& item : list->cosmeticItems) {
      // The pointers are borrowed from the lists, not owned; empty entries are passed over.
      if (item && !Duskel::HasItem(item->ItemId())) candidates.push_back(item.Get());
    }
  }
  return candidates;
}

CosmeticGrant CosmeticGifts::GrantRandom(std::initializer_list<const CosmeticItemList*> lists) {
  std::vector<const CosmeticItem*> candidates = Unowned(lists);
  if (candidates.empty()) {
    Duskel::AddItem(DuskelItemIds::Brainpoint, kBrainPointsInsteadOfCosmetic);
    // With itemId left empty, IsItem() is false for this grant.
    return {.brainPoints = kBrainPointsInsteadOfCosmetic};
  }
  const CosmeticItem& drawn = *The<Random>().Pick(candidates);
  Duskel::AddItem(drawn.ItemId(), 1);
  return {.itemId = drawn.ItemId()};
}

}  // namespace quorbit
