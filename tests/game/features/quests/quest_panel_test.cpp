/*
 * Plays the whole game through scripts of taps and waits, and compares what the screen shows with
 * the quest board, the preferences and the inventory. Progress comes from real play or straight
 * from the manager, appears in the panel's rows, turns into experience when claimed, and at 100
 * opens a chest that pays into Duskel. The fixture starts a game and clears its opening dialogs,
 * so its tests begin inside the first level. The last test starts a game of its own, as the
 * feature has to be off from the start.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/track.h"
#include "game/features/quests/quest_controller.h"
#include "game/features/quests/quest_manager.h"
#include "game/flow/game_manager.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"
#include "sdk/services/inventory/duskel.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// The real game, played by taps: quests counted by play, claimed on the panel, the chest opened, and a new day.
class QuestPanelTest : public testing::Test {
 protected:
  // Answers the two opening dialogs, Ok and then Refuse, which would otherwise stand in the way of
  // the first taps.
  void SetUp() override {
    game.Start();
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1");
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "quest panel"); }
  static QuestManager& Manager() { return *QuestManager::Instance(); }
  // Needs the feature switched on: with it off there is no board and this would go through a null
  // pointer.
  static int Progress(QuestType type) { return Manager().Board()->GetProgress(type); }
  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
  // Gives -1 when there is no panel or no fill image. An empty bar reads 0, so a check for 0 also
  // proves that the panel is there.
  static float Bar() {
    const Handle<QuestController> panel = The<World>().Find<QuestController>();
    return panel && panel->_progressFillImage ? panel->_progressFillImage->GetValue() : -1;
  }

  DrivenGame game{DriveOptions{}};
};

// The quest types on the board, claimed in this order below; together their claims are worth the
// full 100 points of experience.
constexpr QuestType kAllTypes[] = {QuestType::FinishLevel, QuestType::UseHint, QuestType::UseSkip, QuestType::GainPoint,
                                   QuestType::FinishSpecialChapter};

TEST_F(QuestPanelTest, PlayCountsFiveClaimsFillTheBarTheChestPaysOnceAndMidnightClearsTheOpenPanel) {
  // A level won, a hint bought with brain points and a skip paid with a skip item: each counts one.
  const int question = GameManager::Instance()->ActiveLevel.LQ;
  Play(commands::LevelSteps(question, "solution"));
  // The steps only enter the solution. The test waits for the game to accept it and stops here if
  // it does not, since everything after needs the won level.
  ASSERT_TRUE(game.driver.WaitUntil(commands::Solved, commands::kWinPatience));
  commands::PlayOutTheWin(game, "the first level");
  Play("until Next\ntap Next\nuntil LevelPopupController/Play\ntap LevelPopupController/Play\nwait 2");
  EXPECT_EQ(Progress(QuestType::FinishLevel), 1);
  Play("tap Hint\nuntil hint/Content/Card/Close\ntap hint/Content/Card/Close\nwait 1");
  EXPECT_EQ(Progress(QuestType::UseHint), 1);
  // Exactly one item is put in stock, so the 0 checked below shows that the skip was paid with it.
  Duskel::SetOwnedQuantity("it-skip", 1);
  Play("tap Skip\nuntil LevelPopupController/Play\nback\nwait 1");
  EXPECT_EQ(Progress(QuestType::UseSkip), 1);
  EXPECT_EQ(Owned("it-skip"), 0);

  // The rest as the flows that this test does not play would count them; the bonus levels count one of their own.
  Manager().UpdateQuest(QuestType::FinishLevel, 2);
  // Added to what was played, hints reach 1 + 1 = 2 of 2 and levels 1 + 2 = 3 of 3. Brain points
  // are still short, so that row offers Go where the finished ones offer Claim.
  Manager().UpdateQuest(QuestType::UseHint, 1);
  Manager().UpdateQuest(QuestType::FinishSpecialChapter, 1);
  Play("expect visible QuestButton/Icon/Badge\ntap QuestButton/Icon\nwait 0.5");
  Play(R"(expect text UseHint/Progress/Bar/Count 2/2
expect visible UseHint/Buttons/Claim
expect hidden UseHint/Buttons/Go
expect visible GainPoint/Buttons/Go)");

  // Brain points that come in while the panel is open finish their quest in front of the player.
  Duskel::AddItem("it-brainpoint", 50);
  // The board stops a count at its target, so the row reads 50/50 even if play had already brought
  // in some points.
  Play("wait 0.5\nexpect text GainPoint/Progress/Bar/Count 50/50\nexpect visible GainPoint/Buttons/Claim");
  for (const QuestType type : kAllTypes) EXPECT_TRUE(Manager().Board()->Find(type)->IsClaimable()) << ToText(type);
  // All five quests are finished but the bar is still empty: it follows claims, not progress.
  EXPECT_FLOAT_EQ(Bar(), 0);
  // The type's name is also the name of its row, so one script serves all five. The wait lets a
  // claim settle before the next tap.
  for (const QuestType type : kAllTypes) Play(Format("tap {0}/Buttons/Claim\nwait 0.6", type));
  EXPECT_EQ(QuestController::XpProgress(), 100);
  EXPECT_FLOAT_EQ(Bar(), 1);
  Play("expect visible UseHint/Claimed/Label\nexpect hidden UseHint/Buttons\nexpect hidden QuestButton/Icon/Badge");
  EXPECT_EQ(Manager().Board()->ClaimableQuestCount(), 0);
  // Reaching 100 stores a flag whose key ends in the active level's number, padded to three
  // digits: level 2 gives DailyQuestXpReached_DailyQuest_002.
  EXPECT_TRUE(The<Preferences>().GetInt(
                  Format("DailyQuestXpReached_DailyQuest_{0:000}", GameManager::Instance()->ActiveLevel.LN)) == 1);

  // Read only now, after play and claims have changed the stock, so that the differences below are
  // the chest's prize alone: 100 points, one hint and one skip.
  const int points = Owned("it-brainpoint");
  const int hints = Owned("it-hint");
  const int skips = Owned("it-skip");
  Play("tap Xp/Chest\nwait 1\nexpect visible Prize/Card/Ok\nexpect picture Xp/Chest/Face/Picture quests/chest-open");
  EXPECT_EQ(Owned("it-brainpoint"), points + 100);
  EXPECT_EQ(Owned("it-hint"), hints + 1);
  EXPECT_EQ(Owned("it-skip"), skips + 1);
  EXPECT_EQ(The<Preferences>().GetInt(
                Format("DailyQuestChestOpened_DailyQuest_{0:000}", GameManager::Instance()->ActiveLevel.LN)),
            1);
  Play("tap Prize/Card/Ok\nwait 1\nexpect hidden Xp/Chest");

  // Opened again the same day, the chest stays open and a tap on it pays nothing.
  Play("tap QuestButton/Icon\nwait 0.5\nexpect picture Xp/Chest/Face/Picture quests/chest-open\ntap Xp/Chest\nwait 1");
  EXPECT_EQ(Owned("it-brainpoint"), points + 100);
  EXPECT_EQ(Owned("it-hint"), hints + 1);
  Play("expect hidden Prize/Card/Ok");
  EXPECT_FLOAT_EQ(Bar(), 1);

  // Midnight UTC passes with the panel open: every row starts again, the bar empties and the chest closes.
  const TimeSpan left = Manager().GetRemainingTime();
  ASSERT_GT(left.TotalHours(), 1);
  // The cast drops the broken minute and the + 1 carries the clock past midnight: with 14:59:30
  // left, 899.5 minutes become 900. The wait of 61 seconds outlasts the one-minute poll used while
  // more than an hour remains.
  Play(Format("clock +{0}m\nwait 61", static_cast<int>(left.TotalMinutes()) + 1));
  Play(R"(expect text UseHint/Progress/Bar/Count 0/2
expect visible UseHint/Buttons/Go
expect hidden UseHint/Claimed
expect picture Xp/Chest/Face/Picture quests/chest-closed
expect hidden QuestButton/Icon/Badge)");
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_EQ(QuestController::XpProgress(), 0);
  EXPECT_FALSE(QuestManager::QuestPrizeClaimed());
  EXPECT_GT(Manager().GetRemainingTime().TotalHours(), 23) << "the next reset is the following midnight";
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(QuestPanelTest, TheEndOfTheIntroductionLevelShowsThePanelOnceAndTheBackKeyLeavesItForTheNextLevel) {
  // With 2 here the panel comes after the first win, ahead of the popup that offers level 2.
  Init::RemoteConfigAdmost().dailyQuestIntroLevel = 2;
  // ASSERT_TRUE needs a function that returns void, which this lambda does. When it fails it
  // leaves the lambda only, and the test goes on after the call.
  const auto win = [this](const std::string& name) {
    Play(commands::LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"));
    ASSERT_TRUE(game.driver.WaitUntil(commands::Solved, commands::kWinPatience)) << name;
    commands::PlayOutTheWin(game, name);
  };
  win("the first level");
  // Winning does not set the flag by itself; it is set once the player leaves the win screen and
  // the panel appears.
  EXPECT_FALSE(QuestManager::QuestIntroShown());
  Play("until Next\ntap Next\nuntil QuestController/Card/Close\nexpect text FinishLevel/Progress/Bar/Count 1/3");
  EXPECT_TRUE(QuestManager::QuestIntroShown());
  EXPECT_TRUE(GameManager::Instance()->IsPopupActive()) << "the level popup waits for the panel";
  // The back key closes the panel and goes no further, so the question about leaving the game must
  // not come up.
  Play("back\nwait 1\nexpect hidden QuestController/Card\nexpect hidden \"Leaving already?\"");
  Play(
      "until LevelPopupController/Play\nexpect text LevelPopupController/Number 2\ntap LevelPopupController/Play\nwait "
      "2");

  // Only once: the next level's end goes straight to the map's offer of the level after.
  Init::RemoteConfigAdmost().dailyQuestIntroLevel = 3;
  // The setting now fits this win as 2 fitted the first one, so only the stored flag keeps the
  // panel away.
  win("the second level");
  Play("until Next\ntap Next\nuntil LevelPopupController/Play\nexpect hidden QuestController/Card");
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(QuestPanelTest, AQuestsGoButtonLeadsToWhereItIsPlayed) {
  Play(
      "tap Gameplay/Safe/Top/Home\nwait 1.5\ntap QuestButton/Icon\nwait 0.5\ntap FinishSpecialChapter/Buttons/Go\nwait "
      "1");
  // This quest is played from a list of levels, so Go changes the view but the game stays in the
  // map state.
  Play("expect hidden QuestController/Card\nexpect visible SpecialLevels");
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Map);

  Play("tap MapTab\nwait 1\ntap QuestButton/Icon\nwait 0.5\ntap UseHint/Buttons/Go");
  EXPECT_TRUE(game.driver.WaitUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 5));
  // Go on the hint quest starts the level the player has reached, without a popup in between.
  EXPECT_EQ(GameManager::Instance()->ActiveLevel.LN, GameManager::User().LevelIndex);
  Play("expect hidden QuestController/Card");
  EXPECT_EQ(game.Faults(), 0);
}

TEST(QuestSwitchTest, WithTheFeatureOffTheMapHasNoQuestButtonAndAPaidHintCountsNothing) {
  DrivenGame game{DriveOptions{}};
  // The switch is set in the callback given to Start. The fixture's SetUp passes none, which is
  // why this test does not use it.
  game.Start([] { Init::RemoteConfigAdmost().dailyQuestEnabled = false; });
  game.driver.RunScript(
      "until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1\ntap Hint\nuntil hint/Content/Card/Close\n"
      "tap hint/Content/Card/Close\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5\nexpect hidden QuestButton",
      "quests off");
  // Looks for the key itself, so even a stored 0 would fail the test.
  EXPECT_FALSE(The<Preferences>().HasKey("UseHint_Progress"));
  EXPECT_EQ(QuestManager::Instance()->Board(), nullptr);
  EXPECT_EQ(game.Faults(), 0);
}

}  // namespace
}  // namespace quorbit
