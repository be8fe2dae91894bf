/*
 * Checks the rules behind the cosmetics page without playing the game: the catalogue, the prices,
 * the stored style, layers that exclude each other, previews and gifts. A small scene written as
 * text holds the panel, a figure that wears the stored style, a preview figure and two buttons.
 * The tests call the panel's change methods, whose arguments are the button, whether to put on or
 * take off, and whether it is a preview. They then compare the stored indexes with the images that
 * the two figures show.
 */
#include <gmock/gmock.h>

#include "engine/core/text_utilities.h"
#include "engine/render/image.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_option_button.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/startup/profile/profile_data_store.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::GameUtilities::PlayerDataManager;
using Currency = CosmeticPrice::Currency;

// These three are places in the hair or eyes list, the same numbers that the stored style holds.
// The first two must match the itemIndex of the Hat and Glasses buttons in the scene below.
constexpr int kSleeper = 11;  // The nightcap, which covers the eyes.
constexpr int kRoundGlasses = 2;
constexpr int kCap = 0;

// The shipped catalogue on a page, a figure of Tovan in the menus and a preview figure of bare slots, and one button
// for each item that a test puts on.
class CosmeticsTest : public SdkTest {
 protected:
  void SetUp() override {
    Relaunch();
    // The order matters: the inventory is handed the profile store, so the store is initialized
    // before it, and the scene comes last because its panel reads the stored player data.
    PlayerDataManager::Instance().Initialize();
    ProfileDataStore::Instance()->Initialize();
    Duskel::Instance().Initialize(*ProfileDataStore::Instance());
    Show(R"(
Page:
  CosmeticPanelControls: {hairList: Config/cosmetics/hair, eyesList: Config/cosmetics/eyes, mouthList: Config/cosmetics/mouth}
Tovan: {use: mascot, at: [-300, 0]}
Preview:
  TovanCosmeticPreview: {hairImage: PreviewHair, eyesImage: PreviewEyes, mouthImage: PreviewMouth}
  children: {PreviewHair: {Image: {}, active: false}, PreviewEyes: {Image: {}, active: false}, PreviewMouth: {Image: {}, active: false}}
Hat: {CosmeticOptionButton: {itemIndex: 11, equippedImage: HatMark}, children: {HatMark: {}}}
Glasses: {CosmeticOptionButton: {itemIndex: 2, equippedImage: GlassesMark}, children: {GlassesMark: {}}}
)");
    RunFor(2);
  }

  static CosmeticPanelControls& Panel() { return *CosmeticPanelControls::Existing(); }
  static CosmeticOptionButton& Button(std::string_view name) { return Named(name).Get<CosmeticOptionButton>(); }
  static std::vector<int> Stored() {
    return PlayerDataManager::Get<std::vector<int>>(std::string(CosmeticPanelControls::kStyleKey), {});
  }
  // Null while the slot is hidden.
  static const Image* Worn(std::string_view figure, std::string_view slot) {
    // Inactive images are searched too, so a hidden slot is found and reported as null by the
    // check on its owner. A hidden parent counts as hidden as well. A name that no image under the
    // figure has also gives null.
    for (Image* image : Named(figure).FindAllInChildren<Image>(Search::IncludeInactive)) {
      if (image->Owner().name == slot) return image->Owner().IsActiveInHierarchy() ? image : nullptr;
    }
    return nullptr;
  }
};

TEST_F(CosmeticsTest, TheCatalogueHoldsEveryCosmeticIdOnceInTheListOfItsLayer) {
  const CosmeticPanelControls& panel = Panel();
  std::vector<std::string> ids;
  for (const CosmeticLayer layer : {CosmeticLayer::Hair, CosmeticLayer::Eyes, CosmeticLayer::Mouth}) {
    for (const auto& item : panel.ListOf(layer)->cosmeticItems) {
      EXPECT_EQ(item->Layer(), layer) << item->ItemId();
      // The id must carry the kind in lower case, so a hair item's id starts with
      // "it-cosmetic-hair-". Together with the layer check this catches an item filed in the wrong
      // list.
      EXPECT_THAT(item->ItemId(), testing::StartsWith("it-cosmetic-" + ToLower(std::string(item->KindName())) + "-"));
      EXPECT_TRUE(item->itemImage) << item->ItemId();
      ids.push_back(item->ItemId());
    }
  }
  EXPECT_EQ(panel.hairList->cosmeticItems.size(), 15u);
  EXPECT_EQ(panel.eyesList->cosmeticItems.size(), 8u);
  EXPECT_EQ(panel.mouthList->cosmeticItems.size(), 6u);
  // unique only finds equal neighbours, so the ids are sorted first. It returns the range of
  // surplus entries, which is empty when its begin is the end of the vector. The ids of the three
  // lists are pooled, so a repeat across layers is found too.
  std::ranges::sort(ids);
  EXPECT_EQ(std::ranges::unique(ids).begin(), ids.end());
}

TEST_F(CosmeticsTest, BelowTheThresholdItIsBrainPointsFromItEveryFiftyIsAKeyAndVideosHaveNoPrice) {
  struct Case {
    int itemPrice;
    bool rewarded;
    Currency currency;
    int amount;
  };
  // 149 and 150 sit on both sides of the threshold. From there the price is divided by 50 and
  // rounded down: 175 and 199 both give 3, 200 gives 4. The rewarded item costs the 3 videos of
  // requiredRWNumb, and its price of 300, which would be 6 keys, plays no part.
  for (const Case& c :
       {Case{149, false, Currency::BrainPoints, 149}, Case{150, false, Currency::Keys, 3},
        Case{175, false, Currency::Keys, 3}, Case{199, false, Currency::Keys, 3}, Case{200, false, Currency::Keys, 4},
        Case{250, false, Currency::Keys, 5}, Case{300, true, Currency::RewardedVideos, 3}}) {
    Hair item;
    item.itemPrice = c.itemPrice;
    item.isRewardedItem = c.rewarded;
    item.requiredRWNumb = 3;
    const CosmeticPrice price = CosmeticPrice::Of(item);
    EXPECT_EQ(price.currency, c.currency) << c.itemPrice;
    EXPECT_EQ(price.amount, c.amount) << c.itemPrice;
  }
}

TEST_F(CosmeticsTest, AFirstRunWearsNothingAndStoresTheStyleOnlyAtTheFirstChange) {
  EXPECT_EQ(Panel().CurrentTovanStyleIndexes, (std::vector<int>{-1, -1, -1}));
  // The key itself must be missing, which the indexes alone cannot show, since they read -1 either
  // way.
  EXPECT_FALSE(PlayerDataManager::Has(std::string(CosmeticPanelControls::kStyleKey)));
  EXPECT_FALSE(Worn("Tovan", "HairSlot"));

  // Putting on without a button keeps the layer, yet still writes the style and tells the figures.
  int told = 0;
  CosmeticPanelControls::OnHairItemChange().Subscribe([&] { ++told; });
  Panel().ChangeHairImage(nullptr, true, false);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Stored(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(CosmeticsTest, TakingALayerOffClearsThatLayerOnlyAndAnIndexPastTheListShowsNothing) {
  Panel().ChangeEyesImage(&Button("Glasses"), true, false);
  // Set directly in the panel, so at this point the cap is neither stored nor announced. The next
  // change writes the whole style and takes it along.
  Panel().CurrentTovanStyleIndexes[0] = kCap;
  // The mouth was bare already, but taking it off still stores the style: cap 0, glasses 2 and -1.
  Panel().ChangeMouthImage(nullptr, false, false);
  EXPECT_EQ(Stored(), (std::vector<int>{kCap, kRoundGlasses, -1}));
  ASSERT_TRUE(Worn("Tovan", "EyesSlot"));
  EXPECT_EQ(Worn("Tovan", "EyesSlot")->art.name, "cosmetics/cosmetic-eyes-glass-oldschool");

  // The hair list has 15 items, so 99 lies past its end, as an index from a longer list would. The
  // hat then resolves to null, while the glasses at 2 are still found: one bad layer does not
  // spoil the others.
  PlayerDataManager::Set(std::string(CosmeticPanelControls::kStyleKey), std::vector<int>{99, kRoundGlasses, -1});
  Panel().LoadData();
  EXPECT_EQ(Panel().CurrentHairItem(), nullptr);
  EXPECT_EQ(Panel().CurrentEyesItem()->ItemId(), "it-cosmetic-eyes-glass-oldschool");
}

TEST_F(CosmeticsTest, AHatThatCoversTheEyesTakesTheGlassesOffAndGlassesTakeThatHatOff) {
  Panel().ChangeEyesImage(&Button("Glasses"), true, false);
  // The change methods are called here without a tap on the page, so the test itself notes which
  // button is worn and marks it as equipped. That gives the hat something to clear below.
  Panel().EquippedEyesButton = &Button("Glasses");
  Button("Glasses").Equipped = true;

  Panel().ChangeHairImage(&Button("Hat"), true, false);
  // Putting on hat 11 turned the eyes from 2 to -1 in the same stored style, so a later start
  // cannot bring back both.
  EXPECT_EQ(Stored(), (std::vector<int>{kSleeper, -1, -1}));
  EXPECT_FALSE(Worn("Tovan", "EyesSlot"));
  ASSERT_TRUE(Worn("Tovan", "HairSlot"));
  EXPECT_EQ(Worn("Tovan", "HairSlot")->art.name, "cosmetics/cosmetic-hair-hat-sleeper");
  EXPECT_FALSE(Named("Tovan").FindChild("Hips/Body/Antenna")->IsActive()) << "it would poke through the hat";
  EXPECT_FALSE(Button("Glasses").Equipped);
  // The first child is the button's equippedImage, the mark on the tile. It has to go out along
  // with the Equipped flag.
  EXPECT_FALSE(Named("Glasses").Children()[0]->IsActive());

  // Now the other way round, with the hat as the worn button: the glasses return at 2, the hair
  // falls to -1, and the antenna that the hat had hidden shows again.
  Panel().EquippedHairButton = &Button("Hat");
  Panel().ChangeEyesImage(&Button("Glasses"), true, false);
  EXPECT_EQ(Stored(), (std::vector<int>{-1, kRoundGlasses, -1}));
  EXPECT_FALSE(Worn("Tovan", "HairSlot"));
  EXPECT_TRUE(Named("Tovan").FindChild("Hips/Body/Antenna")->IsActive());
  EXPECT_TRUE(Worn("Tovan", "EyesSlot"));
}

TEST_F(CosmeticsTest, APreviewDressesOnlyThePageFigureAndTakesCoveredLayersOffThePreviewOnly) {
  // The glasses are first really worn and then also previewed, so that the previewed hat has a
  // pair to remove on each side. It may remove the previewed one only.
  Panel().ChangeEyesImage(&Button("Glasses"), true, false);
  Panel().ChangeEyesImage(&Button("Glasses"), true, true);
  Panel().ChangeHairImage(&Button("Hat"), true, true);

  EXPECT_EQ(Panel().PreviewIndexes, (std::vector<int>{kSleeper, -1, -1}));
  EXPECT_TRUE(Worn("Preview", "PreviewHair"));
  EXPECT_FALSE(Worn("Preview", "PreviewEyes"));
  // Still the glasses at 2 and no hat: a preview neither writes the style nor touches the Tovan
  // figure, whose antenna stays visible.
  EXPECT_EQ(Stored(), (std::vector<int>{-1, kRoundGlasses, -1}));
  EXPECT_FALSE(Worn("Tovan", "HairSlot"));
  EXPECT_TRUE(Named("Tovan").FindChild("Hips/Body/Antenna")->IsActive());
  EXPECT_TRUE(Worn("Tovan", "EyesSlot"));
}

TEST_F(CosmeticsTest, AGiftDrawsAnItemNotOwnedAndGivesBrainPointsOnceEveryItemIsOwned) {
  const CosmeticItemList* mouths = Panel().mouthList.Get();
  for (const auto& item : mouths->cosmeticItems) {
    // Five of the six mouths are owned beforehand, so the random draw has a single candidate and
    // the result is certain.
    if (item->ItemId() != "it-cosmetic-mouth-clown") Duskel::AddItem(item->ItemId(), 1);
  }
  const CosmeticGrant last = CosmeticGifts::GrantRandom({mouths});
  EXPECT_EQ(last.itemId, "it-cosmetic-mouth-clown");
  EXPECT_TRUE(Duskel::HasItem("it-cosmetic-mouth-clown"));
  EXPECT_EQ(Panel().CurrentMouthItem(), nullptr) << "a gift is not put on";

  // Compared as a difference, so the test does not depend on how many points the player holds at
  // the start.
  const int before = Duskel::GetOwnedQuantity("it-brainpoint");
  // The first gift completed the list, so this draw finds nothing left to give and pays points in
  // place of an item.
  const CosmeticGrant none = CosmeticGifts::GrantRandom({mouths});
  EXPECT_FALSE(none.IsItem());
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-brainpoint") - before, CosmeticGifts::kBrainPointsInsteadOfCosmetic);
}

}  // namespace
}  // namespace quorbit
