#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/framework/modules/singleton.h"
#include "sdk/framework/storage/storix.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "sdk/services/inventory/item.h"

namespace quorbit::OrteliaGames::DuskelModule {

class Duskel;

// Supplies the store in which the inventory is kept.
class IDuskelDataStore {
 public:
  virtual ~IDuskelDataStore() = default;

  virtual StorixModule::Storix::Ptr GetStorix(StorixModule::StorixErrorHandler error) = 0;
};

class DefaultDataStore : public Singleton<DefaultDataStore>, public IDuskelDataStore {
 public:
  static constexpr std::string_view DefaultStorixID = "duskel";

  StorixModule::Storix::Ptr GetStorix(StorixModule::StorixErrorHandler error) override;
};

struct ItemEntry {
  int quantity = 0;
  Handle<Item> item;
};

// The stored form of the inventory.
struct InventoryEntry {
  static void Describe(Type<InventoryEntry>& type);
  std::string ToText(std::string_view = {}) const { return Format("item: {0}; quantity: {1}", itemId, quantity); }

  std::string itemId;
  int quantity = 0;
};

struct InventoryPayload {
  static void Describe(Type<InventoryPayload>& type);

  std::vector<InventoryEntry> items;
};

class DuskelDebugger : public ModuleDebugger<DuskelDebugger, Duskel, DuskelConfig> {
 protected:
  void InitializeOptionalParameters() override;
};

// The inventory: how many of each item of the catalogue the player owns. Until it is ready it owns nothing and
// accepts nothing, and it ignores ids that the catalogue lacks. Quantities saturate instead of overflowing.
class Duskel : public Module<Duskel, DuskelConfig, DuskelDebugger> {
 public:
  // The item's id, and a quantity.
  using InventoryEventDelegate = Event<const std::string&, int>;

  static constexpr std::string_view InventoryKey = "inventory";

  using Module::Initialize;
  // The store is asked for once, during this call.
  void Initialize(IDuskelDataStore& store);

  static bool HasItem(std::string_view itemId) { return GetOwnedQuantity(itemId) > 0; }
  static int GetOwnedQuantity(std::string_view itemId);
  static bool IsMaxCapacity(std::string_view itemId);
  static std::vector<ItemEntry> GetEntries();

  static void AddItem(std::string_view itemId, int quantity);
  // A negative quantity removes too.
  static void RemoveItem(std::string_view itemId, int quantity);
  static void SetOwnedQuantity(std::string_view itemId, int quantity);

  static void Save();

  // Carries the quantity asked for, even when the capacity cut it short; for a first grant, the quantity given.
  static InventoryEventDelegate& ItemAdded() { return Instance().itemAdded; }
  // Carries the quantity really taken, which may be 0.
  static InventoryEventDelegate& ItemRemoved() { return Instance().itemRemoved; }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  static ItemEntry* FindEntry(std::string_view itemId);
  static void Announce(InventoryEventDelegate& event, std::string_view itemId, int quantity);

  IDuskelDataStore* dataStore = &DefaultDataStore::Instance();
  StorixModule::Storix::Ptr storix;
  OrderedMap<std::string, ItemEntry> inventory;
  InventoryEventDelegate itemAdded;
  InventoryEventDelegate itemRemoved;
};

}  // namespace quorbit::OrteliaGames::DuskelModule
