/*
 * Plays the cosmetic popups and the level-complete gifts in the running game and checks what the
 * player ends up owning and paying. Schedules set the levels on which a popup is due, ending such
 * a level opens it, taps pay and collect, and an event reports the id of the item given. What can
 * still be won depends on the items owned in Duskel, so tests first own nearly everything in a
 * layer to make a random choice predictable. A derived fixture opens the level-complete panel with
 * gift lists of its own, and the last fixture checks how remote text replaces the authored lists.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/scenes.h"
#include "game/features/cosmetics/compliment_schedules.h"
#include "game/features/cosmetics/cosmetic_gift_popup.h"
#include "game/features/cosmetics/cosmetic_gift_popup_manager.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_option_list.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/cosmetics/random_cosmetic_popup.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/startup/app_manager.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::BasaltoCore::Basalto;
using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::Toolery::InitializationResult;
using testing::ElementsAre;
using testing::IsEmpty;

// The names under which the popups stand in the scene; the Play scripts use them as the first part
// of a path.
constexpr std::string_view kRoulette = "RandomCosmeticPopUpController";
constexpr std::string_view kGift = "CosmeticGiftPopupController";

// The game scene after the boot, with the packaged catalogue on its cosmetics page and a player who has come to
// level 30.
class CosmeticPopupsTest : public SdkTest {
 protected:
  void SetUp() override {
    Relaunch();
    StartPlayerStores();
    StoreQuestionPools({9001, 9002});
    The<Scenes>().Load("Riddle");
    Step(2);
    RunFor(2);
    // Zero intervals and counts switch both popups off, so none opens until a test sets its own
    // schedule. This comes after the boot so that it has the last word over the settings read
    // there.
    Manager().ReadSchedules("0,0,0", "0,0,0,0", 1);
    // Listens to the roulette alone. The gift popup has an event of its own, which the gift tests
    // add to the same list.
    OnRewardGiven().Subscribe(this, [this](const std::string& id) { granted.push_back(id); });
  }

  static CosmeticGiftPopUpManager& Manager() { return *CosmeticGiftPopUpManager::Instance(); }
  static CosmeticPanelControls& Panel() { return *CosmeticPanelControls::Existing(); }
  static RandomCosmeticPopUpController::RewardEvent& OnRewardGiven() {
    return RandomCosmeticPopUpController::OnRewardGiven();
  }
  static int BrainPoints() { return Duskel::GetOwnedQuantity("it-brainpoint"); }
  // Adds the difference, which is negative when the player has more than wanted: from 200 to 150
  // it adds -50.
  static void SetBrainPoints(int points) { Duskel::AddItem("it-brainpoint", points - BrainPoints()); }

  // Owns the first `count` items of a layer, or all of them with -1.
  static void Own(const Handle<CosmeticItemList>& list, int count = -1) {
    // std::ssize gives a signed length, so it compares cleanly with the int index. A count beyond
    // the end of the list owns the whole layer.
    for (int index = 0; index < std::ssize(list->cosmeticItems); ++index) {
      if (count < 0 || index < count) Duskel::AddItem(list->cosmeticItems[index]->ItemId(), 1);
    }
  }

  // The level just completed, and the end of the level that follows it.
  void EndLevel(int completed) {
    UserProfile& user = GameManager::User();
    // The profile stands one level past the completed one before NextLevel runs. A schedule names
    // the completed level: EndLevel(10) opens what is due on 10 although LevelIndex is then 11.
    user.LevelIndex = completed + 1;
    user.OpenedLevel = completed + 1;
    GameManager::Instance()->NextLevel();
    Step(2);
  }

  // The grid slots that the roulette has lit.
  static std::vector<RandomCosmeticItem*> LitSlots() {
    std::vector<RandomCosmeticItem*> lit;
    for (RandomCosmeticItem* slot : The<World>().FindAll<RandomCosmeticItem>()) {
      // The highlight and the slot must both be visible, so a highlight left on in a hidden slot
      // is not counted.
      if (slot->Owner().IsActiveInHierarchy() && slot->selectedImage->IsActiveInHierarchy()) lit.push_back(slot);
    }
    return lit;
  }

  // The items in the visible slots; slots that hold no item are passed over, so the size is the
  // number still on offer.
  static std::vector<std::string> ShownItems() {
    std::vector<std::string> ids;
    for (RandomCosmeticItem* slot : The<World>().FindAll<RandomCosmeticItem>()) {
      if (slot->Owner().IsActiveInHierarchy() && slot->item) ids.push_back(slot->item->ItemId());
    }
    return ids;
  }

  static std::vector<std::string> Ids(const std::vector<const CosmeticItem*>& items) {
    std::vector<std::string> ids;
    for (const CosmeticItem* item : items) ids.push_back(item->ItemId());
    return ids;
  }

  // Ids in the order they were given, so a test can tell one grant from two and a right item from
  // a wrong one.
  std::vector<std::string> granted;
};

TEST_F(CosmeticPopupsTest, EachSettingIsReadAsAStartAnIntervalAndACountFromTheLevelsOpened) {
  // The gift setting has three fields: start, interval, count. The random one puts a payment type
  // in front of the same three.
  struct Case {
    std::string gift, random;
    int openedLevel;
    bool giftOn;
    std::vector<int> giftLevels;
    bool randomOn;
    std::vector<int> randomLevels;
  };
  // With level 30 opened, a start of 10 has passed, so counting begins at 31: 31, 46, 61 and so
  // on. A negative interval counts down and stops above 0, which ends the last row at 3, 2, 1
  // despite its huge count. At the top, 355 and 356 are kept while 357 and 360 are cut. A zero
  // interval, a wrong number of fields or a word switches the popup off, but a list left empty by
  // the cut is still on.
  const Case cases[] = {
      {"10,15,5", "0,10,15,5", 30, true, {31, 46, 61, 76, 91}, true, {31, 46, 61, 76, 91}},
      {"10,15,5", "1, +10 ,15,5", 1, true, {10, 25, 40, 55, 70}, true, {10, 25, 40, 55, 70}},
      {"5,0,3", "0,5,10,3", 1, false, {}, true, {5, 15, 25}},
      {"10,15,5,1", "10,15,5", 1, false, {}, false, {}},
      {"0,0,0", "0,0,0,0", 1, false, {}, false, {}},
      {"", "a,1,2,3", 1, false, {}, false, {}},
      {"20,-5,3", "0,20,5,1", 1, true, {20, 15, 10}, true, {20}},
      {"350,5,4", "0,356,5,4", 1, true, {350, 355}, true, {356}},
      {"357,1,2", "0,3,-1,2000000000", 1, true, {}, true, {3, 2, 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.gift + " / " + test.random);
    // One manager reads all the rows in turn, so a list that was added to instead of replaced
    // would show in the next row.
    Manager().ReadSchedules(test.gift, test.random, test.openedLevel);
    EXPECT_EQ(Manager().cosmeticGiftPopUpEnabled, test.giftOn);
    EXPECT_EQ(Manager().cosmeticGiftPopUpLevels, test.giftLevels);
    EXPECT_EQ(Manager().randomCosmeticPopUpEnabled, test.randomOn);
    EXPECT_EQ(Manager().randomCosmeticPopUpLevels, test.randomLevels);
  }
  Manager().ReadSchedules("0,0,0", "1,10,15,5", 1);
  // The payment type is kept apart from the levels. The roulette tests below use both kinds: 0
  // takes brain points and 1 takes a ticket.
  EXPECT_EQ(Manager().randomCosmeticPaymentType, 1);
}

// The roulette, played by taps: it takes 100 brain points, jumps 2 × 3 times among the three hats left, and three
// seconds after its last jump the hat it rests on is the player's and the cosmetics page comes up.
TEST_F(CosmeticPopupsTest, TheRouletteGrantsTheItemItStopsOn) {
  // Owning the first twelve hats leaves three, which is what the roulette can show and jump
  // between.
  Own(Panel().hairList, 12);
  SetBrainPoints(150);
  Manager().ReadSchedules("0,0,0", "0,10,15,5", 30);
  EndLevel(31);
  ASSERT_TRUE(Basalto::Instance()->FindFirst<RandomCosmeticPopUpController>());
  Play(Format("until {0}/Play\nwait 0.5", kRoulette));
  EXPECT_EQ(ShownItems().size(), 3u);
  EXPECT_TRUE(GameManager::Instance()->IsPopupActive());
  // Level 31 leaves the list once its popup has opened, so the same level does not bring it up
  // twice.
  EXPECT_THAT(Manager().randomCosmeticPopUpLevels, ElementsAre(46, 61, 76, 91));

  Play(Format("tap {0}/Play\nwait 2.9", kRoulette));
  // 150 less the price of 100.
  EXPECT_EQ(BrainPoints(), 50);
  ASSERT_EQ(LitSlots().size(), 1u);
  // Kept as a string, because the slot it comes from goes away with the popup.
  const std::string stoppedOn = LitSlots().front()->item->ItemId();
  // The last jump is at 2.75 s, so the grant is due at 5.75 s. This wait ends at 2.9 + 2.6 = 5.5
  // s, just before it, and the next one at 5.9 s, just after. Changing the length or number of
  // jumps means working out all three waits again.
  Play("wait 2.6");
  ASSERT_EQ(LitSlots().size(), 1u);
  EXPECT_EQ(LitSlots().front()->item->ItemId(), stoppedOn) << "the last jump came 2.75 s after play";
  EXPECT_FALSE(Duskel::HasItem(stoppedOn)) << "three seconds after it";
  Play("wait 0.4");
  EXPECT_THAT(granted, ElementsAre(stoppedOn));
  EXPECT_TRUE(Duskel::HasItem(stoppedOn));
  // Page 1 is the cosmetics page.
  EXPECT_EQ(ScrollController::Instance()->PageIndex(), 1);
  Play("wait 1");
  EXPECT_FALSE(Basalto::Instance()->FindFirst<RandomCosmeticPopUpController>());
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());
}

// With every hat owned the roulette opens on the mouths, and a ticket plays for it in place of a video.
TEST_F(CosmeticPopupsTest, TheRouletteOpensOnTheFirstLayerWithSomethingToWinAndPlaysForIt) {
  Own(Panel().hairList);
  // Five of the mouths are owned, which leaves the last. The test gives the player no eyes, so
  // opening on the mouths also shows that they are tried before the eyes.
  Own(Panel().mouthList, 5);
  Duskel::AddItem("it-ticket", 1);
  SetBrainPoints(500);
  Manager().ReadSchedules("0,0,0", "1,10,15,5", 1);
  EndLevel(10);
  Play(Format("until {0}/Play\nwait 0.5\nexpect picture {0}/Play/Face/RvIcon admission-tickets", kRoulette));
  EXPECT_THAT(ShownItems(), ElementsAre(Panel().mouthList->cosmeticItems.back()->ItemId()));
  // Choosing a layer with nothing left to win changes nothing: the mouths stay on show.
  Play(Format("tap {0}/HairButton\nwait 0.2", kRoulette));
  EXPECT_THAT(ShownItems(), ElementsAre(Panel().mouthList->cosmeticItems.back()->ItemId())) << "no hats to win";

  Play(Format("tap {0}/Play\nwait 0.3", kRoulette));
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-ticket"), 0);
  EXPECT_EQ(BrainPoints(), 500) << "payment type 1 never takes brain points";
  // A single item needs no long run: it is given within 0.3 + 3.1 = 3.4 s of play, where three
  // hats took 5.75 s.
  Play("wait 3.1");
  EXPECT_THAT(granted, ElementsAre(Panel().mouthList->cosmeticItems.back()->ItemId()));
  // A layer's Card is active while that layer is the open one.
  EXPECT_TRUE(Panel().mouthPanel->FindChild("Card")->IsActive()) << "the page opens on the mouths";
}

// A roulette with nothing to win in any layer charges nothing and stays open to be closed.
TEST_F(CosmeticPopupsTest, ARouletteWithNothingToWinTakesNoPayment) {
  // Three times the price, so a balance that stays the same cannot be explained by a player too
  // poor to pay.
  SetBrainPoints(300);
  // Mounted and opened by hand; no schedule is read and no level ends before it.
  const auto popup = Basalto::Instance()->Mount<RandomCosmeticPopUpController>();
  ASSERT_TRUE(popup);
  popup->Open();
  // Five seconds is longer than the 3.4 s in which a single item was granted above, so a late
  // grant would be seen.
  Play(Format("wait 0.5\ntap {0}/Play\nwait 5", kRoulette));
  EXPECT_EQ(BrainPoints(), 300);
  EXPECT_THAT(granted, IsEmpty());
  Play(Format("tap {0}/Close\nwait 1", kRoulette));
  EXPECT_FALSE(Basalto::Instance()->FindFirst<RandomCosmeticPopUpController>());
}

TEST_F(CosmeticPopupsTest, APlayerWhoOwnsEverythingGetsTheLevelPopupAndTheLevelStaysDue) {
  for (const auto* list : {&Panel().hairList, &Panel().eyesList, &Panel().mouthList}) Own(*list);
  Manager().ReadSchedules("0,0,0", "0,10,15,5", 1);
  EndLevel(10);
  Play("until LevelPopupController/Play");
  EXPECT_FALSE(Basalto::Instance()->FindFirst<RandomCosmeticPopUpController>());
  // The popup gave way without using up its level: 10 is still first in the list, so CheckLevel
  // goes on answering yes.
  EXPECT_TRUE(Manager().CheckLevel());
  EXPECT_THAT(Manager().randomCosmeticPopUpLevels, ElementsAre(10, 25, 40, 55, 70));
}

// A level due for both opens the gift, which shows the ticket once one is earned; the ticket pays for the video,
// and getting gives an item not owned without putting it on.
TEST_F(CosmeticPopupsTest, TheGiftComesBeforeTheRouletteAndGivesAnItemNotOwnedForAVideo) {
  CosmeticGiftPopupController::OnRewardGiven().Subscribe(this,
                                                         [this](const std::string& id) { granted.push_back(id); });
  // One mouth is left in the whole catalogue, so the gift's choice is known in advance.
  Own(Panel().hairList);
  Own(Panel().eyesList);
  Own(Panel().mouthList, 5);
  // A copy of what is worn now, compared at the end to show that a gift changes ownership only.
  const std::vector<int> style = Panel().CurrentTovanStyleIndexes;
  Manager().ReadSchedules("10,15,5", "0,10,15,5", 1);
  EndLevel(10);
  Play(Format("until {0}/Watch\nwait 0.5\nexpect picture {0}/Watch/Face/Icon clapper-board", kGift));
  EXPECT_FALSE(Basalto::Instance()->FindFirst<RandomCosmeticPopUpController>());
  // Only the gift has used up level 10. The roulette keeps it, since it was due but did not open.
  EXPECT_THAT(Manager().cosmeticGiftPopUpLevels, ElementsAre(25, 40, 55, 70));
  EXPECT_THAT(Manager().randomCosmeticPopUpLevels, ElementsAre(10, 25, 40, 55, 70));
  EXPECT_TRUE(GameManager::Instance()->IsPopupActive());

  Duskel::AddItem("it-ticket", 1);
  // The icon changes while the popup is open, so a ticket earned at that point is taken into
  // account. Get appears only after the ticket has been spent, in place of Watch.
  Play(Format("expect picture {0}/Watch/Face/Icon admission-tickets\ntap {0}/Watch\nuntil {0}/Get", kGift));
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-ticket"), 0);
  Play(Format("expect hidden {0}/Watch\ntap {0}/Get\nwait 1", kGift));
  const std::string lastMouth = Panel().mouthList->cosmeticItems.back()->ItemId();
  EXPECT_THAT(granted, ElementsAre(lastMouth));
  EXPECT_TRUE(Duskel::HasItem(lastMouth));
  EXPECT_EQ(Panel().CurrentTovanStyleIndexes, style) << "given, not worn";
  EXPECT_EQ(ScrollController::Instance()->PageIndex(), 1);
  EXPECT_FALSE(Basalto::Instance()->FindFirst<CosmeticGiftPopupController>());
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());
}

TEST_F(CosmeticPopupsTest, AGiftOnceEverythingIsOwnedGivesBrainPointsAndNoItem) {
  for (const auto* list : {&Panel().hairList, &Panel().eyesList, &Panel().mouthList}) Own(*list);
  CosmeticGiftPopupController::OnRewardGiven().Subscribe(this,
                                                         [this](const std::string& id) { granted.push_back(id); });
  Duskel::AddItem("it-ticket", 1);
  // Starting from nothing makes the final balance equal to the gift itself.
  SetBrainPoints(0);
  Manager().ReadSchedules("10,15,5", "0,0,0,0", 1);
  EndLevel(10);
  Play(Format("until {0}/Watch\nwait 0.5\ntap {0}/Watch\nuntil {0}/Get\ntap {0}/Get\nwait 1", kGift));
  EXPECT_THAT(granted, IsEmpty());
  EXPECT_EQ(BrainPoints(), CosmeticGifts::kBrainPointsInsteadOfCosmetic);
  EXPECT_FALSE(Basalto::Instance()->FindFirst<CosmeticGiftPopupController>());
}

// The page opens on the given item's layer, and that layer's tab shows that something new is there.
TEST_F(CosmeticPopupsTest, TheGiftOpensTheCosmeticsPageOnTheLayerOfTheItemGiven) {
  CosmeticGiftPopupController::OnRewardGiven().Subscribe(this,
                                                         [this](const std::string& id) { granted.push_back(id); });
  // With everything owned, each round takes one item away, so that item is the only one the gift
  // can choose. Getting it back restores the full set for the next round.
  for (const auto* list : {&Panel().hairList, &Panel().eyesList, &Panel().mouthList}) Own(*list);
  const auto isOpen = [](const Handle<SceneObject>& layer) { return layer->FindChild("Card")->IsActive(); };
  int level = 10;
  for (const auto& [list, layer] :
       {std::pair{Panel().eyesList, Panel().eyesPanel}, std::pair{Panel().hairList, Panel().hairPanel},
        std::pair{Panel().mouthList, Panel().mouthPanel}}) {
    const std::string left = list->cosmeticItems.front()->ItemId();
    SCOPED_TRACE(left);
    Duskel::RemoveItem(left, 1);
    Duskel::AddItem("it-ticket", 1);
    // Schedules this one level. A start equal to the opened level is still kept; only a start
    // already passed is moved on, as the first test of this fixture shows.
    Manager().ReadSchedules(Format("{0},15,1", level), "0,0,0,0", level);
    // The increment comes after the schedule above has used the level, so the rounds run on 10, 11
    // and 12 and none ends a level twice.
    EndLevel(level++);
    Play(Format("until {0}/Watch\nwait 0.5\ntap {0}/Watch\nuntil {0}/Get\ntap {0}/Get\nwait 1", kGift));
    ASSERT_FALSE(granted.empty());
    EXPECT_EQ(granted.back(), left);
    EXPECT_EQ(ScrollController::Instance()->PageIndex(), 1);
    for (const Handle<SceneObject>& other : {Panel().eyesPanel, Panel().hairPanel, Panel().mouthPanel}) {
      // Exactly one of the three layers may be open, the one of the item given.
      EXPECT_EQ(isOpen(other), other == layer);
    }
    // The search takes in inactive objects, so a mark that exists but is not lit fails on the last
    // check and not as if it were missing.
    const CosmeticTabNotify* mark = layer->FindInChildren<CosmeticTabNotify>(Search::IncludeInactive);
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->notification->IsActive());
  }
}

// Closing grants nothing, lets the gate go, and the next level ends as any other.
TEST_F(CosmeticPopupsTest, ClosingTheGiftGrantsNothing) {
  Manager().ReadSchedules("10,15,5", "0,0,0,0", 1);
  EndLevel(10);
  Play(Format("until {0}/NoThanks\nwait 0.5\ntap {0}/NoThanks\nwait 1", kGift));
  EXPECT_THAT(granted, IsEmpty());
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());
  EXPECT_FALSE(Basalto::Instance()->FindFirst<CosmeticGiftPopupController>());
  // The schedule goes 10, 25, 40, so 11 is not due and the usual level popup has to come up.
  EndLevel(11);
  Play("until LevelPopupController/Play");
}

// The level-complete panel of level 9, opened as the game manager opens it, with these schedules.
class LevelCompleteGiftTest : public CosmeticPopupsTest {
 protected:
  // Puts the lists straight into the live configuration, without remote text, then loads and
  // arranges a new panel. The reference returned is good only until the next call, which destroys
  // that panel.
  WinPanelControls& OpenPanel(std::vector<ComplimentCosmeticModel> cosmetics, std::vector<KeyRewardedModel> keys,
                              bool cosmeticsOn = true) {
    ComplimentCosmeticConfig& cosmetic = *ComplimentCosmeticManager::Instance().config;
    cosmetic.ComplimentCosmeticActive = cosmeticsOn;
    cosmetic.complimentCosmeticCollection.ComplimentCosmeticModels = std::move(cosmetics);
    KeyRewardedManager::Instance().config->keyRewardedCollection.KeyRewardedModels = std::move(keys);
    // The player stands on level 10, so the level just completed is 9 and entries with lv 9 apply.
    GameManager::User().LevelIndex = GameManager::User().OpenedLevel = 10;
    // An earlier panel must be gone before the new one loads, or a tap by name could land on its
    // buttons. The step lets the destruction take effect.
    if (WinPanelControls* old = The<World>().Find<WinPanelControls>()) {
      old->Owner().Destroy();
      Step();
    }
    Handle<SceneObject> panel;
    // The load may finish in a later frame. The callback writes to a local variable, which is
    // sound only because the wait below stays in this function until the panel has come.
    The<AssetCatalog>().Instantiate("panels/level-complete").Then([&panel](const auto& loaded) {
      panel = loaded.Get();
    });
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(panel); }));
    WinPanelControls& controls = panel->Get<WinPanelControls>();
    controls.ArrangeUIAccordingToWinPanelState(7);
    Step(2);
    return controls;
  }

  // An empty handle counts as not shown. Handles to scene objects take this overload; handles to
  // components take the template below, which asks the component's owner.
  static bool Shown(const Handle<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }
  template <class T>
  static bool Shown(const Handle<T>& component) {
    return component && component->Owner().IsActiveInHierarchy();
  }
};

TEST_F(LevelCompleteGiftTest, TheFirstEntryOfTheLevelChoosesTheGiftAndKeysComeOnlyWithoutACosmetic) {
  // With no hat left to win, an entry for the hats has nothing to give. That is why type 1 leads
  // to keys in the second case.
  Own(Panel().hairList);
  using C = ComplimentCosmeticModel;
  // In the second case the lv 8 entry is passed over and the first lv 9 entry, the hats, decides;
  // the type 3 entry after it is not tried. Type 7 stands for no layer, the fourth case has the
  // switch off, and lv 10 is not the completed level.
  const struct {
    std::vector<C> cosmetics;
    bool cosmeticsOn;
    bool cosmetic, keys;
  } cases[] = {
      {{C{.lv = 9, .giftType = 3}, C{.lv = 9, .giftType = 1}}, true, true, false},
      {{C{.lv = 8, .giftType = 0}, C{.lv = 9, .giftType = 1}, C{.lv = 9, .giftType = 3}}, true, false, true},
      {{C{.lv = 9, .giftType = 7}}, true, false, true},
      {{C{.lv = 9, .giftType = 0}}, false, false, true},
      {{C{.lv = 10, .giftType = 0}}, true, false, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(Format("{0} entries, first type {1}", test.cosmetics.size(), test.cosmetics.front().giftType));
    // Keys are due on level 9 in every case, so their absence can only come from a cosmetic that
    // takes their place.
    WinPanelControls& panel = OpenPanel(test.cosmetics, {{.lv = 9}}, test.cosmeticsOn);
    EXPECT_EQ(Shown(panel.complimentCosmeticPanels), test.cosmetic);
    EXPECT_EQ(Shown(panel.keyRewardedPanels), test.keys);
    // On two bools this means that exactly one is true: either a gift or the claim button is
    // shown, never both and never neither.
    EXPECT_NE(Shown(panel.claimButton), test.cosmetic || test.keys) << "the gift takes the claim's place";
    if (test.cosmetic) {
      // In the one case that shows a cosmetic the first entry is of type 3, which gives a mouth.
      EXPECT_EQ(panel.cosmeticGiftItem->Layer(), CosmeticLayer::Mouth);
    }
  }
  // No cosmetics, and keys for another level: no gift applies, so the plain claim comes back.
  WinPanelControls& plain = OpenPanel({}, {{.lv = 8}});
  EXPECT_FALSE(Shown(plain.keyRewardedPanels));
  EXPECT_TRUE(Shown(plain.claimButton));
}

// The panel's look is a remote number; one that names no panel of the game must still end the level on a panel.
TEST_F(LevelCompleteGiftTest, AVariantThatNamesNoPanelShowsTheFirst) {
  // One number below the range and one beyond it.
  for (const int variant : {-1, 5}) {
    ComplimentCosmeticManager::Instance().config->ComplimentCosmeticPanelType = variant;
    GameManager& game = *GameManager::Instance();
    game.SetActiveLevel(1);
    game.GetLevel();
    // The level has to be in play before it can be won.
    ASSERT_TRUE(RunUntil([&] { return game.State() == GameState::Playing; }, 3));
    RunFor(0.6);
    game.Success();
    ASSERT_TRUE(RunUntil([&] { return game.State() == GameState::LevelUp; }, 6)) << variant;
    Play("until Next");
    // Removed so that the next round waits for its own panel and does not find Next on this one.
    The<World>().Find<WinPanelControls>()->Owner().Destroy();
    Step();
  }
}

// Each claim is paid with a ticket here, in place of a video.
TEST_F(LevelCompleteGiftTest, TheCosmeticIsGivenOnceAndTheKeysPayOneThenTwo) {
  std::vector<std::string> given;
  WinPanelControls::OnCosmeticGiven().Subscribe(this, [&given](const std::string& id) { given.push_back(id); });
  WinPanelControls& panel = OpenPanel({{.lv = 9, .giftType = 2}}, {});
  // Read before the taps, while the panel still offers the item.
  const std::string id = panel.cosmeticGiftItem->ItemId();
  Duskel::AddItem("it-ticket", 2);
  // Two taps with two tickets: the second tap meets a gift already given, so one ticket is left
  // over.
  Play("tap ComplimentGift\nwait 0.5\ntap ComplimentGift\nwait 0.5");
  EXPECT_THAT(given, ElementsAre(id));
  EXPECT_TRUE(Duskel::HasItem(id));
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-ticket"), 1) << "a given gift takes no second payment";
  EXPECT_TRUE(Shown(panel.giftTick));
  EXPECT_FALSE(panel.complimentCosmeticPanels->interactable);
  const CosmeticTabNotify* mark = Panel().eyesPanel->FindInChildren<CosmeticTabNotify>(Search::IncludeInactive);
  ASSERT_TRUE(mark);
  EXPECT_TRUE(mark->notification->IsActive()) << "the page marks the gift as new";

  WinPanelControls& keys = OpenPanel({}, {{.lv = 9}});
  Duskel::AddItem("it-ticket", 2);
  // Keys are compared with the amount held beforehand, since the player may already own some.
  const int before = Duskel::GetOwnedQuantity("it-key");
  // The first claim pays 1 and the second 2, so the total goes 1, then 3. The third tap pays
  // nothing.
  for (const int total : {1, 3, 3}) {
    Play("tap KeyGift\nwait 0.5");
    EXPECT_EQ(Duskel::GetOwnedQuantity("it-key") - before, total);
  }
  EXPECT_EQ(keys.keyRewardedText->text, "+2");
  EXPECT_FALSE(keys.keyRewardedPanels->interactable);
  // One ticket was left from the cosmetic and two were added; two paid claims take the three down
  // to one.
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-ticket"), 1);
}

class ComplimentSchedulesTest : public SdkTest {
 protected:
  void SetUp() override { Relaunch(); }
};

TEST_F(ComplimentSchedulesTest, TheRemoteListReplacesTheAuthoredOneWholeOrNotAtAll) {
  ComplimentCosmeticManager& cosmetic = ComplimentCosmeticManager::Instance();
  ASSERT_TRUE(cosmetic.config);
  EXPECT_EQ(cosmetic.State(), InitializationResult::Initialized);
  // A copy of the list as it stands with blank remote data, before any remote text is tried.
  const std::vector<ComplimentCosmeticModel> authored = cosmetic.UpdateLatestConfig();
  EXPECT_FALSE(authored.empty()) << "blank remote data keeps the authored list";

  cosmetic.config->ComplimentCosmeticData =
      R"({"ComplimentCosmeticModels":[{"lv":9,"giftType":0},{"lv":24,"giftType":2}]})";
  EXPECT_THAT(cosmetic.UpdateLatestConfig(), ElementsAre(ComplimentCosmeticModel{.lv = 9, .giftType = 0},
                                                         ComplimentCosmeticModel{.lv = 24, .giftType = 2}));
  cosmetic.config->ComplimentCosmeticData = R"({"ComplimentCosmeticModels":[{"lv":3,"giftType":1},)";
  // The text breaks off after a complete entry. That entry must not get through: the parse fails
  // as a whole and the two entries from before stay in force.
  EXPECT_ANY_THROW(cosmetic.UpdateLatestConfig());
  EXPECT_EQ(cosmetic.config->complimentCosmeticCollection.ComplimentCosmeticModels.size(), 2u);
  cosmetic.config->ComplimentCosmeticData = "  ";
  // Blanks count as no remote data. What stays is the list in force, the two remote entries, and
  // not the authored one.
  EXPECT_EQ(cosmetic.UpdateLatestConfig().size(), 2u);

  KeyRewardedManager& keys = KeyRewardedManager::Instance();
  keys.config->KeyRewardedData = R"({"KeyRewardedModels":[{"lv":14}]})";
  EXPECT_THAT(keys.UpdateLatestConfig(), ElementsAre(KeyRewardedModel{.lv = 14}));
}

TEST_F(ComplimentSchedulesTest, ASwitchThatIsOffFailsTheStartAndKeepsTheConfigurationReadable) {
  // The content is replaced from inside the relaunch, so the managers already find the switch off
  // when they start.
  Relaunch({}, [this] {
    SetContent("config/KeyRewardedConfig",
               "KeyRewardedActive: false\nkeyRewardedCollection: {KeyRewardedModels: [{lv: 14}]}");
  });
  KeyRewardedManager& keys = KeyRewardedManager::Instance();
  EXPECT_EQ(keys.State(), InitializationResult::FailedToInitialize);
  // The failed start reports only that the feature is off. The configuration was loaded all the
  // same, so its list can still be read.
  EXPECT_THAT(keys.UpdateLatestConfig(), ElementsAre(KeyRewardedModel{.lv = 14}));
  // The two managers start separately: one that is switched off does not hold back the other.
  EXPECT_EQ(ComplimentCosmeticManager::Instance().State(), InitializationResult::Initialized);
}

}  // namespace
}  // namespace quorbit
