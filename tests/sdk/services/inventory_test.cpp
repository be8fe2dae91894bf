/*
 * Checks the Duskel inventory through its public calls: quantities stay between zero and the
 * item's capacity, survive a relaunch, and wait for the save event when AutoSave is off. Open
 * relaunches the runtime, adjusts the configuration and only then initializes Duskel. Its
 * subscribers turn added and removed quantities into signed strings, which can be compared in
 * order.
 */
#include <climits>

#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/sdk_test.h"

namespace quorbit::OrteliaGames::DuskelModule {
namespace {

class InventoryTest : public SdkTest {
 protected:
  void Open(const std::function<void(DuskelConfig&)>& adjust = {}) {
    Relaunch({}, [] { LimitKeysToFive(); });
    if (adjust) adjust(*Duskel::Config());
    Duskel::Instance().Initialize();
    Duskel::ItemAdded().Subscribe(
        [this](const std::string&, int quantity) { events.push_back(Format("+{0}", quantity)); });
    Duskel::ItemRemoved().Subscribe(
        [this](const std::string&, int quantity) { events.push_back(Format("-{0}", quantity)); });
  }

  static void LimitKeysToFive() {
    NodeReader().ReadFields(ParseJson(R"({"maxQuantity": 5})"), Reflect(*ItemDatabase::Find(kKey)));
  }

  static constexpr std::string_view kKey = DuskelItemIds::Key;
  static constexpr std::string_view kPoints = DuskelItemIds::Brainpoint;
  std::vector<std::string> events;
};

TEST_F(InventoryTest, CapacityAndZeroBoundTheQuantityAndEventsTellWhatWasAskedOrTaken) {
  Duskel::AddItem(kKey, 1);
  Open();
  Duskel::AddItem("it-unheard-of", 1);
  Duskel::RemoveItem(kKey, 1);
  Duskel::AddItem(kKey, 10);
  Duskel::AddItem(kKey, 3);
  EXPECT_EQ(Duskel::GetOwnedQuantity(kKey), 5);
  EXPECT_TRUE(Duskel::IsMaxCapacity(kKey));
  Duskel::SetOwnedQuantity(kKey, 2);
  Duskel::RemoveItem(kKey, 5);
  Duskel::RemoveItem(kKey, -5);
  EXPECT_FALSE(Duskel::HasItem(kKey));
  // The capacity is 5. Adding 10 reports +5, yet adding 3 to a full stock still reports +3.
  // Setting 2 reports the 3 taken, removing 5 takes the 2 left, and removing -5 from nothing
  // reports 0. The earlier calls with an unknown item or an empty stock raise nothing.
  EXPECT_THAT(events, ElementsAre("+5", "+3", "-3", "-2", "-0"));
  EXPECT_EQ(ItemDatabase::GetItems().size(), 37u);
}

TEST_F(InventoryTest, QuantitiesSaturateAndSurviveARestartUnlessTheirItemIsGone) {
  Open();
  Duskel::AddItem(kKey, 2);
  for (int i = 0; i < 2; ++i) Duskel::AddItem(kPoints, INT_MAX);
  Open([](DuskelConfig& config) { config.itemDatabase.erase(kKey); });
  EXPECT_EQ(Duskel::GetOwnedQuantity(kPoints), INT_MAX);
  EXPECT_EQ(Duskel::GetEntries().size(), 1u);
  // INT_MIN has no positive counterpart in int, so the removal must empty the stock without
  // overflowing.
  Duskel::RemoveItem(kPoints, INT_MIN);
  EXPECT_EQ(Duskel::GetOwnedQuantity(kPoints), 0);
}

TEST_F(InventoryTest, WithoutAutoSaveOnlyTheSaveEventWrites) {
  Open([](DuskelConfig& config) { config.AutoSave = false; });
  Duskel::AddItem(kPoints, 50);
  GlobalEventsManager::Save().Raise();
  // Nothing saves after this, so the relaunch reads 50, not 75.
  Duskel::AddItem(kPoints, 25);
  Open();
  EXPECT_EQ(Duskel::GetOwnedQuantity(kPoints), 50);
}

}  // namespace
}  // namespace quorbit::OrteliaGames::DuskelModule
