/*
 * Checks the page of bonus levels: the unlock buttons a panel shows, the picture on its video
 * button, the number and places of the panels, and the entry that the remote switches turn on.
 * Each test shows a small scene written in YAML and reads the objects back by name. The fixture
 * first puts three levels into the config and makes their records, because the list test takes its
 * panels from them.
 */
#include "engine/core/text_utilities.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/unlock/bonus_level_panel_button.h"
#include "game/bonus/unlock/bonus_level_panel_create.h"
#include "game/bonus/unlock/bonus_level_panel_type.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// Level numbers start at 1 while a panel's levelNumb starts at 0, so level 1 belongs to panel 0.
BonusLevelData Level(int number) { return {.levelNo = number, .prefabName = Format("BL_{0}", number)}; }

// A panel of plain objects, with the packaged arrangement of its slots: the key's on the left.
constexpr std::string_view kPanel = R"yaml(
Panel:
  BonusLevelPanelButton:
    {kyButton: Key, bpButton: Points, rwButton: Video, playButton: Play, ignoredObject: Cover, rwIcon: Video,
     defaultRVSprite: clapper-board, ticketSprite: admission-tickets}
  children:
    Key: {at: [-300, 0], size: 100, Panel: {}}
    Points: {at: [0, 0], size: 100, Panel: {}}
    Video: {at: [300, 0], size: 100, Image: {}}
    Play: {size: 100, Panel: {}, active: false}
    Cover: {size: 100, active: false}
)yaml";

class BonusLevelPanelTest : public DriverTest {
 protected:
  BonusLevelPanelTest() {
    StartPlayerStores();
    // The player's data is used further down, so the profile has to be initialized before the
    // constructor goes on.
    RunUntil([] { return ProfileManager::Instance()->IsInitialized(); }, 1);
    StartedGameManager();
    BonusLevelManager::Inject();
    BonusLevelManager& manager = BonusLevelManager::Instance();
    // A blank JSON leaves the list in LevelDatas in force.
    manager.config->bonusLevelJson = "";
    manager.config->bonusLevels.LevelDatas = {Level(1), Level(2), Level(3)};
    // An update adds missing records but removes none, so the old ones are cleared first to end
    // with exactly three new ones.
    BonusLevelManager::User().BonusLevels.clear();
    manager.UpdateLatestConfig();
  }
};

// Which unlock buttons each remote arrangement shows, and where: "moved" is the key's slot.
TEST_F(BonusLevelPanelTest, EachArrangementShowsItsUnlockButtonsOnlyWhileTheLevelIsLocked) {
  Show(kPanel);
  auto& panel = Named("Panel").Get<BonusLevelPanelButton>();
  SceneObject& key = *panel.kyButton;
  SceneObject& points = *panel.bpButton;
  SceneObject& video = *panel.rwButton;
  SceneObject& play = *panel.playButton;
  struct Case {
    int variant;
    bool locked;
    // At 0 the video button stays hidden even in the arrangements that have one, as in variants 1,
    // 3 and 5.
    int rewardedNumb;
    // The two moved flags are about position alone and can be true for a hidden button: variant 3
    // with no videos left shifts the video button to the key's slot and hides it.
    bool key, points, video, pointsMoved, videoMoved;
  };
  const Case cases[] = {
      {0, true, 3, true, false, false, false, false}, {0, false, 3, false, false, false, false, false},
      {1, true, 3, true, false, true, false, false},  {1, true, 0, true, false, false, false, false},
      {2, true, 3, true, true, false, false, false},  {2, false, 3, false, false, false, false, false},
      {3, true, 3, false, false, true, false, true},  {3, true, 0, false, false, false, false, true},
      {4, true, 3, false, true, false, true, false},  {5, true, 3, false, true, true, true, false},
      {5, true, 0, false, true, false, true, false},  {5, false, 3, false, false, false, true, false},
  };
  for (const Case& each : cases) {
    // One panel serves all the cases and OrganizeButtons moves its buttons, so they go back to
    // their slots first; otherwise a shift made by variant 3 could be counted against variant 4.
    key.position = {-300, 0};
    points.position = {0, 0};
    video.position = {300, 0};
    panel.rewardedNumb = each.rewardedNumb;
    panel.OrganizeButtons(each.locked, each.variant);
    const std::string label =
        Format("variant {0}, locked {1}, videos {2}", each.variant, each.locked, each.rewardedNumb);
    EXPECT_EQ(key.IsActive(), each.key) << label;
    EXPECT_EQ(points.IsActive(), each.points) << label;
    EXPECT_EQ(video.IsActive(), each.video) << label;
    EXPECT_EQ(points.position.x == -300, each.pointsMoved) << label;
    EXPECT_EQ(video.position.x == -300, each.videoMoved) << label;
  }

  // Free play: every reachable level, locked or not, and none behind the cover.
  play.SetActive(false);
  panel.ignoredObject->SetActive(false);
  panel.OrganizeButtons(true, 6);
  EXPECT_TRUE(play.IsActive());
  EXPECT_FALSE(key.IsActive() || points.IsActive() || video.IsActive());
  panel.ignoredObject->SetActive(true);
  // The play button is still on from the call before, so this shows that the call turns it off and
  // does not merely leave it alone.
  panel.OrganizeButtons(false, 6);
  EXPECT_FALSE(play.IsActive());

  // An arrangement the game does not know leaves the buttons as they were.
  key.SetActive(true);
  // The key is the one button switched on here, so an arrangement that hid everything before
  // choosing would fail this check.
  panel.OrganizeButtons(true, 9);
  EXPECT_TRUE(key.IsActive());
}

// OrganizeButtons is called once, before the ticket arrives. The two later changes of picture must
// therefore come from the panel's own reaction to the inventory: one ticket swaps the clapper
// board for the ticket, and taking it away swaps it back.
TEST_F(BonusLevelPanelTest, AHeldTicketStandsForTheVideoOnTheRewardedButton) {
  Show(kPanel);
  auto& panel = Named("Panel").Get<BonusLevelPanelButton>();
  panel.rewardedNumb = 2;
  panel.OrganizeButtons(true, 1);
  EXPECT_EQ(panel.rwIcon->art, panel.defaultRVSprite);
  Duskel::AddItem("it-ticket", 1);
  EXPECT_EQ(panel.rwIcon->art, panel.ticketSprite) << "the panel hears the inventory";
  Duskel::RemoveItem("it-ticket", 1);
  EXPECT_EQ(panel.rwIcon->art, panel.defaultRVSprite);
}

// The remote count may be above the list: the page makes a panel only for a level that has a record.
TEST_F(BonusLevelPanelTest, TheListHasOnePanelForEachLevelEvenWhenTheRemoteCountIsHigher) {
  // The count is limited to the length of the list, so 36 comes down to the three levels of the
  // fixture.
  Init::Instance()->Config->bonusLevelCount = 36;
  Show(R"yaml(
List:
  anchor: fill
  BonusLevelPanelCreate: {scrollTransform: Content, buttonTemplate: Template, buttonsParent: Content, scrollDefaultHeight: 80, buttonHeight: 500}
  children:
    Content:
      anchor: top-wide
      pivot: [0.5, 1]
      children:
        Template: {anchor: top, pivot: [0.5, 1], size: [600, 460], BonusLevelPanelButton: {}, active: false}
)yaml");
  // Gives the page time to make its panels before they are looked up by name.
  Play("wait 1.5");
  for (int i = 0; i < 3; ++i) {
    const SceneObject* copy = The<World>().FindByName(Format("Button Level {0}", i + 1));
    ASSERT_TRUE(copy) << i;
    EXPECT_EQ(copy->Get<BonusLevelPanelButton>().levelNumb, i);
    EXPECT_EQ(copy->Get<BonusLevelPanelButton>().bonusLevelData.levelNo, i + 1);
    // The first panel starts half the default height down, at -40, and the next ones follow 500
    // apart, at -540 and -1040. The values are negative because y grows upwards from the top of
    // the content.
    EXPECT_FLOAT_EQ(copy->position.y, -(40.f + 500.f * static_cast<float>(i)));
  }
  EXPECT_FALSE(The<World>().FindByName("Button Level 4"));
  // 80 + 3 * 500 = 1580. A height taken from the remote count would be 18080 and leave a long
  // empty scroll.
  EXPECT_FLOAT_EQ(Named("Content").size.y, 80 + 500 * 3);
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
}

// The remote switches choose the entry and the layout: the entries not chosen stay as the scene has them, hidden.
TEST_F(BonusLevelPanelTest, TheEntryAndTheLayoutFollowTheRemoteSwitches) {
  struct Case {
    bool mapEntry;
    int layout;
    const char* shown;
    const char* icon;
  };
  // Without the map entry, layout 0 turns on panels A and 1 panels B, while 4 turns on neither and
  // the tab keeps the key it has in the scene. With the map entry, the wheel takes the page and
  // its own icon, and the layout picks entry A or B instead.
  const Case cases[] = {
      {false, 0, "Panels A, Wheel on the map", "glowing-star"},
      {false, 1, "Panels B, Wheel on the map", "top-hat"},
      {false, 4, "Wheel on the map", "key"},
      {true, 0, "Wheel, Map entry A", "ferris-wheel"},
      {true, 1, "Wheel, Map entry B", "ferris-wheel"},
  };
  for (const Case& each : cases) {
    BonusLevelConfig& config = *BonusLevelManager::Instance().config;
    config.BonusLevelMapButtonActive = each.mapEntry;
    config.BonusLevelPanelsType = each.layout;
    // Two fields of the component name the same object, "Wheel on the map", so it appears once in
    // the result whichever of them turns it on.
    Show(R"yaml(
Page:
  BonusLevelPanelType:
    {luckyWheel: Wheel, specialLevelPanelA: "Panels A", specialLevelPanelB: "Panels B", luckyWheelMapButton: "Wheel on the map",
     luckyWheelMap: "Wheel on the map", specialLevelMapPanelA: "Map entry A", specialLevelMapPanelB: "Map entry B",
     menuButtonImage: Tab, menubuttonSprites: [ferris-wheel, glowing-star, top-hat]}
  children:
    Tab: {art: key, size: 100}
    Wheel: {active: false}
    Panels A: {active: false}
    Panels B: {active: false}
    Wheel on the map: {active: false}
    Map entry A: {active: false}
    Map entry B: {active: false}
)yaml");
    // Filled in the order of the scene's children, which is also the order of the names in the
    // expected text.
    std::vector<std::string> shown;
    for (const SceneObject* child : Named("Page").Children()) {
      // The tab is active in all the cases and is checked by its icon instead.
      if (child->IsActive() && child->name != "Tab") shown.push_back(child->name);
    }
    EXPECT_EQ(Join(shown, ", "), each.shown) << each.mapEntry << " " << each.layout;
    EXPECT_EQ(Named("Tab").Get<Image>().art.name, each.icon) << each.mapEntry << " " << each.layout;
    // The next page uses the same names and lookups go by name, so this one must be gone first.
    Named("Page").Destroy();
    Play("wait 0.1");
  }
}

}  // namespace
}  // namespace quorbit
