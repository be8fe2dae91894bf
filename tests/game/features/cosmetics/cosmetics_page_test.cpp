/*
 * Checks the cosmetics page from two sides. The first tests call the watch-count manager directly
 * and compare the JSON it saves with the state text and indexes it gives back. The page tests run
 * the whole game: they set what the player owns, play a script of taps, waits and expectations,
 * then compare the inventory, the stored style and the panel's fields. The stored style is three
 * list positions in the order hair, eyes, mouth, with -1 for an empty layer. Scripts that restart
 * the game show what is read back from storage.
 */
#include <gmock/gmock.h>

#include "engine/core/data_folder.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "game/features/cosmetics/cosmetic_option_button.h"
#include "game/features/cosmetics/cosmetic_option_list.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/cosmetics/cosmetic_rw_manager.h"
#include "game/flow/game_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/runtime_test.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::GameUtilities::PlayerDataManager;

// Talks to the manager without opening the page, so a failure here lies in the counting or the
// saving and not in the tiles.
class CosmeticWatchCountsTest : public RuntimeTest {
 protected:
  static CosmeticRWManager& Counts() { return CosmeticRWManager::Instance(); }
  static std::string File() { return ReadFile(The<DataFolder>().Path(CosmeticRWManager::kSaveFile)); }
  static void Load() {
    // Dropping the config first makes sure that the counts seen after Inject are not left over in
    // memory from before.
    Counts().config = nullptr;
    CosmeticRWManager::Inject();
  }
  // An item that videos unlock.
  const Mouth& Item(int itemNumb, int required) {
    // Each call fills the same member and returns a reference to it, so a second call changes what
    // an earlier reference shows. Pass the result on at once, as the tests do.
    item.itemNumb = itemNumb;
    item.isRewardedItem = true;
    item.requiredRWNumb = required;
    return item;
  }
  Mouth item;
};

TEST_F(CosmeticWatchCountsTest, EachWatchIsWrittenAtOnceAndTheCountOutlivesARestart) {
  Load();
  EXPECT_EQ(Counts().GetRewardedItemState(4), "");
  EXPECT_FALSE(Counts().LoadJsonCosmeticRW()) << "nothing is written before the first watch";

  Counts().RecordWatch(Item(4, 3));
  // The file is compared as one string, so the order of the keys and the absence of spaces are
  // part of the expectation.
  EXPECT_EQ(File(), R"({"rewards":[{"itemNumb":4,"watchCount":1,"requiredNumb":3}]})");
  EXPECT_EQ(Counts().GetRewardedItemState(4), "1/3");

  // A later change of the item's requirement leaves the goal of its entry, and an item of the same number shares it.
  Counts().RecordWatch(Item(4, 5));
  Restart();
  Load();
  EXPECT_EQ(Counts().GetRewardedItemState(4), "2/3");
  // The index is the entry's place in the saved list and not the item's number: item 4 is the
  // first entry, hence 0. An item without an entry gives -1.
  EXPECT_EQ(Counts().GetRewardedItemIndex(4), 0);
  EXPECT_EQ(Counts().GetRewardedItemIndex(7), -1);
}

TEST_F(CosmeticWatchCountsTest, AFileThatDoesNotParseLeavesTheStartingListAndTheNextWatchWritesItAgain) {
  // The text stops in the middle of an entry, as a file cut short would. Loading must survive it
  // and act as if no item had been watched.
  WriteFileAtomically(The<DataFolder>().Path(CosmeticRWManager::kSaveFile), "{\"rewards\":[{\"itemNumb\":");
  Load();
  EXPECT_EQ(Counts().GetRewardedItemState(1), "");
  const CosmeticRW& entry = Counts().RecordWatch(Item(1, 1));
  EXPECT_EQ(entry, CosmeticRW(1, 1, 1));
  // The new text replaces the broken one entirely; nothing of the old content is kept or appended
  // to.
  EXPECT_EQ(File(), R"({"rewards":[{"itemNumb":1,"watchCount":1,"requiredNumb":1}]})");
}

// The real game, played by taps on the cosmetics page, with what the player owns set by hand beforehand.
class CosmeticsPageTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // A first start shows two prompts and then a level. The script answers both and leaves through
    // the level's Home button, because the tests begin by tapping a tab outside the level.
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "cosmetics page"); }
  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
  static std::vector<int> Stored() {
    // Gives an empty vector while no style has been stored, which differs from a stored style of
    // three times -1.
    return PlayerDataManager::Get<std::vector<int>>(std::string(CosmeticPanelControls::kStyleKey), {});
  }

  DrivenGame game{DriveOptions{}};
};

constexpr std::string_view kDevil = "it-cosmetic-hair-hat-devil";        // 149 brain points.
// A key stands for 50 of the price and the rest is dropped: 199 / 50 gives 3.
constexpr std::string_view kMonocle = "it-cosmetic-eyes-glass-monocle";  // 199: three keys.
constexpr std::string_view kMohawk = "it-cosmetic-hair-hat-mohawk";      // Three videos.
// The number under which the watch counts keep the item. The two indexes below are places in a
// layer's list, the form that the stored style uses.
constexpr int kMohawkNumber = 1;
constexpr int kDevilIndex = 3;
constexpr int kMonocleIndex = 1;

TEST_F(CosmeticsPageTest, ItemsBoughtWithPointsAndKeysAreWornOnTheMapAndInALevelAfterARestart) {
  // Exactly the two prices, 149 points and 3 keys, so both purchases must succeed with nothing to
  // spare and leave 0.
  Duskel::SetOwnedQuantity("it-brainpoint", 149);
  Duskel::SetOwnedQuantity("it-key", 3);
  // The first tap on Action buys and a second one puts the item on. The mirror already wears the
  // hat before that second tap, because tapping a tile tries its item on.
  Play(R"(tap CosmeticsTab
wait 1.5
tap it-cosmetic-hair-hat-devil
expect text it-cosmetic-hair-hat-devil/Action 149
tap it-cosmetic-hair-hat-devil/Action
wait 0.5
expect text it-cosmetic-hair-hat-devil/Action Wear
expect picture Cosmetics/Mirror/Tovan/Hips/Body/Face/Outfit/HairSlot cosmetics/cosmetic-hair-hat-devil)");
  EXPECT_EQ(Owned("it-brainpoint"), 0);
  EXPECT_TRUE(Duskel::HasItem(kDevil));
  EXPECT_FALSE(PlayerDataManager::Has(std::string(CosmeticPanelControls::kStyleKey))) << "buying does not equip";

  Play(R"(tap it-cosmetic-hair-hat-devil/Action
expect text it-cosmetic-hair-hat-devil/Action "Take off"
expect visible it-cosmetic-hair-hat-devil/Worn
tap Layers/Eyes/Tab
tap it-cosmetic-eyes-glass-monocle
expect text it-cosmetic-eyes-glass-monocle/Action 3
tap it-cosmetic-eyes-glass-monocle/Action
wait 0.5
tap it-cosmetic-eyes-glass-monocle/Action
wait 0.5)");
  EXPECT_EQ(Owned("it-key"), 0);
  EXPECT_TRUE(Duskel::HasItem(kMonocle));
  // Hat 3 is still there after the glasses were added at 1: changing one layer keeps the others
  // when the style is written.
  EXPECT_EQ(Stored(), (std::vector<int>{kDevilIndex, kMonocleIndex, -1}));

  // Starts with a line break so that it can be appended straight to a step. It runs once before
  // the restart and once after, so the same three checks cover the live change and the reloaded
  // style.
  const std::string worn = R"(
expect picture Map/MapWorld/Tovan/Figure/Hips/Body/Face/Outfit/HairSlot cosmetics/cosmetic-hair-hat-devil
expect picture Map/MapWorld/Tovan/Figure/Hips/Body/Face/Outfit/EyesSlot cosmetics/cosmetic-eyes-glass-monocle
expect hidden Map/MapWorld/Tovan/Figure/Hips/Body/Antenna)";
  Play("tap MapTab\nwait 1" + worn + "\nrestart\nuntil MapMirror\nwait 2" + worn);

  // Back on the page the tiles still know what is worn, and a level's Tovan wears it too.
  Play(
      "tap CosmeticsTab\nwait 1.5\ntap it-cosmetic-hair-hat-devil\nexpect text it-cosmetic-hair-hat-devil/Action "
      "\"Take off\"");
  GameManager::Instance()->SRPlayLevel(3242);
  Play(R"(wait 2
expect picture Tovan/Hips/Body/Face/Outfit/HairSlot cosmetics/cosmetic-hair-hat-devil
expect picture Tovan/Hips/Body/Face/Outfit/EyesSlot cosmetics/cosmetic-eyes-glass-monocle)");
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(CosmeticsPageTest, ShortOfThePriceNothingIsTakenAndTheShopOpens) {
  Play("tap CosmeticsTab\nwait 1.5\ntap it-cosmetic-hair-hat-devil\ntap it-cosmetic-hair-hat-devil/Action\nwait 1");
  // The test sets no points itself. The 50 are what the player has after the fixture's start, 99
  // short of the price of 149, and they must be untouched by the refused purchase.
  EXPECT_EQ(Owned("it-brainpoint"), 50);
  EXPECT_FALSE(Duskel::HasItem(kDevil));
  Play("expect visible Shop/Offers");
}

TEST_F(CosmeticsPageTest, VideosWatchedForAnItemShowAsTwoOfThreeAfterARestartAndTheThirdUnlocksIt) {
  // One whole video, from the tap on Action to the closed ad. It acts on the tile's Action button,
  // so the tile is tapped once beforehand, and it ends in a line break so that more steps can
  // follow.
  const std::string watch = "tap it-cosmetic-hair-hat-mohawk/Action\nuntil CloseAd\nwait 6\ntap CloseAd\nwait 1\n";
  Play(
      "tap CosmeticsTab\nwait 1.5\nexpect text it-cosmetic-hair-hat-mohawk/Action 0/3\ntap "
      "it-cosmetic-hair-hat-mohawk\n" +
      watch + "expect text it-cosmetic-hair-hat-mohawk/Action 1/3\n" + watch +
      "expect text it-cosmetic-hair-hat-mohawk/Action 2/3");
  Play(
      "restart\nuntil MapMirror\nwait 2\ntap CosmeticsTab\nwait 1.5\nexpect text it-cosmetic-hair-hat-mohawk/Action "
      "2/3");
  EXPECT_FALSE(Duskel::HasItem(kMohawk));

  // A ticket stands in for the third video, with no network at all.
  Duskel::SetOwnedQuantity("it-ticket", 1);
  Play(
      "network off\ntap it-cosmetic-hair-hat-mohawk\ntap it-cosmetic-hair-hat-mohawk/Action\nwait 0.5\n"
      "expect text it-cosmetic-hair-hat-mohawk/Action Wear");
  EXPECT_TRUE(Duskel::HasItem(kMohawk));
  EXPECT_EQ(Owned("it-ticket"), 0);
  EXPECT_EQ(CosmeticRWManager::Instance().GetRewardedItemState(kMohawkNumber), "3/3");
}

TEST_F(CosmeticsPageTest, TheFocusGoesFromTileToTileAndPuttingOnAnotherHatOffersTheFirstAgain) {
  Duskel::AddItem("it-cosmetic-hair-hat-cap", 1);
  Duskel::AddItem("it-cosmetic-hair-hat-cowboy", 1);
  // The tiles read what is owned as the page is built.
  Play(R"(restart
until MapMirror
wait 2
tap CosmeticsTab
wait 1.5
tap it-cosmetic-hair-hat-cap
tap it-cosmetic-hair-hat-cap/Action
expect text it-cosmetic-hair-hat-cap/Action "Take off"
tap it-cosmetic-hair-hat-cowboy
expect hidden it-cosmetic-hair-hat-cap/Action/Equip
tap it-cosmetic-hair-hat-cowboy/Action
wait 0.5
expect hidden it-cosmetic-hair-hat-cap/Worn
expect visible it-cosmetic-hair-hat-cowboy/Worn
tap it-cosmetic-hair-hat-cap
expect text it-cosmetic-hair-hat-cap/Action Wear
tap Layers/Eyes/Tab
tap it-cosmetic-eyes-glass-3d
expect hidden it-cosmetic-hair-hat-cap/Action/Equip
tap it-cosmetic-eyes-glass-3d
expect text it-cosmetic-eyes-glass-3d/Action 99)");
  // The cowboy hat is at 1. Tapping the cap and the 3D glasses afterwards was only trying on, so
  // neither reaches the stored style.
  EXPECT_EQ(Stored(), (std::vector<int>{1, -1, -1}));
  const CosmeticPanelControls& panel = *CosmeticPanelControls::Existing();
  EXPECT_FALSE(panel.FocusedCosmeticButton) << "a second tap takes the focus away";
  // Hair 0 is the cap, the hat tapped last, and eyes 0 the 3D glasses. The preview thus differs
  // from the stored style, where hair is 1.
  EXPECT_EQ(panel.PreviewIndexes, (std::vector<int>{0, 0, -1})) << "and still tries the item on";
  EXPECT_EQ(panel.EquippedHairButton->localItem->ItemId(), "it-cosmetic-hair-hat-cowboy");
}

TEST_F(CosmeticsPageTest, AGiftLightsItsTileAndTabUntilItsTileIsTapped) {
  Play("tap CosmeticsTab\nwait 1.5");
  Duskel::AddItem("it-cosmetic-mouth-clown", 1);
  // Adding the item to the inventory is not what the test relies on for the marks, so it reports
  // the gift to the lists by hand. The page must be open by then, since the lists are looked up in
  // the world. Every list hears of the gift, yet only the mouth tab may light up.
  for (CosmeticOptionList* list : The<World>().FindAll<CosmeticOptionList>())
    list->OnRewardGiven("it-cosmetic-mouth-clown");
  Play(R"(expect visible Layers/Mouth/Tab/New
expect hidden Layers/Hair/Tab/New
tap Layers/Mouth/Tab
expect visible it-cosmetic-mouth-clown/New
tap it-cosmetic-mouth-clown
expect hidden it-cosmetic-mouth-clown/New
expect hidden Layers/Mouth/Tab/New
expect text it-cosmetic-mouth-clown/Action Wear)");
}

TEST_F(CosmeticsPageTest, TheVideoIconShowsATicketWhileThePlayerHasOne) {
  Play("tap CosmeticsTab\nwait 1.5\nexpect picture it-cosmetic-hair-hat-mohawk/Action/Price/Video clapper-board");
  // The page stays open throughout: the icon has to follow the ticket count as it goes from 0 to 1
  // and back, without the tiles being built again.
  Duskel::AddItem("it-ticket", 1);
  Play("expect picture it-cosmetic-hair-hat-mohawk/Action/Price/Video admission-tickets");
  Duskel::RemoveItem("it-ticket", 1);
  Play("expect picture it-cosmetic-hair-hat-mohawk/Action/Price/Video clapper-board");
}

}  // namespace
}  // namespace quorbit
