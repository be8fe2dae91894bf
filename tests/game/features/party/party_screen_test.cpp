/*
 * Plays one party in the running game, from its start through the half-way gift and a restart to
 * the final prize. Set-up moves the clock to a Saturday and opens level 21 without winning a
 * level, so the party's count starts at nothing. The script steps check what the player reads on
 * the button and in the popups, while the inventory is read just before and just after each claim.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/flow/game_manager.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// The real game with the packaged party (after level 20, 10 levels in 48 hours, a small gift half-way), played by
// taps on a Saturday morning, by a player who has just passed level 20.
class PartyScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // The clock is moved before the first tap, so the map and its party button come up on a
    // Saturday morning.
    SetLocalTime(DayOfWeek::Saturday, 10);
    Play("until Ok\ntap Ok\nuntil Allow\ntap Allow\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
    Play("expect text PartyButton/Caption \"Reach Level 21\"");
    // Skipped, the first twenty levels open the twenty-first for good, and count for no party.
    UserProfile& user = GameManager::User();
    for (int level = 1; level <= 20; ++level) {
      // Each skipped level is stored with its number and the question the pool assigns to it, and
      // the profile is updated once after the loop.
      user.SkippedLevels.push_back({.LN = level, .LQ = GameManager::Instance()->GetQuestionNoFromPool(level)});
    }
    user.OpenedLevel = user.LevelIndex = 21;
    GameManager::Instance()->UpdateUserProfile();
    Play("wait 1.5");
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "party"); }
  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
  static int UnownedCosmetics() {
    // Counts over all three cosmetic lists, because the prize may come from any of them. The
    // caller compares the count before and after, and so needn't know which cosmetic was given.
    const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Instance();
    return static_cast<int>(
        CosmeticGifts::Unowned({panel->mouthList.Get(), panel->eyesList.Get(), panel->hairList.Get()}).size());
  }
  // The next such day at that hour, local time.
  static void SetLocalTime(DayOfWeek day, int hour) {
    const DateTime now = OrteliaGames::Toolery::DateTimeUtility::Now();
    // Starts from today at the given hour and moves on by whole days until the weekday fits and
    // the time is not past. On a Saturday at 9:00 a target of 10:00 shifts the clock by one hour;
    // at 12:00 it goes on to the Saturday after. The clock is therefore never turned back.
    DateTime target = now.Date().AddHours(hour);
    while (target.Weekday() != day || target < now) target = target.AddDays(1);
    The<Clock>().ShiftWallClock(target - now);
  }

  // Wins the current level by its solution and goes on through whatever comes, into the next.
  void WinAndPlayOn() {
    WinCurrentLevel();
    commands::PlayOnThroughTheMap(game, "party");
    Play("wait 1");
  }
  void WinCurrentLevel() {
    GameManager& manager = *GameManager::Instance();
    // The level has to be in play before ActiveLevel is read for its solution. The second wait
    // confirms the win before the steps that play it out.
    ASSERT_TRUE(game.driver.WaitUntil([&] { return manager.State() == GameState::Playing; }, commands::kWinPatience));
    Play("wait 1\n" + commands::LevelSteps(manager.ActiveLevel.LQ, "solution"));
    ASSERT_TRUE(game.driver.WaitUntil(commands::Solved, commands::kWinPatience)) << manager.ActiveLevel.LN;
    commands::PlayOutTheWin(game, "party");
  }

  DrivenGame game{DriveOptions{}};
};

TEST_F(PartyScreenTest, FiveLevelsPayTheSmallGiftAndTenThePrizeAcrossARestart) {
  // The full 48 h show before Start is tapped. The star stays hidden and the caption changes to
  // "Show Status" once the party is running.
  Play(R"(expect text PartyButton/Caption Start
tap PartyButton
until TovansPartyStatusController/Start
expect text TovansPartyStatusController/Time "48 h 0 m"
expect text TovansPartyStatusController/Status "Complete 10 levels on time to get amazing rewards!"
expect hidden TovansPartyStatusController/Star
tap TovansPartyStatusController/Start
wait 1.5
expect hidden TovansPartyStatusController
expect text PartyButton/Caption "Show Status")");
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());

  commands::PlayFromTheMap(game, "party");
  // Five wins, levels 21 to 25, are half of the ten required. Each pass ends inside the next
  // level, so the loop leaves the player in level 26.
  for (int level = 21; level <= 25; ++level) WinAndPlayOn();
  // In the sixth, the player goes home to look at the party.
  Play(R"(tap Gameplay/Safe/Top/Home
wait 1.5
expect text PartyButton/Caption Claim
expect visible PartyButton/Dot
tap PartyButton
until TovansPartyStatusController/ClaimSmall
expect text TovansPartyStatusController/Status "You have completed 5 of 10 levels so far")");
  // Read after the five levels are over, so that whatever the wins paid is not counted as part of
  // the gift.
  const int skips = Owned("it-skip"), hints = Owned("it-hint"), points = Owned("it-brainpoint");
  Play("tap TovansPartyStatusController/ClaimSmall\nuntil TovansPartyResultPopUpController/ResultScreen\nwait 0.5");
  EXPECT_EQ(Owned("it-skip") - skips, 1);
  EXPECT_EQ(Owned("it-hint") - hints, 3);
  // Points belong to the final prize, so the small gift must leave them unchanged. The popup
  // likewise shows the skip and hides the points.
  EXPECT_EQ(Owned("it-brainpoint"), points);
  Play(R"(expect visible TovansPartyResultPopUpController/Skip
expect hidden TovansPartyResultPopUpController/Points
tap TovansPartyResultPopUpController/ResultScreen
wait 1
expect hidden TovansPartyResultPopUpController
expect hidden TovansPartyStatusController/ClaimSmall
expect hidden TovansPartyStatusController/Start
tap TovansPartyStatusController/Close
wait 1.5)");
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());
  // The level popup reports the same count as the status popup, and claiming the gift has not
  // altered it.
  Play(R"(tap MapWorld/Tovan
until LevelPopupController/Play
expect text LevelPopupController/Party/Status "You have completed 5 of 10 levels so far"
tap LevelPopupController/Close
wait 1)");

  // The game is closed and opened again half-way; the party goes on where it was, and the small gift is not offered
  // again.
  Play(
      "restart\nuntil MapMirror\nwait 2\nexpect text PartyButton/Caption \"Show Status\"\nexpect hidden "
      "PartyButton/Dot");
  commands::PlayFromTheMap(game, "party");
  // Levels 26 to 30 bring the count from 5 to 10, provided the five wins from before the restart
  // were kept.
  for (int level = 26; level <= 30; ++level) WinAndPlayOn();
  Play(R"(tap Gameplay/Safe/Top/Home
wait 1.5
expect text PartyButton/Caption Claim
tap PartyButton
until TovansPartyStatusController/Claim
expect text TovansPartyStatusController/Status "Congratulations! You can open your gift now!")");
  const int keys = Owned("it-key"), unowned = UnownedCosmetics();
  // The skips are noted as well, to show that the prize does not include the small gift a second
  // time.
  const int pointsBefore = Owned("it-brainpoint"), skipsBefore = Owned("it-skip");
  Play("tap TovansPartyStatusController/Claim\nuntil TovansPartyResultPopUpController/ResultScreen\nwait 0.5");
  EXPECT_EQ(Owned("it-brainpoint") - pointsBefore, 150);
  EXPECT_EQ(Owned("it-key") - keys, 3);
  EXPECT_EQ(UnownedCosmetics(), unowned - 1) << "one cosmetic more is owned";
  EXPECT_EQ(Owned("it-skip"), skipsBefore) << "the small gift's part is not paid twice";
  // Claiming the prize closes the status popup too, unlike the small gift, after which it stayed
  // open. The party is then over, and the button points to the next Saturday although it is still
  // the weekend of this one.
  Play(R"(tap TovansPartyResultPopUpController/ResultScreen
wait 1.5
expect hidden TovansPartyResultPopUpController
expect hidden TovansPartyStatusController
expect text PartyButton/Caption "Starts on Next Saturday")");
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());
  EXPECT_EQ(game.Faults(), 0);
}

}  // namespace
}  // namespace quorbit
