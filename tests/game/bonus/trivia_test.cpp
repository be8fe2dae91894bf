#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/trivia/trivia_cell_manager.h"
#include "game/flow/game_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "tools/drive/driven_game.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// Ten right answers, and runs with one wrong answer, as the record keeps them.
constexpr double kAllRight = 2222222222;
constexpr double kFifthWrong = 2222122222;
constexpr double kFirstWrong = 1222222222;

// The real game on the map; each quiz is opened as the bonus-level panel's play button opens it, and played by taps.
class TriviaTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "trivia"); }

  static BonusLevelData Level(const std::string& prefab) {
    for (const BonusLevelData& level : BonusLevelManager::Instance().Levels()) {
      if (level.prefabName == prefab) return level;
    }
    ADD_FAILURE() << prefab << " is not configured";
    return {};
  }
  static BonusLevel& Record(const std::string& prefab) {
    return BonusLevelManager::Instance().GetUserLevelFromLevelData(Level(prefab));
  }
  void Open(const std::string& prefab) {
    BonusLevelManager::Instance().OpenLevel(Level(prefab));
    Play("until Answer1\nwait 0.5");
  }
  static BonusLevel3014CellManager& Script() {
    BonusLevel3014CellManager* script = The<World>().Find<BonusLevel3014CellManager>();
    if (!script) throw Error("no quiz is open");
    return *script;
  }
  static bool InPlay() { return GameManager::Instance()->State() == GameState::BonusLevelPlaying; }
  // The video after a wrong answer, watched to its end.
  void WatchTheVideo() { Play("tap Continue\nuntil CloseAd\nwait 6\ntap CloseAd\nuntil Answer1\nwait 0.3"); }

  DrivenGame game{{}};
};

TEST_F(TriviaTest, AFirstRunKeepsADigitPerAnswerAndGoingOnKeepsTheWrongOne) {
  Open("BL_3014");
  Play(R"(expect text Question "What is in this picture?"
expect text Answer1 Lion
expect visible PictureFrame/Pictures/Q1
expect hidden Continue
tap Answer1
wait 1.6
expect text Answer2 Elephant
expect hidden PictureFrame/Pictures/Q1
tap Answer1
expect visible Continue
expect hidden Answer1
tap GoOn
wait 0.3
expect text Answer3 Giraffe
tap Answer3
wait 1.6
expect text TriviaCount "3 / 10")");
  EXPECT_EQ(Record("BL_3014").progress, 212);
  EXPECT_EQ(Record("BL_3014").Star, 0);
  Play(
      "expect picture Slots/A1 bonus/answer-right\nexpect picture Slots/A2 bonus/answer-wrong\n"
      "expect picture Slots/A3 bonus/answer-right");

  // Left, and opened again: it goes on at the fourth question.
  Play("tap BonusHome\nwait 1");
  EXPECT_FALSE(InPlay());
  Play("expect hidden BonusGameplay");
  Open("BL_3014");
  Play("expect text Answer2 \"Teddy bear\"");
}

// The stored run has only its fifth answer wrong: it is worth two stars, and the new run is credited the first four
// and asks the fifth. A wrong answer taken back by the video is asked again, and the run ends all right.
TEST_F(TriviaTest, AReplayAsksTheFirstMissAndAfterAVideoEndsWithThreeStars) {
  Record("BL_3014").progress = kFifthWrong;
  Record("BL_3014").Star = 0;
  Open("BL_3014");
  EXPECT_EQ(Record("BL_3014").Star, 2);
  EXPECT_EQ(Record("BL_3014").progress, 2222);
  Play("expect visible PictureFrame/Pictures/Q5\nexpect text Answer1 Penguin\nexpect text TriviaCount \"4 / 10\"");

  Play("tap Answer2\nwait 0.5");
  EXPECT_EQ(Record("BL_3014").progress, 22221);
  WatchTheVideo();
  // The wrong answer goes without a trace, so the digits that follow are whole.
  EXPECT_EQ(Record("BL_3014").progress, 2222);
  Play("expect text Answer1 Penguin\nexpect visible PictureFrame/Pictures/Q5\ntap Answer1\nwait 4");

  EXPECT_FALSE(InPlay()) << "the rest of the old run is credited, and the quiz ends";
  EXPECT_EQ(Record("BL_3014").progress, kAllRight);
  EXPECT_EQ(Record("BL_3014").Star, 3);
}

// Left at once, a replay of a finished run leaves the run as it was.
TEST_F(TriviaTest, LeavingAReplayAtOnceKeepsTheOldRun) {
  for (const double stored : {kFirstWrong, kFifthWrong, kAllRight}) {
    Record("BL_3015").progress = stored;
    Open("BL_3015");
    Play("tap BonusHome\nwait 1");
    EXPECT_EQ(Record("BL_3015").progress, stored);
  }
  // An all-right run is asked in full again, and is never replaced.
  Open("BL_3015");
  Play("expect visible PictureFrame/Pictures/Q1\ntap Answer1\nwait 0.5\ntap GoOn\nwait 0.3\ntap BonusHome\nwait 1");
  EXPECT_EQ(Record("BL_3015").progress, kAllRight);
}

TEST_F(TriviaTest, ASecondTapBeforeTheNextQuestionShowsIsNoAnswer) {
  Open("BL_3014");
  Play("tap Answer1\ntap Answer2\ntap Answer3\nwait 1.6");
  EXPECT_EQ(Record("BL_3014").progress, 2);
  EXPECT_TRUE(Script().TakesAnswers());
  Play("expect text Answer2 Elephant\nexpect visible Answer1\nexpect hidden Continue\ntap Answer1");
  EXPECT_EQ(Record("BL_3014").progress, 21);
  EXPECT_FALSE(Script().TakesAnswers()) << "until the choice after a wrong answer is made";
}

// A ticket stands in for the video, offline too. The quizzes that show it say so on the continue button.
TEST_F(TriviaTest, ATicketIsSpentInsteadOfAVideo) {
  struct Case {
    std::string prefab;
    std::string icon;            // On the continue button while the ticket is owned.
    std::string right1, wrong2;  // The answers tapped.
  };
  for (const Case& each : {Case{"BL_3014", "admission-tickets", "Answer1", "Answer1"},
                           Case{"BL_3018", "clapper-board", "Answer2", "Answer3"}}) {
    Duskel::SetOwnedQuantity("it-ticket", 1);
    Open(each.prefab);
    Play("network off\ntap Answer3\nexpect picture Continue/Face/Icon " + each.icon + "\ntap Continue\nwait 0.5");
    EXPECT_EQ(Duskel::GetOwnedQuantity("it-ticket"), 0) << each.prefab;
    EXPECT_EQ(Record(each.prefab).progress, 0) << each.prefab;
    Play("expect visible Answer1\ntap " + each.right1 + "\nwait 1.6\ntap " + each.wrong2 +
         "\nexpect picture Continue/Face/Icon clapper-board\ntap GoOn\nwait 0.3\ntap BonusHome\nwait 1\nnetwork on");
    EXPECT_EQ(Record(each.prefab).progress, 21) << each.prefab;
  }
}

// The flags quiz asks a question of its own at each step, and shows each flag in the image behind it.
TEST_F(TriviaTest, TheFlagsQuizChangesItsQuestionAndItsPictureAtEachStep) {
  Open("BL_3002");
  Play(R"(expect text Question "Which country has this flag?"
expect picture Backdrop flags/Japanese
expect text Answer1 Japan
tap Answer1
wait 1.6
expect text Question "Whose flag is blue, white and red?"
expect picture Backdrop flags/French
expect text Answer2 France)");
  EXPECT_EQ(game.Faults(), 0);
}

}  // namespace
}  // namespace quorbit
