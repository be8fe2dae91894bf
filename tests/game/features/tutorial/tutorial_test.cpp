#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/features/tutorial/tutorial_manager.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// The first bonus level, of the tests' own, for the one key that the tour's spin wins.
constexpr std::string_view kBonusLevels = R"yaml(
IsBonusLevelEnabled: true
bonusLevels:
  LevelDatas:
    - {levelNo: 1, prefabName: test/bonus-quiz, unlockingRequiredKey: 1, rewards: []}
bonusLevelRW:
  bonusLevelRwData:
    - {levelNumb: 0, watchCount: 0, rewardedNumb: 2}
)yaml";

// A new player on the map at level 4, who has no keys yet, with the packaged tour switched on or off.
class TutorialTest : public SdkTest {
 protected:
  void Open(bool tourOn = true) {
    Relaunch({}, [&] {
      SetContent("config/BonusLevelConfig", kBonusLevels);
      if (!tourOn) SetContent("config/TutorialConfig", "enabled: false");
    });
    StartPlayerStores();
    StoreQuestionPools({9001, 9002, 9001, 9002, 9001});
    UserProfile& user = ProfileManager::Instance()->User();
    for (int level = 1; level < kLevel; ++level) user.PassedLevels.push_back({level, 9001 + (level + 1) % 2});
    user.OpenedLevel = user.LevelIndex = kLevel;
    BonusLevelManager::Instance().UpdateLatestConfig();
    The<Scenes>().Load("Riddle");
    Step(2);
    RunFor(1);
    Duskel::SetOwnedQuantity("it-key", 0);
  }

  // Level 4 played from the map and won, and the panel's Next pressed: the player has come to level 5.
  void WinLevelFour() {
    Play("tap \"4\"\nuntil LevelPopupController/Play\ntap LevelPopupController/Play");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 5));
    RunFor(1);
    GameManager::Instance()->Success();
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::LevelUp; }, 6));
    Play("until Next\ntap Next");
  }

  static TutorialManager& Tour() { return *TutorialManager::Existing(); }
  static bool TourShown() {
    const SceneObject* tour = The<World>().FindByName("Tour");
    return tour && tour->IsActiveInHierarchy();
  }
  static int Keys() { return Duskel::GetOwnedQuantity("it-key"); }
  static const BonusLevel& FirstBonusLevel() { return GameManager::User().BonusLevels.at(0); }

  static constexpr int kLevel = 4;
};

// Led by one button at a time: to the wheel, its free spin for a key, back to the map, the first bonus level's
// unlock by that key, and into the level.
TEST_F(TutorialTest, ANewPlayerIsLedFromTheWheelsKeyIntoTheFirstBonusLevel) {
  Open();
  WinLevelFour();
  Play("until Tour/ToWheel\ntap Tour/ToWheel\nuntil Tour/Spin\nexpect visible LuckyWheel/Dial");
  Play("tap Tour/Spin\nuntil Tour/ToMap");
  EXPECT_EQ(Keys(), 1) << "the spin is aimed at a key";
  EXPECT_TRUE(TutorialManager::isTutorialActive());
  Play("tap Tour/ToMap\nuntil Tour/LetsPlay\nwait 0.5\nexpect hidden LuckyWheel/Dial");
  EXPECT_EQ(Tour().messageObj->FindInChildren<Text>()->text, "Bonus Level Unlock. \n Let's Play !");
  Play(
      "tap Tour/LetsPlay\nuntil BonusLevelPopupController/Unlock/Key\nexpect visible Tour/UnlockPointer\n"
      "expect hidden Tour/PlayLevel\ntap BonusLevelPopupController/Unlock/Key\nuntil Tour/PlayLevel");
  EXPECT_EQ(Keys(), 0);
  EXPECT_FALSE(FirstBonusLevel().isLocked);
  Play("tap Tour/PlayLevel\nwait 2");
  EXPECT_EQ(GameManager::Instance()->State(), GameState::BonusLevelPlaying);
  EXPECT_EQ(BonusLevelManager::Instance().activeLevelData.levelNo, 1);
  EXPECT_FALSE(TourShown());
  EXPECT_FALSE(TutorialManager::isTutorialActive());
  EXPECT_TRUE(TakeFaults().empty());
}

// A tap beside the step's button does nothing, and the back key at each step leaves the player a way on: the
// leave-game question is answered, the wheel put away before its spin leads back to the step that opens it, and the
// popup closed ends the tour on the map with the key kept.
TEST_F(TutorialTest, NoStepLeavesThePlayerInADeadEnd) {
  Open();
  WinLevelFour();
  const std::string stayOn = "back\nuntil Stay\ntap Stay\nwait 1\n";
  Play("until Tour/ToWheel\ntap Tour/Shade\nwait 1\nexpect Tour/ToWheel\nexpect hidden LuckyWheel/Dial\n" + stayOn +
       "expect Tour/ToWheel");
  Play("tap Tour/ToWheel\nuntil Tour/Spin\nback\nwait 1\nuntil Tour/ToWheel\nexpect hidden LuckyWheel/Dial");
  Play(
      "tap Tour/ToWheel\nuntil Tour/Spin\ntap Tour/Shade\nwait 1\nexpect Tour/Spin\ntap Tour/Spin\nwait 1\nback\n"
      "until Tour/ToMap\ntap Tour/ToMap\nuntil Tour/LetsPlay");
  EXPECT_EQ(Keys(), 1) << "the claim came though the wheel was put away";
  Play("tap Tour/Shade\nwait 1\nexpect Tour/LetsPlay\n" + stayOn +
       "tap Tour/LetsPlay\n"
       "until BonusLevelPopupController/Unlock/Key\ntap 100 1500\nwait 1\nexpect BonusLevelPopupController/Unlock/Key");
  Play("back\nwait 1\nexpect hidden BonusLevelPopupController/Card");
  EXPECT_FALSE(TourShown());
  EXPECT_FALSE(TutorialManager::isTutorialActive());
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());
  EXPECT_EQ(Keys(), 1);
  Play("tap MapWorld/Tovan\nuntil LevelPopupController/Play");
  EXPECT_TRUE(TakeFaults().empty());
}

// Replaying level 4 brings the player back to the end of level 5, after the tour's overlay is gone: nothing starts
// again, then or after a restart, and the offer of the first bonus level comes in its place.
TEST_F(TutorialTest, TheTourNeverStartsTwice) {
  Open();
  WinLevelFour();
  Play(
      "until Tour/ToWheel\ntap Tour/ToWheel\nuntil Tour/Spin\ntap Tour/Spin\nuntil Tour/ToMap\ntap Tour/ToMap\n"
      "until Tour/LetsPlay\ntap Tour/LetsPlay\nuntil BonusLevelPopupController/Unlock/Key\nback\nwait 1");
  ASSERT_FALSE(TourShown());
  Play("tap \"4\"\nuntil LevelPopupController/Play\ntap LevelPopupController/Play");
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 5));
  GameManager::Instance()->Success();
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::LevelUp; }, 6));
  Play("until Next\ntap Next\nuntil BonusLevelPopupController/Unlock/Key");
  EXPECT_FALSE(Tour().IsRunning());
  EXPECT_TRUE(TakeFaults().empty());

  Open();
  GameManager::User().OpenedLevel = GameManager::User().LevelIndex = 5;
  GameManager::Instance()->NextLevel();
  Play("until BonusLevelPopupController/Unlock/Key");
  EXPECT_FALSE(TourShown());
}

// With the tour off, the end of level 4 goes on to the next step, and the home wheel still holds a free spin that is
// aimed at a key. Outside play the tour's steps do nothing.
TEST_F(TutorialTest, WithTheTourOffTheWheelStillGivesAnAimedSpin) {
  Open(false);
  WinLevelFour();
  Play(
      "until BonusLevelPopupController/Unlock/Key\nexpect hidden Tour/ToWheel\ntap BonusLevelPopupController/Close\n"
      "until LevelPopupController/Play\ntap LevelPopupController/Close\nwait 1");
  const LuckyWheelView& wheel = *Tour().luckWeel;
  EXPECT_TRUE(wheel.tutorialSpin);
  Play("tap WheelButton\nwait 1\ntap LuckyWheel/SpinButton\nwait 2.5\ntap LuckyWheel/ClaimPrize\nwait 2");
  EXPECT_EQ(Keys(), 1);

  StateComponent<HomeScene>::Instance()->SetState(HomeScene::IDLE);
  Tour().ScrollTo(3);
  RunFor(1);
  EXPECT_EQ(ScrollController::Instance()->PageIndex(), 2);
}

}  // namespace
}  // namespace quorbit
