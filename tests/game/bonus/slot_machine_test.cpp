/*
 * Tests the slot machine from its pure draw rules up to full play by taps. The first tests call
 * the win and miss functions with chosen numbers, so no random draw is involved. The played tests
 * open the screen over the map, set the win percentage by hand to force a miss or a win, and spin
 * with a video or a ticket. They then read which symbols the reels show and compare the player's
 * items before and after. One stop number ties these together, as it indexes the symbol, the item
 * and the prize picture alike.
 */
#include "engine/scene/world.h"
#include "game/bonus/gamble/gamble_manager.h"
#include "game/bonus/slot/slot_screen_controller.h"
#include "game/flow/game_manager.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/runtime_test.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

TEST(SlotDrawTest, TheChanceOfTheFirstSpinIncludesItsPercentageAndLaterSpinsAlwaysWin) {
  struct Case {
    int tryCount;
    int winPercentage;
    int wins;  // Of the draws 0 to 99.
  };
  // A first spin wins when the draw is not above the percentage: 30 covers draws 0 to 30, which is
  // 31 wins, and 0 still wins on draw 0. At 100 all hundred draws win. The second and third tries
  // win on every draw, even at -1.
  for (const Case& each : {Case{1, 30, 31}, Case{1, 100, 100}, Case{1, 0, 1}, Case{2, 30, 100}, Case{3, -1, 100}}) {
    int wins = 0;
    for (int draw = 0; draw < SlotMachineController::kDrawCount; ++draw) {
      wins += SlotSpinWins(each.tryCount, 2, each.winPercentage, draw) ? 1 : 0;
    }
    EXPECT_EQ(wins, each.wins) << each.tryCount << " " << each.winPercentage;
  }
  EXPECT_TRUE(SlotSpinWins(1, 2, 30, 30));
  EXPECT_FALSE(SlotSpinWins(1, 2, 30, 31));
  EXPECT_TRUE(SlotSpinWins(1, 2, 0, 0));
}

TEST(SlotDrawTest, AMissNeverShowsOneSymbolOnEveryReel) {
  using Stops = std::vector<int>;
  // When all draws are equal, the reel named by the second argument moves on one stop, wrapping at
  // the symbol count: with three symbols, 2 becomes 0 and 0 becomes 1.
  EXPECT_EQ(SlotMissStops({2, 2, 2}, 0, 3), (Stops{0, 2, 2}));
  EXPECT_EQ(SlotMissStops({2, 2, 2}, 1, 3), (Stops{2, 0, 2}));
  EXPECT_EQ(SlotMissStops({2, 2, 2}, 2, 3), (Stops{2, 2, 0}));
  EXPECT_EQ(SlotMissStops({0, 0, 0}, 1, 3), (Stops{0, 1, 0}));
  EXPECT_EQ(SlotMissStops({1, 1, 2}, 0, 3), (Stops{1, 1, 2})) << "mixed draws stand";
}

class SlotOpeningTest : public RuntimeTest {};

TEST_F(SlotOpeningTest, AValueThatNamesNoGameOpensNothing) {
  GambleManager manager;
  // The cast makes a value outside the known games. The call must throw, and must do so before any
  // screen has been opened.
  EXPECT_THROW(manager.OpenGambleScreen(static_cast<GambleType>(7)), std::exception);
  EXPECT_FALSE(OrteliaGames::BasaltoCore::Basalto::Instance()->FindFirst<SlotScreenController>());
}

// The real game, over the map, with the slot machine opened as a level's end opens it; the player spins by taps,
// paying with videos or tickets.
class SlotMachineTest : public testing::Test {
 protected:
  // Ends on the map, by way of the Home button, because these tests open the machine from there.
  void SetUp() override {
    game.Start();
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "slot machine"); }

  Handle<SlotScreenController> Open(int winPercentage) {
    GambleManager::Instance()->OpenGambleScreen(GambleType::Slot);
    const Handle<SlotScreenController> screen =
        OrteliaGames::BasaltoCore::Basalto::Instance()->FindFirst<SlotScreenController>();
    // A function that returns a value cannot use ASSERT, so a missing screen is recorded here and
    // the callers stop on the empty handle.
    EXPECT_TRUE(screen);
    // Set after opening and before any spin. No draw is as low as -1, so that forces a first miss;
    // 100 covers every draw and forces a win.
    if (screen) screen->GambleController->_winPercentage = winPercentage;
    Play("wait 1");
    return screen;
  }

  // The stop of the symbol that shows in each reel's window: the one whose middle lies within it.
  static std::vector<int> Shown(const SlotScreenController& screen) {
    // The order gives the stop numbers: Skip is 0, Hint 1 and Brain 2.
    static constexpr std::array<std::string_view, 3> kSymbols = {"Skip", "Hint", "Brain"};
    std::vector<int> shown;
    for (const Handle<SlotController>& reel : screen.GambleController->_slotControllers) {
      const Rect window = reel->Owner().WorldBounds();
      // Stays -1 if no symbol's middle lies in the window, which the callers can tell from a real
      // stop.
      int found = -1;
      // Either of a reel's two strips may have come to rest in the window, so both are searched.
      for (const Handle<SceneObject>& strip : {reel->_slotA, reel->_slotB}) {
        for (int stop = 0; stop < std::ssize(kSymbols); ++stop) {
          if (window.Contains(strip->FindChild(kSymbols[stop])->WorldBounds().Center())) {
            EXPECT_EQ(found, -1) << "two symbols in one window";
            found = stop;
          }
        }
      }
      shown.push_back(found);
    }
    return shown;
  }

  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
  // Listed in the same order as the reel symbols, so a stop number can index the item it pays.
  static std::array<int, 3> Items() { return {Owned("it-skip"), Owned("it-hint"), Owned("it-brainpoint")}; }

  // Ends in a newline so that further steps can be appended directly.
  const std::string kWatch = "tap Panel/Game/Play\nuntil CloseAd\nwait 6\ntap CloseAd\n";
  // From the paid spin to the reels at rest: the lever's pull, the scroll and the settling.
  const std::string kTurn = "wait 3.3\n";

  DrivenGame game{DriveOptions{}};
};

TEST_F(SlotMachineTest, AMissShowsMixedSymbolsAndOffersTheReSpinWhichWinsThreeOfWhatTheReelsShow) {
  const Handle<SlotScreenController> screen = Open(-1);
  ASSERT_TRUE(screen);
  Play("expect text Panel/Title \"It’s your lucky moment Spin to win!\"\nexpect text Panel/Game/Play Spin");
  const std::array<int, 3> before = Items();

  Play(kWatch + "wait 0.5\nexpect hidden Panel/Game/Play");
  EXPECT_EQ(screen->GambleController->TryCount(), 1);
  Play(kTurn +
       "until visible Panel/Game/Play\nexpect text Panel/Game/Play Re-spin\n"
       "expect text Panel/Title \"Spin again for a guaranteed grand prize!\"\nexpect hidden Panel/Prize");
  const std::vector<int> missed = Shown(*screen);
  ASSERT_EQ(missed.size(), 3u);
  // Checked before the symbols are compared, since an empty window would also count as mixed.
  EXPECT_TRUE(std::ranges::none_of(missed, [](int stop) { return stop < 0; }));
  EXPECT_FALSE(missed[0] == missed[1] && missed[1] == missed[2]) << "a miss shows mixed symbols";
  EXPECT_EQ(Items(), before) << "a miss pays nothing";

  // The second spin wins whatever the draw, and pays in the item that all three reels show.
  Play(kWatch + kTurn);
  const std::vector<int> won = Shown(*screen);
  const int stop = screen->GambleController->SuccessStopTarget;
  EXPECT_EQ(won, (std::vector<int>{stop, stop, stop}));
  // The reels already rest on the win, but the items arrive later, along with the prize panel.
  EXPECT_EQ(Items(), before) << "paid as the lights have flashed";
  Play(
      "until visible Panel/Prize\nexpect visible Panel/Prize/Icons/Three\nexpect hidden Panel/Prize/Icons/One\n"
      "expect text Panel/Title \"Congratulations! You’ve won the grand prize!\"\nexpect hidden Panel/Game/Play");
  static constexpr std::array<std::string_view, 3> kPictures = {"icons/skip", "light-bulb", "brain"};
  Play("expect picture Panel/Prize/Icons/Three/Second " + std::string(kPictures.at(stop)));
  std::array<int, 3> expected = before;
  // If the reels stop at 1, for instance, hints alone grow by kPrizeAmount and the other two items
  // must be unchanged.
  expected.at(stop) += SlotMachineController::kPrizeAmount;
  EXPECT_EQ(Items(), expected);

  Play("wait 2.2\nuntil LevelPopupController/Play");
  EXPECT_FALSE(screen);
  EXPECT_EQ(Items(), expected) << "closing does not pay again";
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(SlotMachineTest, LeavingBetweenTheWinAndItsPrizeStillPaysItOnce) {
  Duskel::SetOwnedQuantity("it-ticket", 1);
  const Handle<SlotScreenController> screen = Open(100);
  ASSERT_TRUE(screen);
  const std::array<int, 3> before = Items();
  Play("tap Panel/Game/Play\n" + kTurn);
  EXPECT_EQ(Owned("it-ticket"), 0) << "the ticket paid for the spin";
  ASSERT_TRUE(screen->GambleController->IsSucceeded());
  // Read now, because the screen and its controller are gone by the time the payment is checked.
  const int stop = screen->GambleController->SuccessStopTarget;
  EXPECT_EQ(Shown(*screen), (std::vector<int>{stop, stop, stop}));
  // The hidden prize panel confirms that the exit falls in the gap before payment. The wait then
  // leaves room for a late second payment to show.
  Play("expect hidden Panel/Prize\ntap Panel/Exit\nwait 3");
  EXPECT_FALSE(screen);
  std::array<int, 3> expected = before;
  expected.at(stop) += SlotMachineController::kPrizeAmount;
  EXPECT_EQ(Items(), expected);
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(SlotMachineTest, WithNoVideoToBeHadTheButtonStaysAndNothingSpins) {
  // At 100 any spin would win, so finding no success below confirms, along with the try count,
  // that none took place.
  const Handle<SlotScreenController> screen = Open(100);
  ASSERT_TRUE(screen);
  Play("network off\ntap Panel/Game/Play\nwait 4");
  EXPECT_EQ(screen->GambleController->TryCount(), 0);
  EXPECT_FALSE(screen->GambleController->IsSucceeded());
  Play("network on\nexpect visible Panel/Game/Play");
}

}  // namespace
}  // namespace quorbit
