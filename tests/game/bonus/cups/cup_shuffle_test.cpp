/*
 * Checks the cup game, first its shuffle on plain lists and then whole rounds played by taps in
 * the running game. A round shows the prize, hides it and shuffles before it takes a pick, and a
 * pick costs a ticket or a video. The tests follow this by the clock and compare tickets and hints
 * with what was owned before. The waits within a script add up, so changing one shifts the checks
 * behind it.
 */
#include <algorithm>
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "game/bonus/cups/shuffle_screen_controller.h"
#include "game/bonus/gamble/gamble_manager.h"
#include "game/flow/game_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/runtime_test.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

class CupShufflerTest : public RuntimeTest {};

TEST_F(CupShufflerTest, AGuaranteedShuffleNeverLeavesEveryItemInPlaceAndAPlainOneLeavesShortListsAlone) {
  // The order is random, so one round proves little: a plain shuffle of three items keeps their
  // order one time in six. With two items the guarantee leaves 2, 1 as the sole result.
  for (int round = 0; round < 200; ++round) {
    std::vector<int> two{1, 2};
    CupShuffler::ShuffleWithGuarantee(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    std::vector<int> three{1, 2, 3};
    CupShuffler::ShuffleWithGuarantee(three);
    EXPECT_NE(three, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(std::ranges::is_permutation(three, std::vector<int>{1, 2, 3}));
  }
  // A single item has no other order, so the guarantee cannot hold; both calls must still return
  // and not go on trying.
  std::vector<int> one{7};
  CupShuffler::ShuffleWithGuarantee(one);
  CupShuffler::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(CupShufflerTest, AValueThatNamesNoGameThrowsAndMountsNothing) {
  GambleManager manager;
  EXPECT_THROW(manager.OpenGambleScreen(static_cast<GambleType>(7)), Error);
}

// The real game, the cups opened over the map as a level's end would open them, and played by taps.
class CupGameTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // Answers the opening dialogs and goes home from the first level, so that the cups open over
    // the map.
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
    // Counted once the game has started, because the player may already own hints; the tests
    // compare against this number and not against zero.
    hints = Owned("it-hint");
  }

  void Open(GambleType type) {
    GambleManager::Instance()->OpenGambleScreen(type);
    game.driver.Wait(kFrame);  // Its first frame starts the game.
    screen = The<World>().Find<ShuffleScreenController>();
    cups = The<World>().Find<CupShuffleController>();
    ASSERT_TRUE(screen && cups);
  }

  static constexpr double kFrame = 1.0 / 60;

  void Play(std::string_view steps) { game.driver.RunScript(steps, "cups"); }
  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }

  // Finds the prize cup, or the first empty one in the list. It compares IDs and not places, so
  // the answer still holds after the cups have moved.
  ShuffleCup& Cup(bool full) const {
    for (const Handle<ShuffleCup>& cup : cups->Cups()) {
      if ((cup->ID == cups->FullCupId()) == full) return *cup;
    }
    throw Error("no such cup");
  }
  std::string Path(const ShuffleCup& cup) const { return "Cups/" + cup.Owner().name; }
  static std::string StateOf(const ShuffleCup& cup) { return cup.animator->StateName(); }
  // The place button under that cup, counting from the left.
  std::string SpotUnder(const ShuffleCup& cup) const {
    // Counts the cups standing further left: none gives Spot1, two give Spot3. The positions
    // change during a shuffle, so ask once the cups are at rest.
    const int left = static_cast<int>(std::ranges::count_if(
        cups->Cups(), [&](const Handle<ShuffleCup>& other) { return other->Rt().position.x < cup.Rt().position.x; }));
    return "Spot" + std::to_string(left + 1);
  }

  DrivenGame game{DriveOptions{}};
  // Both handles turn false when their object is destroyed, which is how the tests see the screen
  // close.
  Handle<ShuffleScreenController> screen;
  Handle<CupShuffleController> cups;
  int hints = 0;
};

TEST_F(CupGameTest, TheCupsTakeAPickOnlyOnceShuffledAndTheRightOneWinsThreeHintsAMomentLater) {
  Duskel::SetOwnedQuantity("it-ticket", 2);
  Open(GambleType::MagicCupShuffle);
  const std::string full = Path(Cup(true));
  // Shown, hidden and shuffled in 1.4 + 0.9 + 2 seconds: a tap before then buys nothing.
  Play("wait 4.2\ntap " + full + "\ntap Spot1\nwait 0.05");
  EXPECT_EQ(Owned("it-ticket"), 2);
  EXPECT_EQ(cups->TryCount(), 0);
  EXPECT_NE(StateOf(Cup(true)), "OpenFull");

  // 4.2, 0.05 and 0.15 seconds make 4.4, just past the 4.3 that showing, hiding and shuffling
  // take.
  Play("wait 0.15\ntap " + Path(Cup(true)) + "\nwait 0.1");
  EXPECT_EQ(Owned("it-ticket"), 1);
  EXPECT_EQ(StateOf(Cup(true)), "OpenFull");
  // Picking is closed as soon as the cup opens, so the tap on an empty cup below costs nothing
  // although a ticket is left.
  EXPECT_FALSE(cups->AreCupsClickable());
  Play(
      "expect text Panel/Title \"Congratulations! You’ve won the grand prize!\"\nexpect hidden Panel/Prize\n"
      "tap " +
      Path(Cup(false)) + "\nwait 0.8");
  EXPECT_EQ(Owned("it-ticket"), 1) << "after the win no cup takes a pick";
  // About 0.9 seconds after the pick the hints are still to come; the picture of the prize follows
  // within the next 0.2.
  EXPECT_EQ(Owned("it-hint"), hints);
  Play("wait 0.2\nexpect visible Panel/Prize/Icons/Three\nexpect hidden Panel/Prize/Icons/One\nwait 1.8");
  EXPECT_EQ(Owned("it-hint"), hints + 3);
  EXPECT_TRUE(screen);
  Play("wait 0.3\nuntil LevelPopupController/Play");
  EXPECT_FALSE(screen);
  // Counted again after the screen has gone, since closing also grants a prize that is still
  // outstanding and must not repeat this one.
  EXPECT_EQ(Owned("it-hint"), hints + 3);
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(CupGameTest, AFailedVideoForThePrizeCupLeavesTheCupsToPickAndThePaidPickStillWins) {
  Duskel::SetOwnedQuantity("it-ticket", 0);
  Open(GambleType::PirateCupShuffle);
  // Without a ticket a pick asks for a video, and with the network off that ends in a warning. The
  // try must not be used up and the cup must stay shut.
  Play("wait 4.5\nnetwork off\ntap " + Path(Cup(true)) +
       "\nuntil \"No internet connection!\"\ntap warning/Close\n"
       "wait 0.5");
  EXPECT_TRUE(cups->AreCupsClickable());
  EXPECT_EQ(cups->TryCount(), 0);
  EXPECT_NE(StateOf(Cup(true)), "OpenFull");

  // The network is still off, so this pick can be paid for only by the ticket.
  Duskel::SetOwnedQuantity("it-ticket", 1);
  Play("tap " + Path(Cup(true)) + "\nwait 1.2");
  EXPECT_EQ(Owned("it-ticket"), 0);
  EXPECT_EQ(Owned("it-hint"), hints + 3);
}

TEST_F(CupGameTest, LeavingBetweenTheWinAndItsGrantStillGrantsThePrizeOnce) {
  Duskel::SetOwnedQuantity("it-ticket", 1);
  Open(GambleType::MagicCupShuffle);
  // The exit is tapped about 0.4 seconds after the pick, before the prize is due. The last wait
  // runs well past that moment, so a second grant would show as six hints instead of three.
  Play("wait 4.5\ntap " + Path(Cup(true)) + "\nwait 0.4\ntap Panel/Exit\nuntil LevelPopupController/Play\nwait 3");
  EXPECT_FALSE(screen);
  EXPECT_EQ(Owned("it-hint"), hints + 3);
}

TEST_F(CupGameTest, AMissGivesALastChanceAfterANewShuffleAndASecondMissEndsTheGameWithNothing) {
  Duskel::SetOwnedQuantity("it-ticket", 3);
  Open(GambleType::MagicCupShuffle);
  Play("wait 4.5");
  // The place button picks whichever cup stands on it now.
  ShuffleCup& first = Cup(false);
  Play("tap " + SpotUnder(first) + "\nwait 0.1\nexpect text Panel/Title \"Last chance! Try once more\"");
  EXPECT_EQ(StateOf(first), "Open");
  // The miss uses up the first of two tries, and the cups stay closed to picks until they have
  // been shuffled again.
  EXPECT_EQ(cups->TryCount(), 1);
  EXPECT_FALSE(cups->AreCupsClickable());

  // Closed after 1.4 s, shown again after 2.3 s, and shuffled for another 4.3 s.
  Play("wait 2.4");
  EXPECT_EQ(StateOf(Cup(true)), "OpenFull") << "the prize stays under its cup";
  Play("wait 4");
  // About 6.5 seconds have passed since the miss, and the new round needs 2.3 + 4.3 = 6.6, so
  // picks open during the next 0.2.
  EXPECT_FALSE(cups->AreCupsClickable());
  Play("wait 0.2");
  ASSERT_TRUE(cups->AreCupsClickable());
  Play("tap " + Path(Cup(false)) + "\nwait 0.9");
  // Two paid picks take three tickets down to one.
  EXPECT_EQ(Owned("it-ticket"), 1);
  // The old title still stands 0.9 seconds after the second miss and has changed by 1.1, so the
  // result is announced about a second after the pick.
  Play(
      "expect text Panel/Title \"Last chance! Try once more\"\nwait 0.2\n"
      "expect text Panel/Title \"Better luck next time!\"\nwait 1.7");
  EXPECT_TRUE(screen);
  Play("wait 0.3\nuntil LevelPopupController/Play");
  EXPECT_FALSE(screen);
  EXPECT_EQ(Owned("it-hint"), hints);
  EXPECT_EQ(Owned("it-ticket"), 1);
  EXPECT_EQ(game.Faults(), 0);
}

}  // namespace
}  // namespace quorbit
