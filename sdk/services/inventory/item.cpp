/*
 * Maps items and the inventory's config to their asset fields, builds items in code, and checks
 * the catalogue.
 */
#include "sdk/services/inventory/item.h"

namespace quorbit::OrteliaGames::DuskelModule {

void Item::Describe(Type<Item>& type) {
  type.Field("id", &Item::id)
      .Field("title", &Item::title)
      .Field("consumable", &Item::consumable)
      .Field("maxQuantity", &Item::maxQuantity);
}

std::unique_ptr<Item> Item::Create(std::string id, std::string title, int maxQuantity) {
  auto item = std::make_unique<Item>();
  item->id = std::move(id);
  item->title = std::move(title);
  item->maxQuantity = maxQuantity;
  return item;
}

std::string Item::ToString() const {
  // Calls MaxQuantity() instead of reading the field, so that a subclass's override shows in the
  // text.
  return Format("Item id: {0}\nTitle: {1}\nMaxQuantity: {2}", id, title, MaxQuantity());
}

void DuskelConfig::Describe(Type<DuskelConfig>& type) {
  type.Base<ModuleConfig>()
      .Field("itemDatabase", &DuskelConfig::itemDatabase)
      .Field("AutoSave", &DuskelConfig::AutoSave);
}

void DuskelConfig::CheckContent() const {
  for (const auto& [id, item] : itemDatabase) {
    // Duskel looks entries up by the id asked for but stores new ones under ItemId(); if the two
    // differed, an added item could not be found again.
    if (!item || item->ItemId() != id) throw Error("expected the item listed as \"{0}\" to have that id", id);
  }
}

}  // namespace quorbit::OrteliaGames::DuskelModule
