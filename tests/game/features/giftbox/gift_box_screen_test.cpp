/*
 * Plays the gift box screen in the running game, from the win that brings it up to the return to
 * the map. Set-up jumps to level 10, solves it and keeps a copy of the rewards on offer before a
 * box is opened. The tests then go offline, where a box is paid for with a ticket, and compare
 * tickets, box animations and the screen's own count after each group of taps.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "game/features/giftbox/gift_box_manager.h"
#include "game/features/giftbox/gift_box_view_controller.h"
#include "game/flow/game_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// The real game, played by taps: level 10 won by its solution ends on the gift boxes.
class GiftBoxScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1");
    GameManager& manager = *GameManager::Instance();
    // Both the opened level and the current one are moved, so that level 10 is playable and is the
    // one the win advances from.
    GameManager::User().OpenedLevel = GameManager::User().LevelIndex = 10;
    manager.SetActiveLevel(10);
    manager.GetLevel();
    // Loading takes time, and the solution steps are built from ActiveLevel, so the right level
    // has to be in play before they are asked for.
    ASSERT_TRUE(game.driver.WaitUntil([&] { return manager.ActiveLevel.LN == 10 && manager.IsPlaying(); }, 10));
    Play("wait 1\n" + commands::LevelSteps(manager.ActiveLevel.LQ, "solution"));
    ASSERT_TRUE(game.driver.WaitUntil([] { return The<World>().Find<GiftBoxViewController>() != nullptr; }, 15));
    screen = The<World>().Find<GiftBoxViewController>();
    // A copy, because the screen removes a reward from its entries when a box yields it.
    shown = screen->Entries().entries;
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "gift boxes"); }
  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
  std::string StateOf(std::string_view box) const {
    return The<World>().FindByName(box)->Get<BoxView>().animator->StateName();
  }

  DrivenGame game{DriveOptions{}};
  Handle<GiftBoxViewController> screen;
  std::vector<GiftBoxEntry> shown;
};

TEST_F(GiftBoxScreenTest, OfflineTwoTicketsOpenTwoDifferentBoxesAndNoTapOpensAThird) {
  ASSERT_EQ(shown.size(), 3u);
  // One ticket more than the two boxes cost, so the last one shows that a further tap was refused
  // and not merely unpaid.
  Duskel::SetOwnedQuantity("it-ticket", 3);
  Play("network off\nexpect hidden Prompt\nuntil Prompt\nexpect hidden NoThanks");
  // The second tap comes in the same moment as the ticket's success: it must not spend a ticket on another box.
  Play("tap Box1\ntap Box2\nwait 0.5");
  EXPECT_EQ(Owned("it-ticket"), 2);
  EXPECT_EQ(StateOf("Box1"), "open");
  EXPECT_EQ(screen->OpenedCount(), 1);
  Play("tap Box1\nwait 0.3");
  EXPECT_EQ(Owned("it-ticket"), 2) << "until the second chance no box takes a tap";

  // The same double tap on the second chance: Box2 takes the ticket, from 2 to 1, and Box3 stays
  // shut.
  Play("until text Prompt \"CHOOSE ANOTHER?\"\ntap Box2\ntap Box3\nwait 0.5\nuntil Next\nexpect hidden NoThanks");
  EXPECT_EQ(Owned("it-ticket"), 1);
  EXPECT_EQ(StateOf("Box2"), "open");
  EXPECT_NE(StateOf("Box3"), "open");
  Play("tap Box3\nwait 0.5\ntap Box1\nwait 0.5");
  EXPECT_EQ(Owned("it-ticket"), 1) << "two boxes are all a screen opens";
  EXPECT_EQ(screen->OpenedCount(), 2);

  // The two opened yielded two of the three rewards shown, and the one left is the third.
  ASSERT_EQ(screen->Entries().entries.size(), 1u);
  const GiftBoxReward& left = screen->Entries().entries[0].reward;
  // Exactly one match also proves that the three rewards shown differed from each other.
  EXPECT_EQ(std::ranges::count_if(shown, [&](const GiftBoxEntry& entry) { return entry.reward == left; }), 1);

  Play("tap Next\nuntil LevelPopupController/Play\nexpect text LevelPopupController/Number 11");
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Map);
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(GiftBoxScreenTest, NoThanksLeavesWithoutAVideoOrARewardAndOfflineWithoutATicketNothingOpens) {
  const int brainPoints = Owned("it-brainpoint");
  // No ticket is handed out in this test, so the tap ends in the warning and the box stays closed.
  Play("network off\nuntil Prompt\ntap Box2\nuntil \"No internet connection!\"");
  EXPECT_NE(StateOf("Box2"), "open");
  EXPECT_EQ(screen->OpenedCount(), 0);
  // NoThanks is hidden when the prompt first appears, so the script waits before tapping it.
  Play("tap warning/Close\nwait 3\ntap NoThanks\nuntil LevelPopupController/Play");
  EXPECT_EQ(Owned("it-brainpoint"), brainPoints);
  EXPECT_FALSE(The<World>().Find<GiftBoxViewController>());
}

}  // namespace
}  // namespace quorbit
