/*
 * Spawns a disabled Init, a GameManager and a PopupManager, then shows popups through the manager
 * and steps so that they load. What came of it is read from the popup objects in the world, from
 * the game manager's popup gate, and in the first test from the catalog's use count of the asset.
 * Popups leave in several ways here: by a tap on Close, by the manager's own exit, or by the game
 * state changing to Success.
 */
#include "game/flow/popup_manager.h"

#include "engine/scene/asset_catalog.h"
#include "game/flow/game_manager.h"
#include "game/screens/popups/popup_controls.h"
#include "game/startup/init.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

class PopupManagerTest : public SdkTest {
 protected:
  void SetUp() override {
    Relaunch();
    Init& init = Spawn("{}").Add<Init>();
    // Init is disabled and gets its config and done flag by hand, before the two managers are
    // spawned, so both find them in place.
    init.SetEnabled(false);
    init.Config = The<Resources>().LoadConfig<AppConfig>();
    init.initializationDone = true;
    Spawn("{GameManager: {}}");
    Spawn(R"({PopupManager: {hintAssetRef: popups/hint, warningAssetRef: popups/warning,
              notAvailablePopupAssetRef: popups/not-available}})");
    Step();
  }

  static PopupManager& Popups() { return *PopupManager::Instance(); }
  static GameManager& Game() { return *GameManager::Instance(); }

  // Collects the popups of the whole world, so a size of 1 also rules out a duplicate.
  static std::vector<PopupControls*> Shown() {
    std::vector<PopupControls*> shown;
    for (PopupControls* popup : The<World>().FindAll<PopupControls>()) shown.push_back(popup);
    return shown;
  }
};

TEST_F(PopupManagerTest, AKeyKeepsItsPopupUntilThePopupsAreCleared) {
  Popups().ShowWarningPopup("No internet connection!");
  Step(2);
  ASSERT_EQ(Shown().size(), 1u);
  PopupControls* first = Shown()[0];
  EXPECT_EQ(first->text->text, "No internet connection!");
  EXPECT_TRUE(Game().IsPopupActive());

  Popups().ShowWarningPopup("No internet connection!");
  Step(2);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], first) << "the same popup, not a new load";
  EXPECT_EQ(The<AssetCatalog>().UseCount("popups/warning"), 1);

  Play("until Close\ntap Close\nwait 0.5");
  EXPECT_FALSE(Game().IsPopupActive());
  EXPECT_THAT(Shown(), IsEmpty()) << "a closed popup goes";

  // The clear brings the use count to 0, and the next show of the same key takes it to 1 again.
  Popups().ClearPopups();
  Step();
  EXPECT_EQ(The<AssetCatalog>().UseCount("popups/warning"), 0);
  Popups().ShowWarningPopup("No internet connection!");
  Step(2);
  EXPECT_EQ(The<AssetCatalog>().UseCount("popups/warning"), 1);
}

TEST_F(PopupManagerTest, TheNotAvailablePopupSaysItsOwnTextAndItsExitOpensTheGate) {
  // An exit with nothing shown must leave the gate as it was.
  Popups().ExitNotAvailablePopup();
  EXPECT_FALSE(Game().IsPopupActive());
  Popups().ShowNotAvailablePopup("whatever");
  Step(2);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_THAT(Shown()[0]->text->text, HasSubstr("no video"));
  Popups().ExitNotAvailablePopup();
  Step();
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_FALSE(Game().IsPopupActive());
}

TEST_F(PopupManagerTest, AHintGoesWhenItsLevelIsSolved) {
  Popups().ShowHintPopup(9001);
  Step(2);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->text->text, "H9001") << "the key stands in for a missing text";
  Game().SetState(GameState::Success);
  RunFor(0.1);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_FALSE(Game().IsPopupActive());

  // Solved while the hint is closing: asked for again, it comes back whole, and closes.
  Game().SetState(GameState::Playing);
  Popups().ShowHintPopup(9001);
  Step(2);
  // The 0.05 is a tenth of the 0.5 allowed for a close elsewhere, so Success arrives with the hint
  // still closing.
  Play("until Close\ntap Close\nwait 0.05");
  Game().SetState(GameState::Success);
  RunFor(0.5);
  Game().SetState(GameState::Playing);
  Popups().ShowHintPopup(9001);
  Step(2);
  Play("until Close\nexpect visible Card\ntap Close\nwait 0.5");
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_FALSE(Game().IsPopupActive());
}

}  // namespace
}  // namespace quorbit
