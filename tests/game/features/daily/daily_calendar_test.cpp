#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "game/features/daily/daily_bonus.h"
#include "game/features/daily/daily_reward_config.h"
#include "game/features/daily/daily_reward_control.h"
#include "game/features/daily/daily_reward_rules.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

constexpr std::string_view kBackOnTheMap = "restart\nuntil MapMirror\nwait 2";

// The real game, played by taps on the calendar and moved through the days with the wall clock. The player has won
// the first level, so that a broken streak is worth keeping, and comes back to the map by a restart.
class DailyCalendarTest : public testing::Test {
 protected:
  DailyCalendarTest() = default;
  // A phone whose remote settings are these.
  explicit DailyCalendarTest(std::string_view remote) {
    WriteFileAtomically(folder / "device.yaml", Format("remote:\n  firebase: {0}\n", remote));
    game.emplace(DriveOptions{.deviceFile = folder / "device.yaml"});
  }

  void SetUp() override {
    game->Start();
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1");
    Play(commands::LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"));
    ASSERT_TRUE(game->driver.WaitUntil(commands::Solved, commands::kWinPatience));
    commands::PlayOutTheWin(*game, "the first level");
    Play("until Next\ntap Next\nwait 2");
    Play(kBackOnTheMap);
  }

  void Play(std::string_view steps) { game->driver.RunScript(steps, "daily calendar"); }
  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
  static const DailyRewardProcess& Progress() { return GameManager::User().dailyReward; }
  static void Store(const DailyRewardProcess& progress) {
    UserProfile user = GameManager::User();
    user.dailyReward = progress;
    ProfileManager::Instance()->SetUser(user);
  }

  TemporaryFolder folder;
  std::optional<DrivenGame> game{std::in_place, DriveOptions{}};
};

// The packaged days: the first pick gives 50 brain points on day 1, 75 on day 2 and a key on day 3.
TEST_F(DailyCalendarTest, NothingIsDealtElevenHoursAfterAClaimTheCardsComeAtADayAndAVideoKeepsABrokenStreak) {
  ASSERT_GE(GameManager::User().OpenedLevel, 2);
  const int points = Owned("it-brainpoint");
  Play("tap DailyIcon\nwait 3\ntap Card2\nwait 4\nexpect visible DailyReward/Panel/Card/Done");
  EXPECT_EQ(Owned("it-brainpoint"), points + 50);
  EXPECT_EQ(Progress().dailyRewardProcess, 1);
  const std::string claimed = Progress().dailyRewardTime.value_or("");
  Play("tap DailyReward/Panel/Card/Close\nwait 1\nexpect hidden DailyReward/Panel");

  // Eleven hours on, the game starts in the done state: a tap shows the panel, and its cards give nothing.
  Play("clock +11h\n" + std::string(kBackOnTheMap) +
       "\nexpect hidden DailyReward/Panel\ntap DailyIcon\nwait 3\nexpect visible DailyReward/Panel/Card/Done\n"
       "tap Card1\nwait 4");
  EXPECT_EQ(Owned("it-brainpoint"), points + 50);
  EXPECT_EQ(Progress().dailyRewardProcess, 1);
  EXPECT_EQ(Progress().dailyRewardTime, claimed);
  Play("back\nwait 1\nexpect hidden DailyReward/Panel");

  // At 24 hours the calendar deals by itself as the game starts.
  Play("clock +13h\n" + std::string(kBackOnTheMap) + "\nexpect visible DailyReward/Panel/Card/Cards\nwait 2\n" +
       "tap Card3\nwait 4");
  EXPECT_EQ(Owned("it-brainpoint"), points + 125);
  EXPECT_EQ(Progress().dailyRewardProcess, 2);
  const std::string secondClaim = Progress().dailyRewardTime.value_or("");
  Play("tap DailyReward/Panel/Card/Close\nwait 1");

  // Fifty hours later the streak is broken; a video keeps the day and deals its cards.
  Play("clock +50h\n" + std::string(kBackOnTheMap) +
       "\nexpect visible BrokenStreak\nexpect hidden DailyReward/Panel/Card/Cards\n"
       "expect visible DailyReward/Panel/Card/Days/D3/Missed\n"
       "tap BrokenStreak/Card/Keep\nuntil CloseAd\nwait 6\ntap CloseAd\nwait 1\n"
       "expect hidden BrokenStreak\nexpect visible DailyReward/Panel/Card/Cards");
  EXPECT_EQ(Progress().dailyRewardProcess, 2) << "the missed day is played next";
  EXPECT_EQ(Progress().dailyRewardTime, secondClaim);
  const int keys = Owned("it-key");
  Play("wait 2\ntap Card1\nwait 4");
  EXPECT_EQ(Owned("it-key"), keys + 1);
  EXPECT_EQ(Progress().dailyRewardProcess, 3);
  EXPECT_EQ(game->Faults(), 0);
}

TEST_F(DailyCalendarTest, StartingAgainAfterABrokenStreakPlaysDayOneAndTheSeventhDayHidesTheIconForGood) {
  Store(
      {.dailyRewardProcess = 4, .dailyRewardTime = CalendarRules::Write(The<Clock>().Now() - TimeSpan::FromHours(60))});
  Play(std::string(kBackOnTheMap) +
       "\ntap BrokenStreak/Card/Restart\nwait 3\nexpect hidden DailyReward/Panel/Card/Days/D1/Tick\ntap Card2\nwait 4");
  EXPECT_EQ(Progress().dailyRewardProcess, 1);

  Store(
      {.dailyRewardProcess = 6, .dailyRewardTime = CalendarRules::Write(The<Clock>().Now() - TimeSpan::FromHours(30))});
  // The seventh day gives a cosmetic, which the cosmetics page marks as new on its layer's tab.
  Play(std::string(kBackOnTheMap) + "\nwait 2");
  std::string given;
  const Subscription heard = DailyRewardControl::OnRewardGiven().Subscribe([&](const std::string& id) { given = id; });
  Play("tap Card1\nwait 4");
  EXPECT_EQ(Progress().dailyRewardProcess, DailyRewardConfig::kDayCount);
  ASSERT_THAT(given, testing::StartsWith("it-cosmetic-"));
  EXPECT_TRUE(Duskel::HasItem(given));
  const std::string layer = given.find("-hair-") != std::string::npos   ? "Hair"
                            : given.find("-eyes-") != std::string::npos ? "Eyes"
                                                                        : "Mouth";
  Play("tap DailyReward/Panel/Card/Close\nwait 1\ntap CosmeticsTab\nwait 1.5\nexpect visible Layers/" + layer +
       "/Tab/New\ntap MapTab\nwait 1");
  DailyRewardControl::OnRewardGiven().Unsubscribe(heard);
  Play("expect visible DailyIcon\n" + std::string(kBackOnTheMap) + "\nexpect hidden DailyIcon");
  EXPECT_EQ(game->Faults(), 0);
}

// Where the first pick is paid for, a ticket stands in for each video here. With the chance at 100 the lower card
// left holds the day's third reward, two keys on day 1, and the other the second.
class PaidCalendarTest : public DailyCalendarTest {
 protected:
  PaidCalendarTest() : DailyCalendarTest("{dailyRewardVersion: 1, bestDailyRewardChange: 100}") {}
};

TEST_F(PaidCalendarTest, APaidPickOffersTheOtherCardsForAVideoAndTheOneOpenedIsClaimedByItsButton) {
  ASSERT_EQ(Init::Instance()->Config->dailyRewardVersion, 1);
  Duskel::AddItem("it-ticket", 2);
  const int points = Owned("it-brainpoint"), keys = Owned("it-key");
  Play("tap DailyIcon\nwait 3\nexpect visible Card2/AdBadge\ntap Card2\nwait 4");
  EXPECT_EQ(Owned("it-brainpoint"), points + 50);
  EXPECT_EQ(Owned("it-ticket"), 1);
  Play(R"(expect visible DailyReward/Panel/Card/AdMessage
expect visible Card1/AdBadge
expect hidden Card2/AdBadge
tap Card1
wait 1
expect text Card1/Face/Amount +2
expect picture Card1/Face/Picture key
expect hidden Card3/AdBadge
tap DailyReward/Panel/Card/Claim
wait 3)");
  EXPECT_EQ(Owned("it-key"), keys + 2);
  EXPECT_EQ(Owned("it-ticket"), 0);
  Play("wait 3.5\nexpect hidden DailyReward/Panel");
  EXPECT_EQ(Progress().dailyRewardProcess, 1);
  EXPECT_EQ(game->Faults(), 0);
}

// A profile may hold a time in another form, or garbage: the calendar takes it as a first opening and goes on.
TEST_F(DailyCalendarTest, AStoredTimeThatIsNotADateCountsAsNoneAndTheCardsAreDealtAtATap) {
  Store({.dailyRewardProcess = 2, .dailyRewardTime = "18.12.2026 kl. 9"});
  const int keys = Owned("it-key");
  Play(std::string(kBackOnTheMap) + "\nexpect hidden DailyReward/Panel");
  const std::optional<DateTime> stored = CalendarRules::Read(Progress().dailyRewardTime.value_or(""));
  ASSERT_TRUE(stored) << "written again: " << Progress().dailyRewardTime.value_or("");
  EXPECT_LE(The<Clock>().Now() - *stored, TimeSpan::FromSeconds(5));
  Play("tap DailyIcon\nwait 3\ntap Card1\nwait 4");
  EXPECT_EQ(Owned("it-key"), keys + 1);
  EXPECT_EQ(game->Faults(), 0);
}

// With the calendar's week done, the older daily bonus comes up over the map as the game starts.
TEST_F(DailyCalendarTest, TheDailyBonusTakesOverOnceTheCalendarIsDoneAndItsFourthDayGivesTwoHints) {
  Store({.dailyRewardProcess = DailyRewardConfig::kDayCount,
         .dailyRewardTime = CalendarRules::Write(The<Clock>().Now())});
  The<Preferences>().SetInt(DailyRewards::kLastDailyReward, 3);
  The<Preferences>().SetString(DailyRewards::kLastRewardTime,
                               DailyBonusRules::Write(The<Clock>().Now() - TimeSpan::FromHours(30),
                                                      The<Clock>().ZoneOffset(The<Clock>().UtcNow())));
  The<Preferences>().Save();
  const int hints = Owned("it-hint");
  Play(std::string(kBackOnTheMap) + "\nexpect hidden DailyIcon\nwait 3\nexpect visible Days/Day4/Target\n" +
       "expect visible Days/Day3/Player\nexpect hidden Days/Day4/Player\ntap Claim\nwait 5\nexpect visible MapMirror");
  EXPECT_EQ(Owned("it-hint"), hints + 2);
  EXPECT_EQ(The<Preferences>().GetInt(DailyRewards::kLastDailyReward), 4);
  EXPECT_EQ(The<Preferences>().GetInt(AppConstants::PlayerPrefKeyLuckyWheelBonus), 0) << "that is the fifth day's";

  // Nothing is due again until a day has passed; a stored time that does not read makes day 1 due.
  Play(std::string(kBackOnTheMap) + "\nwait 3\nexpect hidden Days/Day1");
  The<Preferences>().SetString(DailyRewards::kLastRewardTime, "not a time");
  The<Preferences>().Save();
  const int points = Owned("it-brainpoint");
  Play(std::string(kBackOnTheMap) + "\nwait 3\ntap Claim\nwait 5");
  EXPECT_EQ(Owned("it-brainpoint"), points + 75);
  EXPECT_EQ(The<Preferences>().GetInt(DailyRewards::kLastDailyReward), 1);
  EXPECT_EQ(game->Faults(), 0);
}

}  // namespace
}  // namespace quorbit
