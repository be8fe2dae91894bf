/*
 * Spawns each small popup from scene text, moves the clock with Step and RunFor, and checks what
 * is visible, what is gone and whether the game manager's popup gate is open. The fixture sets a
 * button delay of 2 seconds and starts the game manager before each test body. Waits are chosen
 * just short of and just past a delay, so a change in either direction fails.
 */
#include "engine/net/network.h"
#include "game/screens/popups/pass_popups_control.h"
#include "game/screens/popups/rewarded_ads_panel_controls.h"
#include "game/screens/popups/status_controls.h"
#include "tests/support/game_flow.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class SmallPopupsTest : public RuntimeTest {
 protected:
  SmallPopupsTest() {
    SetContent("config/AppConfig", "ButtonDelay: 2");
    StartedGameManager();
  }

  static bool Gate() { return GameManager::Instance()->IsPopupActive(); }
};

TEST_F(SmallPopupsTest, APassPopupHoldsBackItsNoThanksForTheButtonDelayEachTimeItIsShown) {
  SceneObject& frame = Spawn("{PassPopupsControl: {noThanksButton: NoThanks}, children: {NoThanks: {}}}");
  const Handle<SceneObject> noThanks = frame.FindChild("NoThanks");
  // The second pass reuses the frame after it was hidden and shown again, so the wait must start
  // afresh: still hidden at 1.9 s, visible at 2.1 s.
  for (int showing = 0; showing < 2; ++showing) {
    Step();
    EXPECT_FALSE(noThanks->IsActive());
    RunFor(1.9);
    EXPECT_FALSE(noThanks->IsActive());
    RunFor(0.2);
    EXPECT_TRUE(noThanks->IsActive());
    frame.SetActive(false);
    frame.SetActive(true);
  }
}

TEST_F(SmallPopupsTest, APassPopupClosesAfterItsDelayAndOnlyThenOpensTheGate) {
  GameManager::Instance()->SetIsPopupActive(true);
  // A handle, not a reference, because the popup removes itself and the handle then tests false.
  Handle<SceneObject> frame = &Spawn("{PassPopupsControl: {isInteractable: false}}");
  Step();
  frame->Get<PassPopupsControl>().ExitButton(0.5);
  RunFor(1);
  ASSERT_TRUE(frame) << "not interactable: the no-thanks button does nothing";
  EXPECT_TRUE(Gate());

  frame->Get<PassPopupsControl>().ClosePassPopups(0.5);
  RunFor(0.4);
  EXPECT_TRUE(frame);
  EXPECT_TRUE(Gate());
  RunFor(0.2);
  EXPECT_FALSE(frame);
  EXPECT_FALSE(Gate()) << "the gate opens although the frame that asked is gone";
}

TEST_F(SmallPopupsTest, AClaimBeforeTheDelayKeepsTheRewardedPanelsNoThanksHiddenForGood) {
  const std::string_view yaml = R"(
RewardedAdsPanelControls: {popupPanel: Window, noThanksButton: NoThanks}
children: {Window: {active: false}, NoThanks: {}}
)";
  SceneObject& claimed = Spawn(yaml);
  SceneObject& declined = Spawn(yaml);
  Step();
  RunFor(1.1);
  EXPECT_TRUE(claimed.FindChild("Window")->IsActive()) << "the window opens a second after the panel starts";
  claimed.Get<RewardedAdsPanelControls>().WatchRewarded();
  // 2.6 seconds have now passed since the first step. The unclaimed twin shows its button by then,
  // so it is the claim and not a short wait that keeps the other one hidden.
  RunFor(1.5);
  EXPECT_FALSE(claimed.FindChild("NoThanks")->IsActive());
  EXPECT_TRUE(declined.FindChild("NoThanks")->IsActive());

  std::vector<bool> answers;
  // The callback writes to a local by reference, so the panel must answer before this test ends.
  declined.Get<RewardedAdsPanelControls>().rewardCallback = [&](bool rewarded) { answers.push_back(rewarded); };
  declined.Get<RewardedAdsPanelControls>().ClosePanel();
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(declined.FindChild("Window")->IsActive());
}

TEST_F(SmallPopupsTest, TheOfflineWarningGoesByItselfOnceTheDeviceIsOnline) {
  Handle<SceneObject> online = &Spawn("{NoInternetPopUpControls: {popUpGO: self}}");
  Step(2);
  EXPECT_FALSE(online) << "shown while online, it closes on its first frame";

  The<Network>().SetReachability(NetworkReachability::NotReachable);
  Handle<SceneObject> offline = &Spawn("{NoInternetPopUpControls: {popUpGO: self}}");
  RunFor(3);
  offline->Get<NoInternetPopUpControls>().OnCloseClicked();
  Step();
  ASSERT_TRUE(offline) << "offline, its close button does nothing";
  // Carrier data counts as online too, and no further click is needed.
  The<Network>().SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  RunFor(1.1);
  EXPECT_FALSE(offline);
}

}  // namespace
}  // namespace quorbit
