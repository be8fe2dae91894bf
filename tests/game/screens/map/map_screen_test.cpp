/*
 * Drives the Riddle scene's map page with scripted gestures and checks what then shows and what
 * the player owns. Open stores the question pools and the profile before it loads the scene, so
 * the progress a test asks for is in place when the map starts. The tests then play taps, drags
 * and waits, and read the outcome from the singletons of the map, the game manager and the
 * inventory. RaceRowLevels is also checked by plain calls, without a scene.
 */
#include "engine/core/json.h"
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "game/features/map/camera_scroll_control.h"
#include "game/features/map/map_pointer_control.h"
#include "game/features/map/map_road_controls.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/level_popup_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/files/file_utilities.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// The game scene on the map page, for a player whose profile says how far along they are.
class MapScreenTest : public SdkTest {
 protected:
  // Levels below openedLevel count as passed, and openedLevel itself is open and current. Open(3)
  // records levels 1 and 2 as passed and leaves the player standing on 3. With Open(1) no level is
  // passed.
  void Open(int openedLevel) {
    Relaunch();
    StartPlayerStores();
    // Each level plays one of two test riddles.
    std::vector<int> questions;
    // The ids alternate with the level's parity: Open(3) stores 9002, 9001, 9002.
    for (int level = 1; level <= openedLevel; ++level) questions.push_back(9001 + level % 2);
    StoreQuestionPools(questions);
    // A reference to the live profile, so these writes must come before the load below.
    UserProfile& user = ProfileManager::Instance()->User();
    for (int level = 1; level < openedLevel; ++level) user.PassedLevels.push_back({level, level});
    user.OpenedLevel = openedLevel;
    user.LevelIndex = openedLevel;
    The<Scenes>().Load("Riddle");
    Step(2);
    RunFor(1);
  }

  // Dereferences the instance unchecked, so it is for use after Open has loaded the map.
  static MapRoadControls& Road() { return *MapRoadControls::Instance(); }
  static float CameraHeight() { return Road().cameraScrollControl->Owner().position.y; }
};

TEST_F(MapScreenTest, ADragScrollsTheMapAndATapOpensTheLevelPopupWhosePlayStartsTheLevel) {
  Open(3);
  EXPECT_EQ(Road().LiveTiles().size(), 4u);
  const float start = CameraHeight();
  // The distance is the finger's, in a space where negative y points down.
  Play("drag MapMirror by 0 -900");
  EXPECT_GT(CameraHeight(), start + 10) << "a finger that moves down carries the road down and the camera up";
  // The same distance back, before the taps below look for the button of level 3.
  Play("drag MapMirror by 0 900");

  // A drag that ends on a button is no tap.
  Play("press MapMirror\nmove by 0 300\nmove to \"3\"\nrelease\nwait 1");
  // Asked a second after the release, so a popup that opened late would be caught too.
  EXPECT_FALSE(MapLevelControls::Instance()->IsAnyPopupOpen());

  Play("tap \"3\"\nuntil LevelPopupController/Play\nexpect text LevelPopupController/Number 3");
  Play("tap LevelPopupController/Play");
  EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 5));
  EXPECT_EQ(GameManager::Instance()->ActiveLevel.LN, 3);
}

// Won, and back on the map by the panel's Next: Tovan walks from the level played to the next one, whose popup opens.
TEST_F(MapScreenTest, AfterALevelTovanWalksOnToTheNextAndItsPopupOpens) {
  Open(2);
  // Tovan counts as on a level when he is in line with its button to within half a unit and stands
  // above it by less than 10. Both positions are read anew on every call, so the same check serves
  // before and after the walk.
  const auto tovanOn = [](int level) {
    const Vec2 tovan = MapPointerControl::Instance()->Owner().position;
    const Vec2 button = Road().GetButtonPosition(level);
    return std::abs(tovan.x - button.x) < 0.5f && tovan.y > button.y && tovan.y < button.y + 10;
  };
  EXPECT_TRUE(tovanOn(2));
  Play("tap \"2\"\nuntil LevelPopupController/Play\ntap LevelPopupController/Play");
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 5));
  RunFor(1);
  // The level is won by a direct call, so the test does not depend on how a riddle is solved.
  GameManager::Instance()->Success();
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::LevelUp; }, 6));
  Play("until Next\ntap Next");
  Play("until LevelPopupController/Play\nexpect text LevelPopupController/Number 3");
  // The popup can be up while Tovan is still settling, so his place is judged a little later.
  RunFor(1.5);
  EXPECT_EQ(MapPointerControl::Instance()->CurrentLevelIndex, 3);
  EXPECT_TRUE(tovanOn(3));
}

// Tovan arrives at a level that has a gift: the window shows what it holds, it is paid, and never again.
TEST_F(MapScreenTest, AMapGiftPaysOnce) {
  MapGifts gifts;
  // GiftIndex counts from zero: 1 picks the second gift below, 30 of type 1, which arrives as 30
  // hints. The first gift would have shown 5.
  gifts.Rows = std::vector<GiftRow>{{.Level = 3, .GiftIndex = 1}};
  gifts.Gifts = std::vector<Gift>{{.Amount = 5, .GiftType = 0}, {.Amount = 30, .GiftType = 1}};
  // The file is written before Open, so it is there when the map loads.
  FileUtilities::SerializeObjectToFile(ToJson(gifts), AppConstants::LocalFileMapGifts);
  Open(2);
  // Taken once the game is running, so the checks below measure the gift alone and not the
  // starting stock.
  const int hints = Duskel::GetOwnedQuantity("it-hint");
  Play("tap \"2\"\nuntil LevelPopupController/Play\ntap LevelPopupController/Play");
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 5));
  RunFor(1);
  GameManager::Instance()->Success();
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::LevelUp; }, 6));
  Play("until Next\ntap Next\nuntil Collect\nexpect text GiftWindow/Card/Amount +30");
  // The hints are owned while the window still waits for Collect: the payment does not hang on
  // that tap.
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-hint"), hints + 30);
  // The mark that a level's gift is paid is kept per level, with the number padded to four digits.
  EXPECT_EQ(The<Preferences>().GetInt("PlayerPrefKeyMapGiftsLevel0003"), 1);
  Play("tap Collect\nwait 2\nexpect hidden Collect");

  // A second return to the same level, which must find the gift spent and the stock unchanged.
  MapLevelControls::Instance()->ReturnToMap();
  RunFor(2);
  EXPECT_FALSE(MapLevelControls::Instance()->HaveMapGift());
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-hint"), hints + 30);
}

TEST(LevelPopupRaceTest, RacersAheadAreAFewLevelsOnAndThoseBehindFewer) {
  struct Case {
    int completed, range, rank;
    std::array<int, 4> rows;
  };
  // Ranks count from one and rows from zero, so the player's own row is rank - 1 and shows the
  // completed count: rank 2 with 8 done puts 8 in row 1, with 9 ahead and 4 and 2 behind. With
  // nothing completed every row is 0, so no racer falls below zero.
  for (const Case& race : {Case{8, 10, 2, {9, 8, 4, 2}}, Case{3, 10, 1, {3, 1, 1, 1}}, Case{0, 10, 3, {0, 0, 0, 0}}}) {
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(RaceRowLevels(row, race.rank, race.completed, race.range), race.rows[row])
          << race.completed << " of " << race.range << ", rank " << race.rank << ", row " << row;
    }
  }
}

// The race and the party show on the level popup while they run, as the map fills it.
TEST_F(MapScreenTest, TheLevelPopupShowsTheRaceRowsAndThePartysProgress) {
  Open(2);
  LevelPopupController& popup = *MapLevelControls::Instance()->levelPopupController;
  LevelPopupModel& model = popup.Model();
  // The model is filled by hand before the popup opens, so no race has to be running.
  model.skyRaceActive.Set(true);
  model.skyRaceRange.Set(10);
  model.skyRaceCompletedLevels.Set(8);
  model.skyRaceTovansRank.Set(2);
  popup.Open();
  Play("until LevelPopupController/Play\nexpect text Race/Rows/Row1/Levels 9/10\nexpect text Race/Rows/Row2 You 8/10");
  // The scene names its rows from one, so Row4 is row 3 of RaceRowLevels: 2 for 8 of 10 at rank 2.
  Play("expect text Race/Rows/Row4/Levels 2/10");
  popup.Close();
  RunFor(1);

  // The race is switched off first, so the party is shown alone.
  model.skyRaceActive.Set(false);
  model.tovansPartyActive.Set(true);
  // Reaching the range changes the wording: 0 of 6 is reported as progress, 6 of 6 as finished.
  for (const auto& [done, status] :
       {std::pair{0, "You have completed 0 of 6 levels so far"}, {6, "You have finished the Party"}}) {
    model.tovansPartyCompletedLevels.Set(done);
    model.tovansPartyRange.Set(6);
    popup.Open();
    Play(Format("until LevelPopupController/Play\nexpect text Party/Status {0}\nexpect hidden Party/Bar/Star", status));
    popup.Close();
    RunFor(1);
  }
}

TEST_F(MapScreenTest, ALockedLevelOpensNothing) {
  Open(3);
  // With level 3 open, 5 is two levels beyond what the player may enter.
  Play("tap \"5\"\nwait 1");
  EXPECT_FALSE(MapLevelControls::Instance()->IsAnyPopupOpen());
}

// A player far along opens at their level with no more live tiles than a new one.
TEST_F(MapScreenTest, APlayerAtLevel300OpensThereWithTheSameFewTiles) {
  Open(300);
  // The same count as at level 3, so the live tiles do not grow with progress.
  EXPECT_EQ(Road().LiveTiles().size(), 4u);
  EXPECT_NEAR(CameraHeight(), Road().GetButtonPosition(300).y, 0.01);
  Play("expect \"300\"\nexpect hidden \"250\"");
  Play("tap \"300\"\nuntil LevelPopupController/Play\nexpect text LevelPopupController/Number 300");
}

}  // namespace
}  // namespace quorbit
