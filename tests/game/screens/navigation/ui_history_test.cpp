/*
 * Checks the stack of screen names behind back navigation, first by itself and then through the
 * scene's UI manager. A change to the stack also writes its top as the global active UI, a name
 * that SDK popups can overwrite without touching the stack. Pops compare their argument with the
 * stack, while the back key reports the active name, so the two can differ while an SDK popup is
 * up. The root stays at the bottom: trying to pop it raises an exit event instead.
 */
#include "game/screens/navigation/ui_history.h"

#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::GlobalEventsManager;
using Names = std::vector<std::string>;

// A history from the map, which counts its events.
class UIHistoryTest : public RuntimeTest {
 protected:
  // Replaces any earlier history, so each call starts from the root with fresh subscriptions, and
  // a reference from an earlier call is no longer valid. The counters are not reset here.
  UIHistory& History(int limit = 2) {
    history.emplace("Map", limit);
    history->HistoryChanged.Subscribe([this] { ++changes; });
    history->ExitCalledOnFirstElement.Subscribe([this](const std::string& root) { exits.push_back(root); });
    return *history;
  }

  // Optional because the limit is a constructor argument that each test chooses.
  std::optional<UIHistory> history;
  int changes = 0;
  Names exits;
};

TEST_F(UIHistoryTest, PushesSlideAboveTheRootAndPushingTheRootGoesBackToIt) {
  struct Case {
    int limit;
    Names pushes;
    Names entries;
    int changes;
  };
  // The limit counts the root: with 3, pushing A, B, C drops A, the oldest above the root. A limit
  // of 0 still keeps the root and one screen. Pushing what is already on top changes nothing, and
  // pushing the root clears all above it as one change.
  const Case cases[] = {
      {2, {"LevelPopup", "Gameplay"}, {"Map", "Gameplay"}, 2},
      {2, {"HintPanel", "HintPanel"}, {"Map", "HintPanel"}, 1},
      {0, {"A", "B", "C"}, {"Map", "C"}, 3},
      {3, {"A", "B", "C"}, {"Map", "B", "C"}, 3},
      {2, {"Map"}, {"Map"}, 0},
      {2, {"Gameplay", "Map"}, {"Map"}, 2},
      {3, {"A", "B", "Map", "C"}, {"Map", "C"}, 4},
  };
  for (const Case& test : cases) {
    changes = 0;
    UIHistory& subject = History(test.limit);
    for (const std::string& ui : test.pushes) subject.PushUI(ui);
    EXPECT_EQ(subject.Entries(), test.entries) << test.limit << " " << test.pushes.back();
    EXPECT_EQ(changes, test.changes) << test.pushes.back();
    // Pushing the root onto itself reports no change, so the active name is not checked for that
    // case.
    if (test.changes > 0) {
      EXPECT_EQ(GlobalEventsManager::ActiveUI(), test.pushes.back());
    }
  }
  EXPECT_THAT(exits, IsEmpty());
}

TEST_F(UIHistoryTest, PopsNeverTakeTheRootAndTryPopLeavesAnotherScreensTop) {
  UIHistory& subject = History();
  // At the root PopUI still returns the name and TryPopUI returns false. Both raise the exit event
  // and neither counts as a change.
  EXPECT_EQ(subject.PopUI(), "Map");
  EXPECT_FALSE(subject.TryPopUI("Map"));
  EXPECT_THAT(exits, ElementsAre("Map", "Map"));
  EXPECT_EQ(changes, 0);

  subject.PushUI("LevelPopup");
  subject.PushUI("Gameplay");
  // An SDK popup writes its own name over the top; a refused pop leaves it.
  GlobalEventsManager::SetActiveUI("PrivacyPolicyView");
  EXPECT_FALSE(subject.TryPopUI("LevelPopup"));
  EXPECT_EQ(subject.Entries(), Names({"Map", "Gameplay"}));
  EXPECT_EQ(GlobalEventsManager::ActiveUI(), "PrivacyPolicyView");

  // PeekUI reads the stack, so this pop succeeds although the active name belongs to the SDK
  // popup, and it writes Map over that name.
  EXPECT_TRUE(subject.TryPopUI(subject.PeekUI()));
  EXPECT_EQ(subject.Entries(), Names({"Map"}));
  EXPECT_EQ(GlobalEventsManager::ActiveUI(), "Map");
  subject.PushUI("Success");
  EXPECT_EQ(subject.PopUI(), "Success");
  EXPECT_EQ(GlobalEventsManager::ActiveUI(), "Map");
  // Three pushes and two successful pops; the refused ones add nothing.
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(exits.size(), 2u);
}

TEST_F(UIHistoryTest, PopUntilStopsAtItsScreenOrTheRootAndAlwaysWritesTheTop) {
  // Room for the root and all three screens, so none slides out before the pops.
  UIHistory& subject = History(4);
  for (const char* ui : {"Gameplay", "SettingsInGame", "Settings_Language"}) subject.PushUI(ui);
  changes = 0;
  subject.PopUntil("SettingsInGame");
  EXPECT_EQ(subject.Entries(), Names({"Map", "Gameplay", "SettingsInGame"}));
  // Shop is not on the stack, so everything above the root goes. Two screens leave here, yet it is
  // one change, as is the single pop before it.
  subject.PopUntil("Shop");
  EXPECT_EQ(subject.Entries(), Names({"Map"}));
  EXPECT_EQ(changes, 2);

  GlobalEventsManager::SetActiveUI("PrivacyPolicyView");
  // Nothing is left to pop and no change is reported, but the active name is still restored to the
  // top.
  subject.PopUntil("Map");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(GlobalEventsManager::ActiveUI(), "Map");
  EXPECT_THAT(exits, IsEmpty());
}

TEST(UINamesTest, ThePagesAndTheirIndexesAreEachOthersInverse) {
  for (int index = 0; index < UINames::PageCount; ++index) {
    EXPECT_EQ(UINames::PageIndex(*UINames::PageName(index)), index);
  }
  EXPECT_EQ(UINames::PageIndex(UINames::Map), 2);
  EXPECT_EQ(UINames::PageName(4), "SettingsInMenu");
  // A screen that is not a page has no index, and an index on either side of the range has no
  // name.
  EXPECT_FALSE(UINames::PageIndex(UINames::GameplayUI) || UINames::PageName(5) || UINames::PageName(-1));
}

// The game scene's manager, with the SDK's back key.
class UIManagerTest : public DriverTest {
 protected:
  UIManagerTest() {
    GlobalEventsManager::Inject();
    // The event carries the name of the screen the key is meant for, and heard keeps those names
    // in order.
    UIManager::BackButtonClicked().Subscribe([this](const std::string& ui) { heard.push_back(ui); });
  }

  Names heard;
};

TEST_F(UIManagerTest, TheBackKeyGoesToTheScreenOnTopAndNotFromTheRoot) {
  UIManager& manager = *UIManager::Instance();
  EXPECT_EQ(manager.History.Entries(), Names({"Map"}));
  EXPECT_EQ(UIManager::ActiveUI(), "Map");
  Play("back");
  EXPECT_THAT(heard, IsEmpty());

  manager.History.PushUI("LevelPopup");
  Play("back");
  manager.History.PushUI("Gameplay");
  GlobalEventsManager::SetActiveUI("PrivacyPolicyView");
  // Gameplay is on top of the stack, but the key goes to the active name the SDK popup wrote.
  Play("back");
  EXPECT_THAT(heard, ElementsAre("LevelPopup", "PrivacyPolicyView"));

  // Back on the map from a level: the key is the map's again, and no screen is told of it.
  manager.History.PushUI("Gameplay");
  manager.History.PushUI("Map");
  Play("back");
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UIManagerTest, OnScreenBackButtonsActOnTheRootToo) {
  SceneObject& manager = UIManager::Instance()->Owner();
  // Without an argument the click is for the active screen, even the root, where the key itself
  // stays silent. With one, it is for the screen named.
  CallHandler(*UIManager::Instance(), "SimulateBackButtonClick");
  CallHandler(*UIManager::Instance(), "SimulateBackButtonClick", {Value("LuckyWheel")});
  EXPECT_THAT(heard, ElementsAre("Map", "LuckyWheel"));

  // A second manager, say from a reloaded scene, leaves the first one the key.
  const Handle<SceneObject> second = &Spawn("UIManager: {}");
  Step();
  // The handle turns false once its object is destroyed: the newcomer removes itself and the first
  // manager stays the instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(&UIManager::Instance()->Owner(), &manager);
  UIManager::Instance()->History.PushUI("DailyReward");
  Play("back");
  EXPECT_THAT(heard, ElementsAre("Map", "LuckyWheel", "DailyReward"));
}

}  // namespace
}  // namespace quorbit
