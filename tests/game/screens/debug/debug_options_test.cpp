/*
 * Starts the whole game, plays it to the map with a step script, then calls methods and sets
 * fields of DebugOptions by name through the same driver. Results are read from the game's own
 * objects and statics, so the tests see what a call did to the running game.
 */
#include "game/screens/debug/debug_options.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "game/features/quests/quest_manager.h"
#include "game/flow/game_manager.h"
#include "tests/support/runtime_test.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

// The real game on the map, with its developer's options reached by name as a panel would reach them.
class DebugOptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "debug options"); }

  DrivenGame game{DriveOptions{}};
};

TEST_F(DebugOptionsTest, TheChosenGameOfChanceOpensAndClosesToTheMap) {
  // The type is set before the call because OpenGamble is given no argument here.
  Play(R"(set DebugOptions TestGambleType PirateCupShuffle
call DebugOptions OpenGamble
wait 1
expect visible PirateShuffleScreenController/Panel/Exit
tap PirateShuffleScreenController/Panel/Exit
until LevelPopupController/Play)");
  EXPECT_EQ(The<World>().FindByName("PirateShuffleScreenController"), nullptr);
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(DebugOptionsTest, TheSwitchTheQuestsAndTheProgressAnswerToTheirNames) {
  Play("call DebugOptions AllowDoubleInterWithoutCheckingNetwork true");
  EXPECT_TRUE(DebugOptions::AlwaysAllowDoubleInterstitial);
  Play("call DebugOptions AllowDoubleInterWithoutCheckingNetwork false");
  EXPECT_FALSE(DebugOptions::AlwaysAllowDoubleInterstitial);

  QuestManager& quests = *QuestManager::Instance();
  quests.UpdateQuest(QuestType::UseHint, 1);
  // This has to hold first, since the zero expected after the reset proves nothing unless the
  // progress had reached 1.
  ASSERT_EQ(quests.Board()->GetProgress(QuestType::UseHint), 1);
  Play("call DebugOptions RestDailyQuest");
  EXPECT_EQ(quests.Board()->GetProgress(QuestType::UseHint), 0);

  // Both start at 7, so a LevelIndex of 1 afterwards shows that the call has put it back.
  GameManager::User().LevelIndex = GameManager::User().OpenedLevel = 7;
  Play("call DebugOptions ClearAllProgress");
  EXPECT_EQ(GameManager::User().LevelIndex, 1);

  // An unknown action and an unknown enum name must both end the script with an exception rather
  // than be passed over.
  EXPECT_THROW(Play("call DebugOptions NoSuchAction"), std::exception);
  EXPECT_THROW(Play("set DebugOptions TestGambleType Roulette"), std::exception);
}

}  // namespace
}  // namespace quorbit
