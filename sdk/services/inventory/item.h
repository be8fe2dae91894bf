#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "sdk/framework/modules/module.h"

namespace quorbit::OrteliaGames::DuskelModule {

// One kind of thing that the player can own. Each is an asset of content/config/items.
class Item : public Asset {
 public:
  static void Describe(Type<Item>& type);
  static std::unique_ptr<Item> Create(std::string id, std::string title, int maxQuantity);

  const std::string& ItemId() const { return id; }
  const std::string& Title() const { return title; }
  // 0 or below means that there is no limit.
  virtual int MaxQuantity() const { return maxQuantity; }
  virtual std::string ToString() const;

 private:
  std::string id;
  std::string title;
  bool consumable = false;
  int maxQuantity = 0;
};

class DuskelConfig : public ModuleConfig {
 public:
  static void Describe(Type<DuskelConfig>& type);
  void CheckContent() const override;

  bool InternetRequired() const override { return false; }

  // The only ids that the inventory accepts.
  OrderedMap<std::string, Handle<Item>> itemDatabase;
  // Saves after every change, and not only at the global save event.
  bool AutoSave = true;
};

// The catalogue. It can be read whatever the state of the inventory.
class ItemDatabase {
 public:
  static std::vector<Handle<Item>> GetItems() { return Filter(); }

  // The items of type T for which the predicate, if there is one, holds.
  template <class T = Item>
  static std::vector<Handle<T>> Filter(const std::function<bool(const T&)>& predicate = {}) {
    std::vector<Handle<T>> found;
    const auto* config = OGUtility::LoadConfig<DuskelConfig>();
    if (!config) return found;
    for (const auto& [id, item] : config->itemDatabase) {
      if (auto* typed = dynamic_cast<T*>(item.Get()); typed && (!predicate || predicate(*typed)))
        found.push_back(typed);
    }
    return found;
  }

  // Empty for an unknown id. Throws for an item of another type.
  template <class T = Item>
  static Handle<T> Find(std::string_view id) {
    const auto* config = OGUtility::LoadConfig<DuskelConfig>();
    const Handle<Item>* item = config ? config->itemDatabase.Find(id) : nullptr;
    if (!item || !*item) return {};
    auto* typed = dynamic_cast<T*>(item->Get());
    if (!typed) throw Error("the item {0} is not a {1}", id, kTypeName<T>);
    return typed;
  }
};

}  // namespace quorbit::OrteliaGames::DuskelModule
