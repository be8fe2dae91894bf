/*
 * Checks two sets of daily reward rules on plain times and levels, then the manager that works
 * from a configuration asset. The rule tests use fixed dates, so their results don't depend on the
 * day they run. The manager tests share one helper that loads the config, overwrites its JSON and
 * its switch and then initializes. That order matters, because Initialize is the step that turns
 * the JSON into the list of days.
 */
#include "game/features/daily/daily_reward_rules.h"

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/scene/resources.h"
#include "game/features/daily/daily_reward_config.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::InitializationResult;
using Start = CalendarRules::Start;
using Due = DailyBonusRules::Due;

// An hour before midnight, so 11 hours later is already 10:00 on the next date and still counts as
// no whole day. A count of calendar dates instead of elapsed time would fail that case.
const DateTime kClaim = DateTime::From(2026, 12, 18, 23, 0, 0);

TEST(CalendarRulesTest, TheWholeDaysSinceTheClaimAndTheLevelReachedDecideWhatTheCalendarDoes) {
  struct Case {
    double hours;
    int openedLevel;
    Start start;
  };
  // Parts of a day are dropped: 23.99 h is 0 days and waits, 24 h is 1 and deals, and 47.9 h is
  // still 1. At 50 h the level decides, since level 1 waits and level 2 has broken its streak. A
  // claim lying in the future, at -30 h or -60 h, waits.
  for (const Case& c : {Case{11, 2, Start::Wait}, Case{23.99, 2, Start::Wait}, Case{24, 2, Start::Deal},
                        Case{47.9, 5, Start::Deal}, Case{50, 1, Start::Wait}, Case{50, 2, Start::BrokenStreak},
                        Case{-30, 2, Start::Wait}, Case{-60, 9, Start::Wait}}) {
    const int days = CalendarRules::WholeDays(kClaim, kClaim.AddHours(c.hours));
    EXPECT_EQ(CalendarRules::StartFor(days, c.openedLevel), c.start) << c.hours << " h, level " << c.openedLevel;
  }
}

TEST(CalendarRulesTest, TheStoredTimeIsMonthFirstAndAnythingThatIsNotADateReadsAsNone) {
  EXPECT_EQ(CalendarRules::Write(DateTime::From(2026, 12, 18, 9, 58, 4)), "12/18/2026 09:58:04");
  EXPECT_EQ(CalendarRules::Read("12/18/2026 09:58:04"), DateTime::From(2026, 12, 18, 9, 58, 4));
  // The fourth text has the day first, so 18 would have to be a month. The fifth has an impossible
  // hour, and the last lacks both year and time.
  for (const std::string_view text : {"", "   ", "yesterday", "18/12/2026 09:58:04", "12/18/2026 25:00:00", "12/18"}) {
    EXPECT_EQ(CalendarRules::Read(text), std::nullopt) << text;
  }
}

TEST(CalendarRulesTest, OnlyTheLowerRemainingCardMayHoldTheThirdRewardUntilTheChanceIsAboveAHundred) {
  // A card holds 3 while the draw is below the chance: 9 against 10 passes, 10 against 10 does
  // not. The highest draw, 98, still passes at a chance of 100, yet the second card stays at 2
  // until 101.
  EXPECT_EQ(CalendarRules::ExtraCards(9, 10), (std::array{3, 2}));
  EXPECT_EQ(CalendarRules::ExtraCards(10, 10), (std::array{2, 2}));
  EXPECT_EQ(CalendarRules::ExtraCards(98, 100), (std::array{3, 2}));
  EXPECT_EQ(CalendarRules::ExtraCards(0, 101), (std::array{3, 3}));
  int thirds = 0;
  for (int draw = 0; draw < CalendarRules::kDrawRange; ++draw) thirds += CalendarRules::ExtraCards(draw, 10)[0] == 3;
  EXPECT_EQ(thirds, 10) << "10 of the 99 draws";
}

TEST(DailyBonusRulesTest, ADayIsDueFromOneDayAfterTheClaimUntilTwoAndTheWeekStartsAgainAfterwards) {
  struct Case {
    std::optional<double> hoursAgo;
    int lastReward;
    Due due;
  };
  for (const Case& c : {
           // The pair is the day now due, with 0 for none, and the last day taken. After 10 h
           // nothing is due and day 3 stands; after 30 h day 4 is due. A finished week (day 7) or
           // a gap of 60 h gives {1, 0}, the same as a player without a claim.
           Case{std::nullopt, 0, {1, 0}}, Case{10, 3, {0, 3}}, Case{30, 3, {4, 3}}, Case{26, 7, {1, 0}},
           Case{60, 5, {1, 0}}, Case{-30, 2, {3, 2}},  // A clock set back by a day counts as a day gone by.
       }) {
    // Here kClaim plays the present. The sign is turned, so 30 puts the last claim 30 h before it
    // and -30 puts it 30 h after.
    const std::optional<DateTime> last =
        c.hoursAgo ? std::optional(kClaim.AddHours(-*c.hoursAgo)) : std::optional<DateTime>();
    EXPECT_EQ(DailyBonusRules::Check(last, c.lastReward, kClaim), c.due)
        << c.hoursAgo.value_or(-1) << " h after day " << c.lastReward;
  }
}

TEST(DailyBonusRulesTest, TheClaimTimeKeepsEveryTickAndItsOffsetAndAnUnreadableOneIsNone) {
  const DateTime local = DateTime::From(2026, 12, 18, 10, 0, 33) + TimeSpan{1234567};
  const TimeSpan plusThree = TimeSpan::FromHours(3);
  const std::string written = DailyBonusRules::Write(local, plusThree);
  // A tick is 100 ns, so 1234567 ticks make the seven decimals .1234567. Rounding to milliseconds
  // would break the round trip checked next.
  EXPECT_EQ(written, "2026-12-18T10:00:33.1234567+03:00");
  EXPECT_EQ(DailyBonusRules::Read(written, plusThree), local);
  EXPECT_EQ(DailyBonusRules::Read(written, TimeSpan{}), local.AddHours(-3)) << "read in another zone";
  // Minus 330 minutes is an offset of -05:30, so 10:00:33 local reads as 15:30:33 at offset zero.
  // This covers a negative offset that is not a whole hour.
  EXPECT_EQ(DailyBonusRules::Read(DailyBonusRules::Write(local, -TimeSpan::FromMinutes(330)), TimeSpan{}),
            local.AddMinutes(330));
  for (const std::string_view text :
       {"", "2026-12-18", "2026-12-18T10:00:33", "2026-13-18T10:00:33+03:00", "2026-12-18T10:00:33+3", "soon"}) {
    EXPECT_EQ(DailyBonusRules::Read(text, plusThree), std::nullopt) << text;
  }
}

// The manager with the packaged configuration, as the load hook leaves it.
class DailyRewardManagerTest : public RuntimeTest {
 protected:
  static DailyRewardManager& Manager() { return DailyRewardManager::Instance(); }
  static void Start(std::string json, bool enabled = true) {
    Manager().config = The<Resources>().LoadConfig<DailyRewardConfig>();
    // A failed load returns here, before the config is dereferenced.
    ASSERT_TRUE(Manager().config);
    Manager().config->rewardsJson = std::move(json);
    Manager().config->enabled = enabled;
    Manager().Initialize();
  }
};

TEST_F(DailyRewardManagerTest, ARemoteListOfSevenDaysReplacesThePackagedOne) {
  std::string json = R"({"rewards":[)";
  for (int day = 1; day <= DailyRewardConfig::kDayCount; ++day) {
    // {0} is the comma before all but the first day and {1} the day number, used twice. Day 4
    // therefore carries the value 4, which the check on index 3 relies on.
    json += Format(R"({0}{"dayNumb":{1},"rewardType_1":1,"valueReward_1":{"value":{1}},"rewardType_3":2})",
                   day > 1 ? "," : "", day);
  }
  Start(json + "]}");
  EXPECT_TRUE(Manager().IsAvailable());
  const DailyReward& fourth = Manager().config->rewards.at(3);
  EXPECT_EQ(fourth.rewardType_1, DailyRewardItemType::Key);
  EXPECT_EQ(fourth.valueReward_1.value, 4);
  EXPECT_EQ(fourth.rewardType_3, DailyRewardItemType::Cosmetic);
}

TEST_F(DailyRewardManagerTest, TheDesignersTextOfTheDaysReadsBackAsTheSameDays) {
  const Handle<DailyRewardConfig> packaged = The<Resources>().LoadConfig<DailyRewardConfig>();
  const std::string json = packaged->GetJson();
  EXPECT_THAT(json, testing::StartsWith(R"({"rewards":[{"dayNumb":1,"rewardType_1":0,)"));
  std::vector<DailyReward> days = packaged->rewards;
  days.front().valueReward_1.value = 5;  // What the text carries, not what is packaged.
  // Start loads the config again, so the changed 5 can reach the manager through the JSON alone.
  Start(ToJson(DailyRewardList{days}));
  EXPECT_EQ(Manager().config->rewards, days);
}

TEST_F(DailyRewardManagerTest, AListThatDoesNotReadOrIsShortLeavesThePackagedDays) {
  // Broken JSON, one day where seven are needed, and blank text. None of them counts as a failed
  // start.
  for (const std::string json : {R"({"rewards":[{"dayNumb":)", R"({"rewards":[{"dayNumb":1}]})", "  "}) {
    Restart();
    const std::vector<DailyReward> packaged = The<Resources>().LoadConfig<DailyRewardConfig>()->rewards;
    Start(json);
    EXPECT_EQ(Manager().State(), InitializationResult::Initialized) << json;
    EXPECT_EQ(Manager().config->rewards, packaged) << json;
  }
}

TEST_F(DailyRewardManagerTest, SwitchedOffItFailsToStartAndTheCalendarIsNotAvailable) {
  Start("", false);
  // Ready means that starting has finished, even when it ended in failure; availability is a
  // separate question.
  EXPECT_TRUE(Manager().IsReady());
  EXPECT_EQ(Manager().State(), InitializationResult::FailedToInitialize);
  EXPECT_FALSE(Manager().IsAvailable());
}

}  // namespace
}  // namespace quorbit
