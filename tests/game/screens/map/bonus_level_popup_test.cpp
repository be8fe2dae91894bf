#include "engine/core/preferences.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/scenes.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/map/bonus_level_popup_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// Two bonus levels of the tests' own: the first for one key or two videos, the second for three keys or two videos.
constexpr std::string_view kBonusLevels = R"yaml(
IsBonusLevelEnabled: true
bonusLevels:
  LevelDatas:
    - {levelNo: 1, prefabName: test/bonus-quiz, unlockingRequiredKey: 1, rewards: []}
    - {levelNo: 2, prefabName: test/bonus-quiz, unlockingRequiredKey: 3, rewards: []}
bonusLevelRW:
  bonusLevelRwData:
    - {levelNumb: 0, watchCount: 0, rewardedNumb: 2}
    - {levelNumb: 1, watchCount: 0, rewardedNumb: 2}
)yaml";

// The game scene on the map page with those bonus levels, for a player who has opened level 10 and had the tour; the
// unlock buttons are those of the layout given.
class BonusLevelPopupTest : public SdkTest {
 protected:
  void Open(int unlockVersion = 1, std::string_view bonusLevels = kBonusLevels) {
    Relaunch({}, [&] { SetContent("config/BonusLevelConfig", bonusLevels); });
    StartPlayerStores();
    StoreQuestionPools({9001, 9002});
    UserProfile& user = ProfileManager::Instance()->User();
    for (int level = 1; level < kOpened; ++level) user.PassedLevels.push_back({level, level % 2 + 9001});
    user.OpenedLevel = user.LevelIndex = kOpened;
    The<Preferences>().SetInt("SpecialTutorialShown", 1);
    // The boot brings the player's records up to the configured levels.
    BonusLevelManager::Instance().UpdateLatestConfig();
    The<Scenes>().Load("Riddle");
    Step(2);
    RunFor(1);
    Init::Instance()->Config->specLevelUnlockVersion = unlockVersion;
  }

  // The popup of bonus level `number`, as the map opens it.
  void Show(int number, BonusLevelPopupState state = BonusLevelPopupState::UNLOCK) {
    MapLevelControls::Instance()->OpenLevelPopup(Manager().Levels().at(number - 1), state);
    RunFor(1);
  }

  static BonusLevelManager& Manager() { return BonusLevelManager::Instance(); }
  static BonusLevelPopupController& Popup() { return *MapLevelControls::Instance()->bonusLevelPopupController; }
  static BonusLevelPopupView& View() { return *Popup().Owner().Find<BonusLevelPopupView>(); }
  static BonusLevelPopupState State() { return Popup().Model().popupState.Value(); }
  static BonusLevel& Record(int number) { return GameManager::User().BonusLevels.at(number - 1); }
  static int Owned(const char* item) { return Duskel::GetOwnedQuantity(item); }
  static void SetOwned(const char* item, int quantity) { Duskel::SetOwnedQuantity(item, quantity); }

  static constexpr int kOpened = 10;
};

TEST_F(BonusLevelPopupTest, EachLayoutShowsItsWaysToUnlockAndAPriceOfThreeReadsInAll) {
  struct Case {
    int version;
    bool single, key, points, video, play;
  };
  // The layouts in turn, on the one popup: 6 and 7 leave the three buttons as 5 left them.
  const Case cases[] = {
      {0, true, false, false, false, false}, {1, false, true, false, true, false},
      {2, false, true, true, false, false},  {3, true, false, false, false, false},
      {4, true, false, false, false, false}, {5, false, false, true, true, false},
      {6, false, false, true, true, true},   {7, false, false, true, true, false},
  };
  Open();
  const BonusLevelPopupView& view = View();
  for (const Case& layout : cases) {
    SCOPED_TRACE(layout.version);
    Init::Instance()->Config->specLevelUnlockVersion = layout.version;
    Show(2);
    EXPECT_EQ(view.singleButtonContainer->IsActive(), layout.single);
    EXPECT_EQ(view.keyContainer->IsActive(), layout.key);
    EXPECT_EQ(view.bpContainer->IsActive(), layout.points);
    EXPECT_EQ(view.rvContainer->IsActive(), layout.video);
    EXPECT_EQ(view.unlockContainer->IsActive(), !layout.play);
    EXPECT_EQ(view.playButton->IsActive(), layout.play);
    EXPECT_EQ(State(), layout.play ? BonusLevelPopupState::PLAY : BonusLevelPopupState::UNLOCK);
    Play("expect text BonusLevelPopupController/Ribbon \"SPECIAL LEVEL 2\"");
    EXPECT_EQ(view.keyText->text, "3");
    EXPECT_EQ(view.bpText->text, "75");
    EXPECT_EQ(view.rvText->text, "0/2") << "the videos that the level's rewarded entry needs";
    Popup().Close();
    RunFor(1);
  }
  EXPECT_EQ(view.bpContainer->LocalPosition(), view.keyContainer->LocalPosition()) << "5 puts brain points first";
  // The single button says the price of its way to pay.
  for (const auto& [version, text] : {std::pair{0, "3"}, std::pair{4, "75"}, std::pair{3, "0/2"}}) {
    Init::Instance()->Config->specLevelUnlockVersion = version;
    Show(2);
    EXPECT_EQ(View().singleButtonText->text, text) << version;
    Popup().Close();
    RunFor(1);
  }
  // Layout 7 has no single button of its own: it pays nothing.
  Init::Instance()->Config->specLevelUnlockVersion = 7;
  SetOwned("it-key", 5);
  Show(2);
  Popup().OpenBonusLevelWithItem("SingleButton");
  EXPECT_EQ(Owned("it-key"), 5);
  EXPECT_EQ(State(), BonusLevelPopupState::UNLOCK);
  EXPECT_TRUE(TakeFaults().empty());
}

// Short of keys the player is taken to the shop while the popup waits, hidden, and comes back with the map; the full
// price unlocks, once, and the unlock outlasts a restart.
TEST_F(BonusLevelPopupTest, KeysUnlockOnlyAtTheFullPriceAndAShortPlayerIsSentToTheShop) {
  Open();
  SetOwned("it-key", 2);
  Show(2);
  Play("tap BonusLevelPopupController/Unlock/Key\nwait 1");
  EXPECT_EQ(ScrollController::Instance()->PageIndex(), 3) << "the shop page";
  EXPECT_EQ(Owned("it-key"), 2);
  EXPECT_TRUE(Record(2).isLocked);
  EXPECT_TRUE(Popup().IsWaitingHidden());
  EXPECT_TRUE(GameManager::Instance()->IsPopupActive()) << "the hidden popup keeps the gate";

  SetOwned("it-key", 3);
  Play(
      "tap MapTab\nwait 1\nuntil BonusLevelPopupController/Unlock/Key\ntap BonusLevelPopupController/Unlock/Key\nwait "
      "1");
  EXPECT_EQ(Owned("it-key"), 0);
  EXPECT_EQ(State(), BonusLevelPopupState::PLAY);
  Play("expect BonusLevelPopupController/Play\nexpect hidden BonusLevelPopupController/Unlock/Key");
  Popup().OpenBonusLevelWithItem("Key");
  EXPECT_EQ(Owned("it-key"), 0) << "what is unlocked is not bought again";

  Open();
  EXPECT_FALSE(Record(2).isLocked);
  EXPECT_TRUE(Record(1).isLocked);
}

TEST_F(BonusLevelPopupTest, BrainPointsPayTwentyFiveAKey) {
  Open(2);
  SetOwned("it-brainpoint", 75);
  Show(2);
  Play("tap BonusLevelPopupController/Unlock/Points\nwait 1");
  EXPECT_EQ(Owned("it-brainpoint"), 0);
  EXPECT_FALSE(Record(2).isLocked);
  EXPECT_EQ(State(), BonusLevelPopupState::PLAY);
}

// Each video paid by a ticket counts in the player's record, so a restart keeps it; the second of two unlocks.
TEST_F(BonusLevelPopupTest, TwoVideosUnlockOnTheSecondAndTheCountOutlastsARestart) {
  Open();
  SetOwned("it-ticket", 1);
  Show(2);
  Play("tap BonusLevelPopupController/Unlock/Video\nwait 1\nexpect text BonusLevelPopupController/Video/Label 1/2");
  EXPECT_EQ(Owned("it-ticket"), 0);
  EXPECT_EQ(Record(2).watchCount, 1);
  EXPECT_EQ(State(), BonusLevelPopupState::UNLOCK);

  Open();
  SetOwned("it-ticket", 1);
  Show(2);
  Play("expect text BonusLevelPopupController/Video/Label 1/2\ntap BonusLevelPopupController/Unlock/Video\nwait 1");
  EXPECT_EQ(Record(2).watchCount, 2);
  EXPECT_FALSE(Record(2).isLocked);
  EXPECT_EQ(State(), BonusLevelPopupState::PLAY);
}

// A player at level 5 with no keys, where the map has no bonus-level buttons, is sent to the lucky wheel instead of
// the shop; the popup stays hidden while the wheel is up, whatever page the pager shows, and comes back after it.
TEST_F(BonusLevelPopupTest, AtLevelFiveTheWheelGivesTheKeysAndThePopupWaitsForIt) {
  Open();
  GameManager::User().LevelIndex = 5;
  Show(1);
  Play("tap BonusLevelPopupController/Unlock/Key\nwait 1\nexpect visible LuckyWheel/Dial");
  EXPECT_TRUE(Popup().IsWaitingHidden());
  BonusLevelPopupController::PageChanged().Raise(2);
  EXPECT_TRUE(Popup().IsWaitingHidden()) << "the wheel is still up";
  Play("tap LuckyWheel/Close\nwait 1\nuntil BonusLevelPopupController/Unlock/Key");
  EXPECT_FALSE(Popup().IsWaitingHidden());
  EXPECT_FALSE(LuckyWheelView::tutorialActive());
}

// With no ticket and no network there is no video to watch, and nothing changes; a level that videos never unlock
// counts watches and stays locked.
TEST_F(BonusLevelPopupTest, VideosWithoutAnAdOrARewardedUnlockChangeNothing) {
  Open();
  Play("network off\nwait 1");
  Show(2);
  Play("tap BonusLevelPopupController/Unlock/Video\nwait 1");
  EXPECT_EQ(Record(2).watchCount, 0);

  std::string noVideos(kBonusLevels);
  noVideos.replace(noVideos.rfind("rewardedNumb: 2"), 15, "rewardedNumb: 0");
  Open(1, noVideos);
  SetOwned("it-ticket", 3);
  Show(2);
  Play(
      "tap BonusLevelPopupController/Unlock/Video\nwait 1\ntap BonusLevelPopupController/Unlock/Video\nwait 1\n"
      "tap BonusLevelPopupController/Unlock/Video\nwait 1");
  EXPECT_EQ(Record(2).watchCount, 3);
  EXPECT_TRUE(Record(2).isLocked);
}

TEST_F(BonusLevelPopupTest, PlayOpensTheLevelAndTheBackKeyClosesThePopup) {
  Open();
  Show(1);
  Play("back\nwait 1\nexpect hidden BonusLevelPopupController/Card");
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());

  // Closed while its preview is on the way: the preview goes back, and nothing holds the gate.
  const int previews = The<AssetCatalog>().UseCount("test/bonus-quiz_P");
  MapLevelControls::Instance()->OpenLevelPopup(Manager().Levels().at(0), BonusLevelPopupState::UNLOCK);
  Step();
  Popup().Close();
  RunFor(1);
  EXPECT_EQ(The<AssetCatalog>().UseCount("test/bonus-quiz_P"), previews) << "the page's panels keep theirs";
  EXPECT_FALSE(Popup().Owner().IsActive());
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());

  Record(1).isLocked = false;
  Show(1, BonusLevelPopupState::PLAY);
  Play("tap BonusLevelPopupController/Play\nwait 2");
  EXPECT_EQ(GameManager::Instance()->State(), GameState::BonusLevelPlaying);
  EXPECT_EQ(Manager().activeLevelData.levelNo, 1);
  EXPECT_FALSE(Popup().Owner().IsActive());
  EXPECT_TRUE(TakeFaults().empty());
}

// After every fifth level the next bonus level is offered, up to the count that the game offers; once it is turned
// down the level popup follows. With the bonus levels off nothing is offered and nothing holds the gate.
TEST_F(BonusLevelPopupTest, EveryFifthLevelOffersItsBonusLevelThenTheLevelPopup) {
  Open();
  const auto end = [](int levelIndex) {
    GameManager::User().LevelIndex = GameManager::User().OpenedLevel = levelIndex;
    GameManager::Instance()->NextLevel();
  };
  end(5);
  Play("until BonusLevelPopupController/Unlock/Key\nexpect text BonusLevelPopupController/Ribbon \"SPECIAL LEVEL 1\"");
  Play(
      "tap BonusLevelPopupController/Close\nuntil LevelPopupController/Play\nexpect text LevelPopupController/Number "
      "5");
  Play("tap LevelPopupController/Close\nwait 1");

  // Beyond the levels there are, and between fifth levels, the level popup comes by itself.
  for (const int levelIndex : {15, 11}) {
    end(levelIndex);
    Play(
        "until LevelPopupController/Play\nwait 0.5\nexpect hidden BonusLevelPopupController/Card\n"
        "tap LevelPopupController/Close\nwait 1");
  }

  std::string off(kBonusLevels);
  off.replace(off.find("IsBonusLevelEnabled: true"), 25, "IsBonusLevelEnabled: false");
  Open(1, off);
  end(5);
  Play("until LevelPopupController/Play\nexpect hidden BonusLevelPopupController/Card");
}

}  // namespace
}  // namespace quorbit
