/*
 * Keeps the player's item quantities in a map in memory and mirrors them to a storix.
 * Initialization fills the map from the stored payload; afterwards additions and removals change
 * an entry and go to Announce, which raises the event and, with AutoSave, saves. Save rewrites the
 * whole payload from the map, so the map is the authority once loaded.
 */
#include "sdk/services/inventory/duskel.h"

#include <algorithm>
#include <climits>

#include "sdk/framework/managers/global_events_manager.h"

namespace quorbit::OrteliaGames::DuskelModule {
namespace {

using namespace StorixModule;

// The argument must already be a 64-bit sum: INT_MAX + 5 added as int would overflow before the
// clamp, while the wide sum comes back as INT_MAX.
int Saturated(std::int64_t quantity) { return static_cast<int>(std::clamp<std::int64_t>(quantity, INT_MIN, INT_MAX)); }

}  // namespace

Storix::Ptr DefaultDataStore::GetStorix(StorixErrorHandler error) {
  return Storix::Preferences(std::string(DefaultStorixID), std::move(error), Duskel::Config()->AutoSave);
}

void InventoryEntry::Describe(Type<InventoryEntry>& type) {
  type.Field("itemId", &InventoryEntry::itemId).Field("quantity", &InventoryEntry::quantity);
}

void InventoryPayload::Describe(Type<InventoryPayload>& type) { type.Field("items", &InventoryPayload::items); }

void DuskelDebugger::InitializeOptionalParameters() {
  for (const ItemEntry& entry : Duskel::GetEntries()) {
    // Captures a copy of the id because the entries are a temporary snapshot; the view looks the
    // quantity up anew at each call.
    AddOptionalView<int>(entry.item->ItemId(), [id = entry.item->ItemId()] { return Duskel::GetOwnedQuantity(id); });
  }
  AddOptionalButton("RefreshOptionalContainer", [this] { ExpandOptions(); });
}

void Duskel::Initialize(IDuskelDataStore& store) {
  dataStore = &store;
  Initialize();
}

void Duskel::OnInitialize(ResultCallback setResult) {
  storix = dataStore->GetStorix(
      [&log = Logger()](StorixError error) { log.Error("Error loading duskel storix: " + ToText(error)); });
  for (const InventoryEntry& stored : storix->Get<InventoryPayload>(std::string(InventoryKey)).items) {
    const Handle<Item> item = ItemDatabase::Find(stored.itemId);
    // An id gone from the catalogue is skipped, so the next Save writes a payload without it.
    if (!item) continue;
    Logger().DebugFormat("Load inventory entry: {0} - {1}", stored.itemId, stored.quantity);
    // Writes to the map directly, so loading raises no ItemAdded; a repeated id keeps its last
    // quantity, and capacity is not applied.
    inventory[stored.itemId] = {stored.quantity, item};
  }
  if (!Config()->AutoSave) GlobalEventsManager::Save().Subscribe(&Save);
  setResult(InitializationResult::Initialized);
}

ItemEntry* Duskel::FindEntry(std::string_view itemId) {
  return Instance().Ready() ? Instance().inventory.Find(itemId) : nullptr;
}

int Duskel::GetOwnedQuantity(std::string_view itemId) {
  const ItemEntry* entry = FindEntry(itemId);
  return entry ? entry->quantity : 0;
}

bool Duskel::IsMaxCapacity(std::string_view itemId) {
  const ItemEntry* entry = FindEntry(itemId);
  return entry && entry->item->MaxQuantity() > 0 && entry->quantity >= entry->item->MaxQuantity();
}

std::vector<ItemEntry> Duskel::GetEntries() {
  std::vector<ItemEntry> entries;
  if (!Instance().Ready()) return entries;
  for (const auto& [id, entry] : Instance().inventory) entries.push_back(entry);
  return entries;
}

void Duskel::AddItem(std::string_view itemId, int quantity) {
  const Handle<Item> item = ItemDatabase::Find(itemId);
  if (!Instance().Ready() || !item) return;

  const int capacity = item->MaxQuantity();
  if (ItemEntry* entry = FindEntry(itemId)) {
    const int sum = Saturated(std::int64_t{entry->quantity} + quantity);
    // With capacity 10 and 8 owned, adding 5 gives 13, cut to 10.
    entry->quantity = capacity > 0 ? std::clamp(sum, 0, capacity) : sum;
  } else {
    if (capacity > 0) quantity = std::min(quantity, capacity);
    Instance().inventory[item->ItemId()] = {quantity, item};
  }
  Announce(ItemAdded(), itemId, quantity);
}

void Duskel::RemoveItem(std::string_view itemId, int quantity) {
  ItemEntry* entry = FindEntry(itemId);
  if (!entry) return;
  const std::int64_t owned = entry->quantity;
  // The widening lets abs take INT_MIN. Owning 3 and removing 5 leaves 0 and announces 3; the
  // entry itself stays in the map, at 0.
  entry->quantity = std::max(Saturated(owned - std::abs(std::int64_t{quantity})), 0);
  Announce(ItemRemoved(), itemId, Saturated(owned - entry->quantity));
}

void Duskel::SetOwnedQuantity(std::string_view itemId, int quantity) {
  // From 7 to 4, lacking is -3 and RemoveItem takes 3; an equal quantity raises no event and saves
  // nothing.
  const std::int64_t lacking = std::int64_t{quantity} - GetOwnedQuantity(itemId);
  if (lacking < 0) RemoveItem(itemId, Saturated(-lacking));
  if (lacking > 0) AddItem(itemId, Saturated(lacking));
}

// A listener that throws is reported, and cannot keep the change from being saved.
void Duskel::Announce(InventoryEventDelegate& event, std::string_view itemId, int quantity) {
  event.Raise(std::string(itemId), quantity);
  if (Config()->AutoSave) Save();
}

void Duskel::Save() {
  Duskel& self = Instance();
  if (!self.Ready()) return;
  InventoryPayload payload;
  for (const auto& [id, entry] : self.inventory) payload.items.push_back({id, entry.quantity});
  self.storix->Set(std::string(InventoryKey), std::move(payload));
  // The default store creates its storix with the same AutoSave setting, so with it off Set needs
  // this explicit write.
  if (!Config()->AutoSave) self.storix->Save();
}

}  // namespace quorbit::OrteliaGames::DuskelModule
