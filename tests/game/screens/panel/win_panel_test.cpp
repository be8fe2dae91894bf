/*
 * Checks the level-complete panel, from the pure rules behind it to whole claims over scripted
 * ads. The rules choose the panel's kind, the wheel's pin and payout, the ad event names and the
 * card's turn. WinPanelTest then opens the real panel for a level just completed, taps its
 * buttons, ends the ads by hand and compares the brain points, the events sent and the returns to
 * the map. Time has to run after an ad closes before a payment is counted.
 */
#include <cmath>

#include "engine/scene/asset_catalog.h"
#include "game/flow/game_manager.h"
#include "game/screens/panel/win_panel_animations.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/screens/panel/win_panel_wheel_controls.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::HalvaneModule::Halvane;

// The arguments are the level, the wheel's interval and the gift box's interval. A level divisible
// by an interval gets that panel: 9 with 3 gives the wheel, and 30, divisible by both 3 and 10,
// gives the gift box. An interval of zero turns its kind off, so 9 with a wheel interval of 0 is
// plain. 355 is divisible by 5 and is plain all the same.
TEST(WinPanelModeTest, TheGiftBoxComesBeforeTheWheelAndTheLevelBelowTheLastIsPlain) {
  const struct {
    int level;
    double wheel, giftBox;
    WinPanelState expected;
  } cases[] = {
      {9, 3, 10, WinPanelState::WITHWHEELS}, {30, 3, 10, WinPanelState::GIFTBOX},   {20, 3, 10, WinPanelState::GIFTBOX},
      {7, 3, 10, WinPanelState::NORMAL},     {355, 5, 10, WinPanelState::NORMAL},   {9, 0, 10, WinPanelState::NORMAL},
      {10, 3, 0, WinPanelState::NORMAL},     {12, 3, 0, WinPanelState::WITHWHEELS},
  };
  for (const auto& [level, wheel, giftBox, expected] : cases) {
    EXPECT_EQ(WinPanelModeFor(level, wheel, giftBox), expected) << level << " " << wheel << " " << giftBox;
  }
}

TEST(WinPanelWheelTest, ThePinSweepsFromEdgeToEdgeAndTheZonesPayByTheirSide) {
  // At 450 degrees a second the 180 degrees from edge to edge take 0.4 seconds. At 0.2 the pin has
  // covered 90 and stands upright, and at 0.8 it is back where it began.
  EXPECT_FLOAT_EQ(WheelPinAngle(0, 450), -90);
  EXPECT_FLOAT_EQ(WheelPinAngle(0.2, 450), 0);
  EXPECT_FLOAT_EQ(WheelPinAngle(0.4, 450), 90);
  EXPECT_FLOAT_EQ(WheelPinAngle(0.6, 450), 0);
  EXPECT_FLOAT_EQ(WheelPinAngle(0.8, 450), -90);
  EXPECT_EQ(WheelMultiplier(0, 2), 2) << "exactly upright keeps the last stop's";
  // Angles run from 0 to 360, so 359.5 is just on the other side of upright. Next to upright both
  // sides pay 5, and at the edges, 90 and 270, both pay 1. The second argument is the last
  // multiplier, which matters just at exactly 0.
  EXPECT_EQ(WheelMultiplier(0.5f, 1), 5);
  EXPECT_EQ(WheelMultiplier(359.5f, 1), 5);
  EXPECT_EQ(WheelMultiplier(90, 5), 1);
  EXPECT_EQ(WheelMultiplier(270, 5), 1);
}

TEST(WinPanelEventNamesTest, AWheelsFirstClaimIsItsSecondKindAndAPlainPanelCountsOneClaimAsTheFirst) {
  WinPanelStateControl plain, wheel, giftBox;
  wheel.SetState(WinPanelState::WITHWHEELS);
  giftBox.SetState(WinPanelState::GIFTBOX);
  // On a plain panel the counts 0 and 1 share a name and 2 moves on to the next. The wheel runs
  // from 50X to 25X, and the gift box at 2 has the name the wheel has at 0.
  EXPECT_EQ(WinPanelEventManager::GetAdmostEventName(0, plain), "Compliment25RW");
  EXPECT_EQ(WinPanelEventManager::GetAdmostEventName(1, plain), "Compliment25RW");
  EXPECT_EQ(WinPanelEventManager::GetAdmostEventName(2, plain), "Compliment50RW");
  EXPECT_EQ(WinPanelEventManager::GetAdmostEventName(0, wheel), "ComplimentPointer50XRW");
  EXPECT_EQ(WinPanelEventManager::GetAdmostEventName(2, wheel), "ComplimentPointer25XRW");
  EXPECT_EQ(WinPanelEventManager::GetAdmostEventName(2, giftBox), "ComplimentPointer50XRW");
}

TEST(WinPanelCardTest, ACardTurnsOnceRoundEitherWayAndRefusesAnyOtherDirection) {
  using Direction = WinPanelCardAnimationControl::Direction;
  EXPECT_FLOAT_EQ(WinPanelCardAnimationControl::AngleAt(Direction::Forward, 20, 10, 0), 20);
  // Each half of the time covers one side of the full-circle mark. Forward at 0.25 is halfway from
  // 20 to 360, which is 190. Backward at 0.25 is halfway from 20 to 0, and at 0.75 halfway from
  // 360 to 10, which is 185.
  EXPECT_FLOAT_EQ(WinPanelCardAnimationControl::AngleAt(Direction::Forward, 20, 10, 0.25f), 190);
  EXPECT_FLOAT_EQ(WinPanelCardAnimationControl::AngleAt(Direction::Forward, 20, 10, 1), 10);
  EXPECT_FLOAT_EQ(WinPanelCardAnimationControl::AngleAt(Direction::Backward, 20, 10, 0.25f), 10);
  EXPECT_FLOAT_EQ(WinPanelCardAnimationControl::AngleAt(Direction::Backward, 20, 10, 0.75f), 185);
  EXPECT_THAT(ErrorFrom([] { WinPanelCardAnimationControl::AngleAt(static_cast<Direction>(7), 0, 0, 0.5f); }),
              HasSubstr("neither Forward nor Backward"));
}

// The panel as the game manager opens it after a level, over the scripted ads.
class WinPanelTest : public AdManagerFixture {
 protected:
  void StartPanelGame(std::string_view appConfig = {}) {
    // The player has answered the notification prompt, which would otherwise cover the panel.
    StartGame(appConfig, "notificationPermission: allowed");
    Spawn("{GameManager: {}}");
    Step();
    // Counts arrivals on the map, which is how the tests below see that the panel has moved on,
    // and how often.
    GameManager::Instance()->GameStateChanged().Subscribe([this](GameState state, GameState) {
      if (state == GameState::Map) ++mapReturns;
    });
  }

  // What the game manager's level-up does for the level just completed.
  WinPanelControls& OpenPanel(int level) {
    UserProfile& user = GameManager::User();
    // The profile already points at the next level, while ActiveLevel below still names the one
    // completed.
    user.LevelIndex = user.OpenedLevel = level + 1;
    GameManager::Instance()->ActiveLevel = {.LN = level, .LQ = level};
    Handle<SceneObject> panel;
    The<AssetCatalog>().Instantiate("panels/level-complete").Then([&panel](const auto& loaded) {
      panel = loaded.Get();
    });
    // The callback above writes to the local handle, so the wait has to end before this function
    // returns.
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(panel); }));
    WinPanelControls& controls = panel->Get<WinPanelControls>();
    controls.SetLevelUpText("He had a meltdown, you have a key.");
    controls.latestLevel = true;
    // Arranged for the completed level, not for the next one that the profile now holds.
    controls.ArrangeUIAccordingToWinPanelState(level);
    controls.EnableButtons();
    controls.SetVuzedPointText(Brains());
    Step();
    return controls;
  }

  static int Brains() { return Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint); }

  int mapReturns = 0;
};

TEST_F(WinPanelTest, LevelNineEndsOnTheWheelAndWhereThePinStopsSaysWhatTheClaimPays) {
  StartPanelGame();
  // The zones are not symmetrical: 15 degrees pays 5 on one side and 2 on the other, and 50 pays 2
  // or 1. A claim of 25 therefore brings 125, 50, 50 and 25 in turn.
  for (const auto& [angle, multiplier] : {std::pair(15.0f, 5), {-15.0f, 2}, {50.0f, 2}, {-50.0f, 1}}) {
    WinPanelControls& panel = OpenPanel(9);
    ASSERT_EQ(panel.State(), WinPanelState::WITHWHEELS);
    Play("until Claim\nexpect visible Wheel\nexpect text Title \"Level 9 solved!\"\nwait 1");
    Ads().rewarded.Fill();
    const int before = Brains();
    Play("tap Claim");
    ASSERT_TRUE(Halvane::RewardedVideo().IsShowing());
    Ads().rewarded.Close(true);
    // The pin is set after the ad has closed and before time moves on, so the payment follows
    // where the pin stands then.
    panel.winPanelWheelControls->wheelPin->rotation = angle;
    RunFor(4);
    EXPECT_EQ(Brains() - before, 25 * multiplier) << angle;
    EXPECT_EQ(panel.winPanelWheelControls->wheelPinMultiplier, multiplier) << angle;
    // Swinging again for the second claim, the claim names what the zone under the pin would pay.
    const float pin = std::fmod(panel.winPanelWheelControls->wheelPin->rotation + 360.0f, 360.0f);
    Play(Format("expect text Claim/Face/Label \"Claim x{0}\"", WheelMultiplier(pin, multiplier)));
    EXPECT_EQ(panel.RewardedAdWatchCount(), 1);
    // One claim is used, and the amount offered for the next has risen from 25 to 50.
    EXPECT_EQ(panel.vuzedClaimCount, 50);
    Ads().rewarded.Close(true);
    RunFor(4);
    EXPECT_EQ(Brains() - before, 25 * multiplier) << "a second close of the same ad grants nothing";
    // Removed before the next angle, so the script then finds the buttons of the new panel.
    panel.Owner().Destroy();
    Step();
  }
  EXPECT_THAT(Sent("firebase", "ev_rw_comp_claim_pointer2_complete"), testing::SizeIs(4));
  EXPECT_THAT(Sent("adjust", "qvmbna"), testing::SizeIs(4)) << "the Adjust token of rw_complement_pointer_50x";
}

TEST_F(WinPanelTest, APlainClaimPaysTwentyFiveThenFiftyGreysOutAndAFailedAdPaysNothing) {
  StartPanelGame();
  WinPanelControls& panel = OpenPanel(7);
  ASSERT_EQ(panel.State(), WinPanelState::NORMAL);
  Play("until Claim\nexpect hidden Wheel\nexpect text Amount +25");
  const int before = Brains();
  Ads().rewarded.Fill();
  Play("tap Claim");
  // The video closes without a reward: nothing is paid, one failure is sent and the claim can be
  // tapped again.
  Ads().rewarded.Close(false);
  RunFor(4);
  EXPECT_EQ(Brains(), before);
  EXPECT_THAT(Sent("firebase", "ev_rewarded_failed"), testing::SizeIs(1));

  // Totals since the start, not single payments: 25, then 25 + 50 = 75.
  for (const int paid : {25, 75}) {
    Ads().rewarded.Fill();
    Play("tap Claim");
    Ads().rewarded.Close(true);
    RunFor(4);
    EXPECT_EQ(Brains() - before, paid);
  }
  EXPECT_EQ(Named("Counter").FindChild("Value")->Get<Text>().text, std::to_string(Brains()));
  EXPECT_FALSE(panel.claimButton->interactable) << "two claims are all a panel has";
  EXPECT_THAT(Sent("firebase", "ev_rw_comp_claim1x_complete"), testing::SizeIs(1));
  EXPECT_THAT(Sent("firebase", "ev_rw_comp_claim2x_complete"), testing::SizeIs(1));
  // The failed try counts as a click too, so there are three clicks for two completed claims.
  EXPECT_THAT(Sent("firebase", "ev_rw_claim_click"), testing::SizeIs(3));
}

TEST_F(WinPanelTest, NextAdvancesOnceAfterTheInterstitialClosesFailsOrIsHeldBackByTheCap) {
  for (const std::string_view outcome : {"closes", "fails", "passes"}) {
    // The fixture lives through all three outcomes, so the count starts again for each.
    mapReturns = 0;
    // The session's own delay holds interstitials back unless the session start is left to decide.
    StartPanelGame(outcome == "passes" ? "InterstitialAfterWinEnabled: true"
                                       : "{InterstitialAfterWinEnabled: true, delayAfterSubscription: true}");
    Ads().interstitial.Fill();
    WinPanelControls& panel = OpenPanel(7);
    Play("until Next\ntap Next");
    if (outcome == "closes") {
      // The ad is showing, so Next has not yet led anywhere.
      ASSERT_EQ(Shows(), 1);
      RunFor(1);
      EXPECT_EQ(mapReturns, 0) << "it waits for the ad";
      Ads().interstitial.Close();
    } else if (outcome == "fails") {
      ASSERT_EQ(Shows(), 1);
      // Raised straight on the ad module, as the scripted ad is ready and would not fail by
      // itself.
      Halvane::Interstitial().FailedToShow.Raise();
    } else {
      // The cap holds the ad back, and the panel must go on without waiting for one.
      EXPECT_EQ(Shows(), 0);
    }
    Step();
    EXPECT_EQ(mapReturns, 1) << outcome;
    EXPECT_FALSE(panel.Owner().IsActive()) << outcome;
    // All the events that can let the panel go on are raised once more, including the one already
    // used.
    Halvane::Interstitial().FailedToShow.Raise();
    Ads().interstitial.Close();
    AdManager::Instance()->PassInterstitial.Raise();
    RunFor(4);
    EXPECT_EQ(mapReturns, 1) << outcome << ": the later events are not heard";
  }
}

TEST_F(WinPanelTest, AClaimedPanelGoesOnWithoutAnInterstitial) {
  // The same settings under which Next does show an interstitial after an unclaimed panel, so the
  // claim is what makes the difference here.
  StartPanelGame("{InterstitialAfterWinEnabled: true, delayAfterSubscription: true}");
  Ads().interstitial.Fill();
  OpenPanel(7);
  Ads().rewarded.Fill();
  Play("until Claim\ntap Claim");
  Ads().rewarded.Close(true);
  Play("until Next\ntap Next");
  Step();
  EXPECT_EQ(Shows(), 0);
  EXPECT_EQ(mapReturns, 1);
}

}  // namespace
}  // namespace quorbit
