/*
 * Taps through water-sort puzzles on two fixtures and checks what the tubes, the win and the
 * popups do. The first fixture builds one level from scene text: a manager component loads a world
 * template and shows it on a mirror image, and taps aimed at a tube's name go through that mirror.
 * The second loads the game scene and opens the timed cafe through the game manager, so clock,
 * popups and screen history take part. Contents are read once the juice has settled, so the waits
 * inside the Play scripts belong to the checks: a shorter one would read a tube in the middle of a
 * pour.
 */
#include "engine/scene/scenes.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/water/water_sort_bonus_level_manager.h"
#include "game/bonus/water/water_sort_game_controller.h"
#include "game/flow/game_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/popups/extra_time_popup.h"
#include "game/startup/init.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::BasaltoCore::Basalto;

// A regular level of one water-sort puzzle, played by taps on its mirror.
class WaterSortCellTest : public DriverTest {
 protected:
  // The same puzzle text goes into the plain field and into a one-entry extended list, so either
  // route opens it: extended 0 plays it for a customer who wants the given order, -1 as plain
  // sorting. The text comes in as an argument, so its own braces need no doubling, unlike those of
  // the templates below.
  void Open(std::string_view levelJson, int extended = -1, std::string_view order = "") {
    StartedGameManager();
    // Stored before the scene is shown, because the level names this template as its world.
    SetContent("templates/water/test-world", Format(R"yaml(
use: water/world
WaterSortGameController: {{_levelHolderData: '{0}', _extendedLevelList: ['{0}'], _winningHolders: ["{1}"]}}
)yaml",
                                                    levelJson, order));
    Show(Format(R"yaml(
Level:
  anchor: fill
  ColorWaterSortCellManager: {{threeDimWorldTemplate: water/test-world, worldMirror: Mirror, selectedLevel: -1, selectedLevelExtended: {0}}}
  children:
    Mirror: {{size: [1100, 1650], Image: {{keepAspect: false}}, WorldToCanvasRenderer: {{}}, MirrorSelectAndDragController: {{}}}}
)yaml",
                extended));
    Step(2);
  }
  // Looks the level up again on each call, so it still finds the right controller after a test has
  // destroyed one level and shown another. Call it only once a level is up.
  static WaterSortGameController& Game() { return *Named("Level").Get<ColorWaterSortCellManager>().Controller(); }
  // Tubes are counted from 1 here, as in the names that taps use, and from 0 in Holders(): In(1)
  // reads entry 0.
  static TubeContents In(int tube) { return Game().Holders().at(tube - 1)->Contents(); }
  static bool Lifted(int tube) { return Game().Holders().at(tube - 1)->IsPending(); }
};

TEST_F(WaterSortCellTest, ThreeGreenOnTwoGreenMovesTwoAndTheRestStays) {
  Open(R"({"map":[{"values":[2,2,2]},{"values":[2,2]},{"values":[0]}]})");
  Play("tap Tube1\ntap Tube2\nwait 2.5");
  // A tube holds four, so the two greens in tube 2 leave room for two of the three: 3 - 2 = 1
  // stays and 2 + 2 = 4 arrives. The pairs are colour and amount.
  EXPECT_EQ(In(1), (TubeContents{{2, 1}}));
  EXPECT_EQ(In(2), (TubeContents{{2, 4}}));
  EXPECT_FALSE(Game().IsSolved()) << "green is still in two tubes";

  // A finished tube does not lift; a pour onto another colour lifts the tapped tube instead.
  Play("tap Tube2\nwait 0.3");
  EXPECT_FALSE(Lifted(2));
  Play("tap Tube1\nwait 0.3\ntap Tube3\nwait 0.3");
  EXPECT_FALSE(Lifted(1));
  EXPECT_TRUE(Lifted(3));
  EXPECT_EQ(In(3), (TubeContents{{0, 1}}));
  Play("tap Tube3\nwait 0.3");
  EXPECT_FALSE(Lifted(3)) << "the same tube again puts it down";
}

TEST_F(WaterSortCellTest, ACustomerTakesColoursPouredOntoOthersAndIsServedOnce) {
  // Extended 0 with the order 0,0,1 asks for two units of red with one blue on top. Three tubes
  // are authored, so the locked extra one is Tube4.
  Open(R"({"map":[{"values":[0,0]},{"values":[1]},{"values":[3]}]})", 0, "0,0,1");
  ASSERT_TRUE(Game().IsCustomerMode());
  Play("expect visible Cafe/Bubble");
  // The locked extra tube, tapped while another is lifted, puts that one down and asks for a video.
  Play("tap Tube2\nwait 0.3\ntap Tube4\nwait 0.3");
  EXPECT_FALSE(Lifted(2));
  EXPECT_FALSE(Game().Holders().back()->IsRewardGiven()) << "no video was watched";

  Play("tap Tube2\ntap Tube1\nwait 2.5");
  // Blue lands on red, which plain sorting would refuse. The two layers now equal the order, so
  // the puzzle counts as solved although tubes 1 and 3 both still hold juice.
  EXPECT_EQ(In(1), (TubeContents{{0, 2}, {1, 1}}));
  EXPECT_TRUE(Game().IsSolved());
  int wins = 0;
  // Subscribed after the puzzle is solved but before the win is announced, which comes only when
  // the cheering ends. The one win counted below is therefore the one from the first pour.
  Game().OnSuccessDelegate.Subscribe(this, [&wins] { ++wins; });
  // Pouring on while the customer cheers must not win a second time.
  Play("tap Tube3\ntap Tube1\nwait 3");
  // Asks for the end of the game once more by hand; the wait after it gives a second win time to
  // arrive and be counted.
  Game().CheckAndGameOver();
  RunFor(2.5);
  EXPECT_EQ(wins, 1);
}

TEST_F(WaterSortCellTest, ABadRemoteOrderStillBuildsTheTubes) {
  StartedGameManager();
  // Not ten whole numbers, so the order as a whole is turned down. It is set before the scene is
  // shown, so that the level is built under it.
  Init::Instance()->Config->WaterColorSortLevelOrder = "3,1,,x";
  Show(R"yaml(
Level:
  anchor: fill
  ColorWaterSortCellManager: {threeDimWorldTemplate: water/world, worldMirror: Mirror, selectedLevel: 3}
  children:
    Mirror: {size: [1100, 1650], Image: {keepAspect: false}, WorldToCanvasRenderer: {}, MirrorSelectAndDragController: {}}
)yaml");
  Step(2);
  // The plain order: puzzle 3 has two full tubes, an empty one and the locked spare.
  ASSERT_EQ(Game().Holders().size(), 4u);
  // The inner list is one column of units from the bottom up: 0,1,1,0 becomes red 1, blue 2, red
  // 1.
  EXPECT_EQ(In(1), WaterColorSortLevel::GetLiquidDatas({{0, 1, 1, 0}}));
}

TEST_F(WaterSortCellTest, AWonPuzzlePlaysTheLevelsOwnFinalScene) {
  StartedGameManager();
  Show(R"yaml(
Level:
  anchor: fill
  ColorWaterSortCellManager: {threeDimWorldTemplate: water/world, worldMirror: Mirror, selectedLevel: 3,
                              finalTransitionObject: Served}
  children:
    Mirror: {size: [1100, 1650], Image: {keepAspect: false}, WorldToCanvasRenderer: {}, MirrorSelectAndDragController: {}}
    Glass: {size: 10}
    Served: {plays: {scale: Glass, to: 2, in: 0.1}}
)yaml");
  Step(2);
  // Three times as long as the 0.1 s animation, so a scene that started by itself would already
  // have brought the glass to 2.
  RunFor(0.3);
  EXPECT_NEAR(Named("Glass").scale.x, 1, 1e-4f) << "nothing is served before the puzzle is won";
  // Raising the event by hand takes the place of solving the puzzle; only the answer to a win is
  // under test.
  Game().OnSuccessDelegate.Raise();
  RunFor(0.3);
  EXPECT_NEAR(Named("Glass").scale.x, 2, 1e-4f);
}

TEST_F(WaterSortCellTest, ALevelThatAnswersRefusedPoursSloshesTheJuiceBackAndHearsEachPour) {
  StartedGameManager();
  SetContent("templates/water/test-world", R"yaml(
use: water/world
WaterSortGameController: {_levelHolderData: '{"map":[{"values":[0,1]},{"values":[1,0]},{"values":[0]}]}'}
)yaml");
  // Both answers scale their object by 1 rather than to a value, so the scale counts the times
  // played: 1 means never, 2 once, 3 twice.
  Show(R"yaml(
Level:
  anchor: fill
  ColorWaterSortCellManager: {threeDimWorldTemplate: water/test-world, worldMirror: Mirror, selectedLevel: -1,
                              refusedPourObject: Spill, pouredObject: Nice}
  children:
    Mirror: {size: [1100, 1650], Image: {keepAspect: false}, WorldToCanvasRenderer: {}, MirrorSelectAndDragController: {}}
    No: {size: 10}
    Yes: {size: 10}
    Spill: {plays: {scale: No, by: 1, in: 0.1}}
    Nice: {plays: {scale: Yes, by: 1, in: 0.1}}
)yaml");
  Step(2);
  // Taken before the first tap, to compare with where the tube stands after it has tilted and come
  // back.
  const Vec2 home = Game().Holders().at(0)->OriginalPoint();

  // Blue onto red: nothing moves between the tubes, the tapped tube stays down, and the level answers.
  Play("tap Tube1\nwait 0.3\ntap Tube3\nwait 0.2");
  // Read 0.2 s after the second tap, while the refused pour is still moving.
  EXPECT_TRUE(Game().IsTransfer()) << "no tap is taken while the juice sloshes back";
  Play("wait 1.5");
  // GetLiquidDatas({{0, 1}}) is a column of two units, red under blue, while TubeContents{{0, 1}}
  // in the next check is a single layer: colour 0, amount 1.
  EXPECT_EQ(In(1), WaterColorSortLevel::GetLiquidDatas({{0, 1}}));
  EXPECT_EQ(In(3), (TubeContents{{0, 1}}));
  EXPECT_FALSE(Lifted(1));
  EXPECT_FALSE(Lifted(3));
  EXPECT_NEAR(glm::distance(Game().Holders().at(0)->Owner().WorldPosition(), home), 0, 1e-3f);
  EXPECT_NEAR(Game().Holders().at(0)->Owner().rotation, 0, 1e-3f);
  EXPECT_NEAR(Named("No").scale.x, 2, 1e-4f);
  EXPECT_NEAR(Named("Yes").scale.x, 1, 1e-4f) << "a refused pour is no pour";

  // Red onto red pours, and the level hears it once.
  Play("tap Tube2\ntap Tube3\nwait 2.5");
  EXPECT_EQ(In(3), (TubeContents{{0, 2}}));
  EXPECT_NEAR(Named("Yes").scale.x, 2, 1e-4f);
  // Still 2 from the refusal before, so an accepted pour does not play the refusal's answer again.
  EXPECT_NEAR(Named("No").scale.x, 2, 1e-4f);
}

// Taps made while the juice is in the air are lost, unless the level keeps them for when the pour has settled.
TEST_F(WaterSortCellTest, TapsDuringAPourAreKeptOnlyWhenTheLevelAsks) {
  for (const bool queue : {false, true}) {
    SCOPED_TRACE(queue ? "kept" : "lost");
    StartedGameManager();
    SetContent("templates/water/test-world", R"yaml(
use: water/world
WaterSortGameController: {_levelHolderData: '{"map":[{"values":[0,1]},{"values":[1,0]},{"values":[0]}]}'}
)yaml");
    Show(Format(R"yaml(
Level:
  anchor: fill
  ColorWaterSortCellManager: {{threeDimWorldTemplate: water/test-world, worldMirror: Mirror, selectedLevel: -1,
                              queueTapsWhilePouring: {0}}}
  children:
    Mirror: {{size: [1100, 1650], Image: {{keepAspect: false}}, WorldToCanvasRenderer: {{}}, MirrorSelectAndDragController: {{}}}}
)yaml",
                queue));
    Step(2);
    // Red onto red, and while it pours, blue onto blue.
    Play("tap Tube2\ntap Tube3\nwait 0.3");
    ASSERT_TRUE(Game().IsTransfer());
    // When taps are kept, the first two become a second pour once the red has settled: the blue of
    // tube 1 goes onto the blue left in tube 2, leaving red 1 and blue 2. The third would lift
    // tube 3 if it were kept too. Six seconds cover the rest of the first pour and the whole
    // second one.
    Play("tap Tube1\ntap Tube2\ntap Tube3\nwait 6");
    EXPECT_EQ(In(3), (TubeContents{{0, 2}}));
    EXPECT_EQ(In(1), queue ? (TubeContents{{0, 1}}) : WaterColorSortLevel::GetLiquidDatas({{0, 1}}));
    EXPECT_EQ(In(2), queue ? (TubeContents{{1, 2}}) : (TubeContents{{1, 1}}));
    EXPECT_FALSE(Lifted(3)) << "a third tap in the air is not kept";
    // The next round shows another node called Level, and lookups by name must find that one
    // alone.
    Named("Level").Destroy();
    Step(2);
  }
}

// The water-sort cafe in the game scene, opened as the map's button opens it.
class WaterSortBonusTest : public SdkTest {
 protected:
  void SetUp() override {
    Relaunch();
    StartPlayerStores();
    The<Scenes>().Load("Riddle");
    Step(2);
  }
  // The duration has to be in the configuration before the level opens and takes it. The function
  // returns void because ASSERT_TRUE needs that.
  void OpenCafe(int seconds) {
    Init::Instance()->Config->WaterColorSortDuration = seconds;
    GameManager::Instance()->OpenWaterSortLevel();
    ASSERT_TRUE(RunUntil([] { return Cafe() != nullptr; }, 3));
  }
  // Null until the cafe has opened and again after it is left; OpenCafe waits on the first and the
  // declining test checks the second.
  static WaterSortBonusLevelManager* Cafe() { return The<World>().Find<WaterSortBonusLevelManager>(); }
  static ExtraTimePopUpControllerController* Offer() {
    return Basalto::Instance()->FindFirst<ExtraTimePopUpControllerController>().Get();
  }
};

TEST_F(WaterSortBonusTest, TimeRunningOutDuringTheWinningPourOpensNoPopup) {
  OpenCafe(2);
  // The stopwatch starts a second after the level; the pour is in the air when it reaches nought.
  Play("wait 1.8\ntap Tube2\ntap Tube1\nwait 4");
  EXPECT_EQ(Offer(), nullptr);
  // The win counts although the time ran out before the juice had landed: one order is done and
  // the cafe has gone on to the next.
  EXPECT_EQ(Cafe()->StepSize(), 1);
  EXPECT_EQ(Cafe()->RemainingTime(), 2) << "the next order has the full time";
}

TEST_F(WaterSortBonusTest, DecliningMoreTimeLeavesTheLevelForGood) {
  OpenCafe(2);
  EXPECT_EQ(UIManager::Instance()->History.Entries().back(), "BonusLevel");
  // Two seconds of play after the stopwatch's one-second delay end at about 3 s, so the offer is
  // up by 3.5 s.
  Play("wait 3.5");
  ASSERT_NE(Offer(), nullptr);
  EXPECT_FALSE(Cafe()->Controller()->isActive);
  Play("wait 0.5\ntap ExtraTimePopUpControllerController/Content/Card/Map\nwait 0.5");
  EXPECT_EQ(Cafe(), nullptr);
  EXPECT_EQ(The<World>().FindByName("BL_1000"), nullptr);
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Map);
  const auto& history = UIManager::Instance()->History.Entries();
  // The whole history is searched, not just its end, since an entry left further down would also
  // bring the player back to a level that is gone.
  EXPECT_TRUE(std::ranges::find(history, "BonusLevel") == history.end());
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
}

TEST_F(WaterSortBonusTest, MoreTimeForAVideoGoesOnWithTheSameOrder) {
  OpenCafe(2);
  // The ticket pays for the extra time, so no video has to run.
  OrteliaGames::DuskelModule::Duskel::AddItem("it-ticket", 1);
  Play("wait 3.5");
  ASSERT_NE(Offer(), nullptr);
  // Differs from the opening 2 to show that the duration is read afresh when time is bought: 6
  // less the second that runs next gives the 5 expected below.
  Init::Instance()->Config->WaterColorSortDuration = 6;
  Offer()->ShowRewardedFromExtraTimePopUp();
  RunFor(1);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(Cafe()->Controller()->isActive);
  EXPECT_EQ(Cafe()->RemainingTime(), 5);
  Play("tap Tube2\nwait 0.2");
  EXPECT_TRUE(Cafe()->Controller()->Holders()[1]->IsPending());
  Play("tap Tube1\nwait 4");
  // The same two taps that win the first order in the test above win here, so buying time kept
  // both the order and the tubes.
  EXPECT_EQ(Cafe()->StepSize(), 1);
}

}  // namespace
}  // namespace quorbit
