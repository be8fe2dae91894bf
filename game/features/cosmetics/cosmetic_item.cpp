/*
 * Answers what a cosmetic is from its class and its fields: the class gives the layer, and the
 * fields give what else it covers and what it costs. CheckContent holds a list to a single layer,
 * so that a place in the list stands for an item of that layer. Prices are worked out on each call
 * and not stored.
 */
#include "game/features/cosmetics/cosmetic_item.h"

#include <algorithm>

#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {

void CosmeticItem::Describe(Type<CosmeticItem>& type) {
  type.Base<OrteliaGames::DuskelModule::Item>()
      .Field("Layers", &CosmeticItem::Layers)
      .Field("order", &CosmeticItem::order)
      .Field("itemPrice", &CosmeticItem::itemPrice)
      .Field("itemImage", &CosmeticItem::itemImage)
      .Field("buttonImage", &CosmeticItem::buttonImage)
      .Field("itemNumb", &CosmeticItem::itemNumb)
      .Field("isRewardedItem", &CosmeticItem::isRewardedItem)
      .Field("requiredRWNumb", &CosmeticItem::requiredRWNumb);
}

// Anything that is neither Eyes nor Mouth counts as Hair, a plain CosmeticItem included; a new
// kind needs its own test here.
CosmeticLayer CosmeticItem::Layer() const {
  if (dynamic_cast<const Eyes*>(this)) return CosmeticLayer::Eyes;
  if (dynamic_cast<const Mouth*>(this)) return CosmeticLayer::Mouth;
  return CosmeticLayer::Hair;
}

std::string_view CosmeticItem::KindName() const { return EnumName(Layer()); }

bool CosmeticItem::Covers(CosmeticLayer layer) const {
  return layer != Layer() && std::ranges::find(Layers, layer) != Layers.end();
}

void CosmeticItemList::Describe(Type<CosmeticItemList>& type) {
  type.Field("layer", &CosmeticItemList::layer).Field("cosmeticItems", &CosmeticItemList::cosmeticItems);
}

void CosmeticItemList::CheckContent() const {
  for (const Handle<CosmeticItem>& item : cosmeticItems) {
    if (!item) throw Error("expected every entry of the list to be a cosmetic item");
    if (item->Layer() != layer) {
      throw Error("expected {0} to be a {1} item, as the list is", item->ItemId(), EnumName(layer));
    }
  }
}

const CosmeticItem* CosmeticItemList::At(int index) const {
  if (index < 0 || index >= std::ssize(cosmeticItems)) return nullptr;
  return cosmeticItems[index].Get();
}

CosmeticPrice CosmeticPrice::Of(const CosmeticItem& item) {
  // A rewarded item ignores itemPrice. Otherwise 149 costs 149 brain points, 150 costs 3 keys, and
  // 199 still 3, since the division drops the rest.
  if (item.isRewardedItem) return {Currency::RewardedVideos, item.requiredRWNumb};
  if (item.itemPrice < kKeyThreshold) return {Currency::BrainPoints, item.itemPrice};
  return {Currency::Keys, item.itemPrice / kPricePerKey};
}

std::string_view CosmeticPrice::CurrencyId() const {
  using Ids = OrteliaGames::DuskelModule::DuskelItemIds;
  switch (currency) {
    case Currency::BrainPoints: return Ids::Brainpoint;
    case Currency::Keys: return Ids::Key;
    case Currency::RewardedVideos: break;
  }
  return {};
}

}  // namespace quorbit
