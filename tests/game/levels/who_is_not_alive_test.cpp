#include "game/levels/who_is_not_alive_level_manager.h"
#include "tests/support/game_flow.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class WhoIsNotAliveTest : public RuntimeTest {};

// The picture is put away as the level starts, however the level was saved, and the level is known for its hint.
TEST_F(WhoIsNotAliveTest, TheHintPictureHidesAtTheStartAndShowsOnAsking) {
  GameManager& game = StartedGameManager();
  SceneObject& level = Spawn("WhoIsNotAliveLevelManager: {_hintObject: Arrow}\nchildren: {Arrow: {}}");
  Step();
  EXPECT_FALSE(level.FindChild("Arrow")->IsActive());
  EXPECT_EQ(game.whichOneIsDeadLevelObject.Get(), &level);
  EXPECT_TRUE(game.ShowWhichOneIsDeadHint());
  EXPECT_TRUE(game.ShowWhichOneIsDeadHint());
  EXPECT_TRUE(level.FindChild("Arrow")->IsActive());
  level.Destroy();
  Step();
  EXPECT_FALSE(game.ShowWhichOneIsDeadHint()) << "with the level gone there is nothing to show";
}

}  // namespace
}  // namespace quorbit
