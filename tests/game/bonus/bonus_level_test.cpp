/*
 * Checks bonus levels from their arithmetic to a level played by taps: trivia answers packed into
 * one number, progress with its text and stars, the player's records, and opening, leaving and
 * resuming. StepsCell is a minimal level that advances one step a tap. The arithmetic tests give
 * it a record of their own, while the last test goes through the manager and a template, so that
 * progress has to reach the player's record and be read back from it.
 */
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/scene/asset_catalog.h"
#include "game/bonus/bonus_game_play_manager.h"
#include "game/bonus/bonus_level_cell_manager.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

using Digits = std::vector<int>;

// A bonus level of five steps, each taken by a tap.
class StepsCell : public BaseBonusLevelCellManager {
 public:
  // Registers Take under the name that the template's onTap uses; without it the tap would have no
  // handler.
  static void Describe(Type<StepsCell>& type) {
    type.Base<BaseBonusLevelCellManager>().Handler("Take", &StepsCell::Take);
  }
  void HintButtonPressed() override { ++hints; }
  void Take() {
    // The step count goes up first, since progress is stepSize over questionStepSize, and the
    // stars come last because they are earned by the progress just written.
    ++stepSize;
    SetProgressLevel(false);
    SetStar();
  }
  // Turns the recorded share back into a number of steps, so 0.4 of five steps gives 2.
  int Resume() { return GetStepSizeFromUserProgress(); }
  void Set(int steps, int done) {
    questionStepSize = steps;
    stepSize = done;
  }

  int hints = 0;
};

BonusLevelData Level(int number) { return {.levelNo = number, .prefabName = Format("BL_{0}", number)}; }

// Writes the same collection type that the config holds, so a test can hand the manager its list
// as JSON instead of filling LevelDatas.
std::string JsonOf(int count) {
  BonusLevelCollection list;
  for (int i = 1; i <= count; ++i) list.LevelDatas.push_back(Level(i));
  return ToJson(list);
}

class BonusLevelTest : public DriverTest {
 protected:
  BonusLevelTest() {
    // The type has to be known before a template that names StepsCell is built.
    The<TypeRegistry>().Add<StepsCell>();
    SetContent("templates/BL_1", R"yaml(
active: false
size: 600
StepsCell: {questionStepSize: 5}
children:
  Take: {size: 200, Panel: {}, onTap: root.Take}
)yaml");
    // The address here, the template's name and the prefabName from Level(1) must all read BL_1
    // for the level to open.
    SetContent(std::string(AssetCatalog::kIndex), "{address: BL_1, guid: 00000000000000000000000000000011}");
    StartPlayerStores();
    RunUntil([] { return ProfileManager::Instance()->IsInitialized(); }, 1);
    StartedGameManager();
    BonusLevelManager::Inject();
  }

  static BonusLevelManager& Manager() { return BonusLevelManager::Instance(); }
  static std::vector<BonusLevel>& Records() { return BonusLevelManager::User().BonusLevels; }
  static const std::vector<std::string>& History() { return UIManager::Instance()->History.Entries(); }
};

// A run of answers is one decimal number with the first answer in the highest digit, 2 for a right
// answer and 1 for a wrong one. Zero means no answers yet and gives no list, while an empty list
// turns into -1, not 0.
TEST_F(BonusLevelTest, TriviaNumbersKeepOneDigitPerAnswer) {
  using Cell = BaseBonusLevelCellManager;
  EXPECT_EQ(Cell::TriviaProgressList(0), std::nullopt);
  EXPECT_EQ(Cell::TriviaProgressList(212), (Digits{2, 1, 2}));
  EXPECT_EQ(Cell::TriviaProgressList(221.00000003), (Digits{2, 2, 1})) << "a residue does not change the digits";
  EXPECT_EQ(Cell::TriviaProgressDouble({2, 2, 1}), 221);
  EXPECT_EQ(Cell::TriviaProgressDouble({}), -1);
  EXPECT_EQ(Cell::TriviaProgressDouble(Digits(12, 2)), 2222222222) << "ten digits at most";
  // 22 covers the first two answers, so the leading 21 of 2121 becomes 22 and the 21 behind it
  // stays. The all-correct form, given the same two numbers, keeps 2121.
  EXPECT_EQ(Cell::SetTriviaProgress(2121, 22), 2221);
  EXPECT_EQ(Cell::SetTriviaAllCorrectProcess(2121, 22), 2121);

  StepsCell cell;
  // With ten questions it takes ten 2s to be all correct; one 1 among them, or no answer at all,
  // is refused.
  cell.Set(10, 0);
  EXPECT_TRUE(cell.TriviaAllCorrectControl(2222222222));
  EXPECT_FALSE(cell.TriviaAllCorrectControl(2222222221));
  EXPECT_FALSE(cell.TriviaAllCorrectControl(0));
}

// Every question answered wrongly first and then again after a video: the wrong digit is taken away each time.
TEST_F(BonusLevelTest, TakingAWrongAnswerAwayLeavesNoResidueOverAWholeRun) {
  double progress = 0;
  for (int question = 0; question < 10; ++question) {
    // The first round goes 0, 1, 0, 2 and the second 21, 2, 22, so ten rounds end in ten 2s. A
    // fraction left by a removal would grow tenfold each round, and the exact comparison at the
    // end would find it.
    progress = progress * 10 + 1;
    progress = BaseBonusLevelCellManager::RemoveLastTriviaDigit(progress);
    progress = progress == 0 ? 2 : progress * 10 + 2;
  }
  EXPECT_EQ(progress, 2222222222);
  EXPECT_EQ(BaseBonusLevelCellManager::RemoveLastTriviaDigit(2221), 222);
}

TEST_F(BonusLevelTest, ProgressIsTheShareOfStepsAndEarnsStarsThatNeverFall) {
  struct Case {
    int steps, done;
    double progress;
    const char* text;
    int stars;
  };
  // The share is computed in float and kept in a double, hence expected values such as 0.4f. The
  // text rounds up, so a third, 33.3 percent, reads %34. A level with no steps gives 0 instead of
  // dividing by zero.
  const Case cases[] = {
      {5, 2, 0.4f, "%40", 1},
      {5, 5, 1, "%100", 3},
      {3, 1, 1.0f / 3.0f, "%34", 1},
      // A float rounded up would show 61.
      {5, 3, 0.6f, "%60", 1},
      {4, 0, 0, "%0", 0},
      {0, 0, 0, "%0", 0},
  };
  for (const Case& each : cases) {
    StepsCell cell;
    BonusLevel record;
    // The cell writes progress and stars through this pointer, so a local record can take the
    // place of one in the player's data.
    cell.userLevelData = &record;
    cell.Set(each.steps, each.done);
    cell.SetProgressLevel(false);
    cell.SetStar();
    EXPECT_DOUBLE_EQ(record.progress, each.progress) << each.steps << "/" << each.done;
    EXPECT_EQ(cell.progressText, each.text);
    EXPECT_EQ(record.Star, each.stars);
  }
  StepsCell cell;
  // A third of the steps earns one star, so 0.1 cannot earn the two already held.
  BonusLevel record{.Star = 2, .progress = 0.1};
  cell.userLevelData = &record;
  cell.SetStar();
  EXPECT_EQ(record.Star, 2) << "stars never go down";
  record.IsFinished = true;
  record.progress = 1;
  cell.SetStar();
  EXPECT_EQ(record.Star, 2) << "a finished level keeps its stars";

  // 0.6f is slightly more than 0.6 when widened to double, so five times it is just over 3. The
  // result must still be 3 and not 4. Since done is set to 0, it can come only from the record.
  record.progress = 0.6f;
  cell.Set(5, 0);
  EXPECT_EQ(cell.Resume(), 3);
}

TEST_F(BonusLevelTest, RecordsFollowTheListInForceAndAreNeverRemoved) {
  Records().clear();
  Manager().config->bonusLevelJson = JsonOf(30);
  Manager().UpdateLatestConfig();
  ASSERT_EQ(Records().size(), 30u);
  EXPECT_TRUE(Records()[29].isLocked);
  EXPECT_EQ(Records()[29].levelInfo.prefabName, "BL_30");
  // Marks level 4 as played, so that a record rebuilt by the next update would show as locked and
  // without stars.
  Records()[3].Star = 2;
  Records()[3].isLocked = false;

  Manager().config->bonusLevelJson = JsonOf(36);
  Manager().UpdateLatestConfig();
  ASSERT_EQ(Records().size(), 36u);
  EXPECT_EQ(Records()[3].Star, 2);
  EXPECT_FALSE(Records()[3].isLocked);
  EXPECT_TRUE(Records()[35].isLocked);

  Manager().config->bonusLevelJson = JsonOf(30);
  Manager().UpdateLatestConfig();
  EXPECT_EQ(Records().size(), 36u) << "a shorter list removes no record";

  // The caller gets a record to write to even for a level outside the list, but it is not added to
  // the player's records, and the next lookup starts from a locked one again.
  BonusLevel& loose = Manager().GetUserLevelFromLevelData(Level(99));
  loose.isLocked = false;
  EXPECT_TRUE(Manager().GetUserLevelFromLevelData(Level(99)).isLocked) << "a level without a record keeps nothing";
  EXPECT_EQ(Records().size(), 36u);
}

// A blank JSON, and a remote count above the list, must not leave the panels indexing past the records.
TEST_F(BonusLevelTest, ABlankJsonStillMakesRecordsAndTheCountIsClamped) {
  Records().clear();
  // A space, not an empty string: text that is merely blank must also fall back to LevelDatas.
  Manager().config->bonusLevelJson = " ";
  Manager().config->bonusLevels.LevelDatas = {Level(1), Level(2), Level(3)};
  Manager().UpdateLatestConfig();
  EXPECT_EQ(Records().size(), 3u);
  // The remote count is held between 0 and the length of the list: 36 gives 3, 2 stays 2, and -4
  // gives 0.
  Init::Instance()->Config->bonusLevelCount = 36;
  EXPECT_EQ(Manager().BonusLevelCount(), 3);
  Init::Instance()->Config->bonusLevelCount = 2;
  EXPECT_EQ(Manager().BonusLevelCount(), 2);
  Init::Instance()->Config->bonusLevelCount = -4;
  EXPECT_EQ(Manager().BonusLevelCount(), 0);

  Manager().config->bonusLevelJson = "{not json";
  // The error reaches the caller, and parsing has to finish before the list is replaced, or the
  // three levels would be lost.
  EXPECT_ANY_THROW(Manager().UpdateLatestConfig());
  EXPECT_EQ(Manager().Levels().size(), 3u) << "the list stays as it was";
}

TEST_F(BonusLevelTest, ALevelOpensInTheFrameAndTappingItsStepsIsKeptInTheRecord) {
  Records().clear();
  Manager().config->bonusLevelJson = "";
  Manager().config->bonusLevels.LevelDatas = {Level(1)};
  Manager().UpdateLatestConfig();
  Spawn("{tag: TopCanvas, Canvas: }");
  SceneObject& frame = Show(R"yaml(
Frame:
  anchor: fill
  BonusGamePlayManager: {homeButton: Home, hintButton: Hint, progressBars: [Bar]}
  children:
    Home: {at: [-300, 800], size: 150, Panel: {}, Button: {}}
    Hint: {at: [300, 800], size: 150, Panel: {}, Button: {}}
    Bar: {BonusLevelProgressBar: {levelNumber: Bar/Title, progressText: Bar/Value}, children: {Title: {text: ""}, Value: {text: ""}}}
    Stage: {anchor: fill}
)yaml");
  (void)frame;
  // The opened level becomes a child of this object, which the count of children near the end
  // relies on.
  GameManager::Instance()->bonusLevelContainer = Named("Stage");

  Manager().OpenLevel(Level(1));
  // The level arrives some time after OpenLevel returns, hence the wait before it is looked for.
  Play("wait 0.6\nexpect visible Take\nexpect hidden Hint");
  EXPECT_EQ(GameManager::Instance()->State(), GameState::BonusLevelPlaying);
  EXPECT_EQ(History().back(), "BonusLevel");
  // Two of five steps make 0.4, which shows as %40 and earns the first star.
  Play("tap Take\ntap Take\nwait 0.1");
  EXPECT_EQ(Named("Value").Get<Text>().text, "%40");
  EXPECT_EQ(Named("Title").Get<Text>().text, "Special Level 1");
  EXPECT_DOUBLE_EQ(Records()[0].progress, 0.4f);
  EXPECT_EQ(Records()[0].Star, 1);

  Play("tap Home\nwait 0.1");
  // Leaving has to undo the whole opening: the state, the level in the world, the use of its asset
  // and the entry in the history.
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Map);
  EXPECT_FALSE(The<World>().FindByName("BL_1"));
  EXPECT_EQ(The<AssetCatalog>().UseCount("BL_1"), 0);
  EXPECT_TRUE(History().empty() || History().back() != "BonusLevel");

  // Reopened, the level resumes at its third step; a second opening before the first arrives leaves one level.
  Manager().OpenLevel(Level(1));
  Manager().OpenLevel(Level(1));
  Play("wait 0.6");
  EXPECT_EQ(Named("Stage").Children().size(), 1u);
  EXPECT_EQ(Named("Take").Parent()->template Get<StepsCell>().Resume(), 2);
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorbit
