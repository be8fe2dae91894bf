/*
 * Follows a gift box reward from a weighted table to the player's inventory. The first tests build
 * small tables in code and check the probability scale, the draw and the choice of boxes for a
 * screen, running many seeds so that a rule holds whatever the random order. The config test
 * checks the JSON form of the table. The manager tests need a started inventory and the cosmetics
 * panel, and compare owned quantities before and after a grant.
 */
#include "game/features/giftbox/gift_box_rewards.h"

#include <gmock/gmock.h>
#include <set>

#include "engine/core/json.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/giftbox/gift_box_manager.h"
#include "game/startup/profile/profile_data_store.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// Leaves rewardType at its default, which is the value type, 0 in the JSON. The kind goes into
// thumbnailId, which is what the granting code and the pick tests tell rewards apart by.
GiftBoxReward Value(std::string kind, float value, float weight = 10) {
  return {.weight = weight, .thumbnailId = std::move(kind), .valueReward = {.value = value}};
}

// The kind is copied rather than moved, because it fills both thumbnailId and itemId.
GiftBoxReward Item(std::string kind, float weight = 10) {
  return {.weight = weight,
          .thumbnailId = kind,
          .rewardType = GiftBoxRewardType::Item,
          .itemReward = {.itemId = kind, .quantity = 1}};
}

std::vector<std::string> Kinds(const std::vector<GiftBoxReward>& rewards) {
  std::vector<std::string> kinds;
  for (const GiftBoxReward& reward : rewards) kinds.push_back(reward.thumbnailId);
  return kinds;
}

TEST(GiftBoxScaleTest, TheRangesTileTheScaleInListOrderAndEveryDrawLandsOnAWeightedEntry) {
  // The weights 60, 30 and 10 become ranges laid end to end: 0 to 60, 60 to 90 and 90 to 100. Each
  // range starts where the one before it ends, and the total is the sum of the weights, not a
  // fixed hundred.
  const GiftBoxScale scale = BuildGiftBoxScale({Value("a", 1, 60), Value("b", 2, 30), Value("c", 3, 10)});
  ASSERT_EQ(scale.entries.size(), 3u);
  EXPECT_FLOAT_EQ(scale.total, 100);
  EXPECT_FLOAT_EQ(scale.entries[1].startProbability, 60);
  EXPECT_FLOAT_EQ(scale.entries[1].endProbability, 90);
  EXPECT_FLOAT_EQ(scale.entries[2].startProbability, 90);
  EXPECT_EQ(scale.entries[2].index, 2);
  EXPECT_FLOAT_EQ(BuildGiftBoxScale({}).total, 0);

  // Weightless entries are never drawn, wherever they stand, and a table of only those gives none.
  const GiftBoxScale holes = BuildGiftBoxScale({Value("zero", 1, 0), Value("b", 2, 5), Value("zero", 3, 0)});
  Random random(3);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(DrawGiftBoxEntry(holes, random)->reward.thumbnailId, "b");
  // With a total of 0 there is nothing to land on, and the draw answers with a null pointer that
  // callers have to check.
  EXPECT_EQ(DrawGiftBoxEntry(BuildGiftBoxScale({Value("zero", 1, 0)}), random), nullptr);
}

TEST(GiftBoxPickTest, AScreenShowsDifferentRewardsAndItsLastIsOfAnotherKindWheneverOneIsLeft) {
  // A table of exactly three shows all three, and in every order over enough screens.
  const std::vector<GiftBoxReward> three = {Value("a", 1), Value("b", 2), Value("c", 3)};
  std::set<std::vector<std::string>> orders;
  // Three rewards have 3! = 6 orders, and 199 seeds are enough to meet them all. The order is
  // recorded before the sort, which is there just to compare the contents.
  for (std::uint64_t seed = 1; seed < 200; ++seed) {
    Random random(seed);
    std::vector<std::string> kinds = Kinds(PickGiftBoxRewards(three, 3, random));
    orders.insert(kinds);
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::vector<std::string>{"a", "b", "c"}));
  }
  EXPECT_EQ(orders.size(), 6u);

  // A, A, B, B: after A then B the last is A, after A then A it is B.
  const std::vector<GiftBoxReward> pairs = {Value("A", 1), Value("A", 2), Value("B", 3), Value("B", 4)};
  for (std::uint64_t seed = 1; seed < 300; ++seed) {
    Random random(seed);
    const std::vector<std::string> kinds = Kinds(PickGiftBoxRewards(pairs, 3, random));
    ASSERT_EQ(kinds.size(), 3u);
    // The last box is compared with the one before it, not with the first: A, B, A is allowed and
    // A, B, B is not.
    EXPECT_NE(kinds[2], kinds[1]) << seed;
  }

  // Only the previous kind is left for the last pass: it repeats.
  Random random(5);
  EXPECT_EQ(Kinds(PickGiftBoxRewards({Value("A", 1), Value("A", 2), Value("A", 3)}, 3, random)),
            (std::vector<std::string>{"A", "A", "A"}));
}

TEST(GiftBoxPickTest, ShortTablesAndWeightlessRewardsShowFewerBoxesAndNeverHang) {
  const struct {
    const char* what;
    std::vector<GiftBoxReward> table;
    std::size_t shown;
  } cases[] = {
      {"two rewards for three boxes", {Value("A", 1), Value("B", 2)}, 2},
      {"the only other kind weighs nothing", {Value("A", 1), Value("A", 2), Value("B", 3, 0)}, 2},
      {"nothing weighs anything", {Value("A", 1, 0), Value("B", 2, 0)}, 0},
      {"an empty table", {}, 0},
  };
  for (const auto& [what, table, shown] : cases) {
    for (std::uint64_t seed = 1; seed < 50; ++seed) {
      Random random(seed);
      const std::vector<GiftBoxReward> picked = PickGiftBoxRewards(table, 3, random);
      ASSERT_EQ(picked.size(), shown) << what;
      for (const GiftBoxReward& reward : picked) EXPECT_GT(reward.weight, 0) << what;
    }
  }
}

// Assets need a runtime.
class GiftBoxConfigTest : public RuntimeTest {};

TEST_F(GiftBoxConfigTest, TheJsonKeepsTheKeysAndTheKindAsAnIntegerAndMissingKeysKeepTheirDefaults) {
  // The first reward has no itemReward and the second no valueReward, so equality with the
  // helpers' results shows that absent keys keep their defaults. The extra key "unknown" is passed
  // over without failing the read.
  const auto read = FromJson<GiftBoxRewardCollection>(
      R"({"rewards":[{"weight":60,"thumbnailId":"it-brainpoint","rewardType":0,"valueReward":{"value":25}},)"
      R"({"weight":10,"thumbnailId":"it-cosmetic","rewardType":1,"itemReward":{"itemId":"it-cosmetic","quantity":1},)"
      R"("unknown":true}]})");
  ASSERT_EQ(read.rewards.size(), 2u);
  EXPECT_EQ(read.rewards[0], Value("it-brainpoint", 25, 60));
  EXPECT_EQ(read.rewards[1], Item("it-cosmetic"));
  GiftBoxConfig config;
  config.rewards = read;
  EXPECT_THAT(config.GetJson(), testing::HasSubstr(R"("rewardType":1)"));
  // Reading the written text back guards both directions at once: a key renamed on one side alone
  // would lose its value here.
  EXPECT_EQ(FromJson<GiftBoxRewardCollection>(config.GetJson()).rewards, read.rewards);
}

// The manager on a started inventory, with the shipped cosmetics catalogue.
class GiftBoxManagerTest : public SdkTest {
 protected:
  void SetUp() override {
    // The order is needed: the inventory is started on the profile data store, so the store is
    // initialized first. The page then supplies the three cosmetic lists, from which a cosmetic
    // gift is chosen.
    Relaunch();
    OrteliaGames::GameUtilities::PlayerDataManager::Instance().Initialize();
    ProfileDataStore::Instance()->Initialize();
    Duskel::Instance().Initialize(*ProfileDataStore::Instance());
    Show(R"(
Page:
  CosmeticPanelControls: {hairList: Config/cosmetics/hair, eyesList: Config/cosmetics/eyes, mouthList: Config/cosmetics/mouth}
)");
    RunFor(2);
  }

  static GiftBoxManager& Manager() { return GiftBoxManager::Instance(); }
  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
};

TEST_F(GiftBoxManagerTest, EachRewardIsGrantedByItsTypeFirstAndThenByItsKind) {
  const struct {
    GiftBoxReward gift;
    const char* item;
    int granted;
  } cases[] = {
      {Value("it-brainpoint", 2.7f), "it-brainpoint", 2},
      {Value("it-key", 2), "it-key", 2},
      {Item("it-spin"), "it-spin", 1},
      {Value("it-spin", 5), "it-spin", 0},
      {Item("it-brainpoint"), "it-brainpoint", 0},
  };
  for (const auto& [gift, item, granted] : cases) {
    // The cases share one inventory, so each is measured as a difference and not as an absolute
    // count.
    const int before = Owned(item);
    Manager().SaveGiftsToProfile(gift);
    EXPECT_EQ(Owned(item) - before, granted) << gift.thumbnailId << " " << static_cast<int>(gift.rewardType);
  }

  std::vector<std::string> given;
  GiftBoxManager::OnRewardGiven().Subscribe([&given](std::string id) { given.push_back(std::move(id)); });
  Manager().SaveGiftsToProfile(Item("it-cosmetic"));
  ASSERT_EQ(given.size(), 1u);
  // The kind "it-cosmetic" stands for some cosmetic, and the event carries the id of the one
  // actually given. That id is the one found in the inventory.
  EXPECT_THAT(given[0], testing::StartsWith("it-cosmetic-"));
  EXPECT_TRUE(Duskel::HasItem(given[0]));
  EXPECT_EQ(CosmeticPanelControls::Existing()->CurrentHairItem(), nullptr) << "a gift is not put on";
}

TEST_F(GiftBoxManagerTest, TheShippedTableIsOnAndADrawWithNothingToDrawGivesNoRewardAndSaysSo) {
  GiftBoxManager::Inject();
  ASSERT_EQ(Manager().State(), OrteliaGames::Toolery::InitializationResult::Initialized);
  const GiftBoxScale shown = Manager().GetGiftBoxEntries();
  // The number of boxes comes from the config, so a change to the shipped setting does not break
  // this check.
  EXPECT_EQ(shown.entries.size(), static_cast<std::size_t>(Manager().Config->howManyGiftItemsOnUI));
  for (const GiftBoxEntry& entry : shown.entries) EXPECT_TRUE(entry.reward.Thumbnail(Manager().Config.Get()));

  // A failed draw still returns a whole entry. Its index of 0 looks like the first position in a
  // list, so the missing reward is what tells the caller that nothing was drawn.
  const auto [index, start, end, reward] = GiftBoxManager::GetRandomReward(BuildGiftBoxScale({Value("a", 1, 0)}));
  EXPECT_EQ(index, 0);
  EXPECT_FLOAT_EQ(end, 0);
  EXPECT_FALSE(reward);
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Error getting random value of rewards in giftbox")));
}

}  // namespace
}  // namespace quorbit
