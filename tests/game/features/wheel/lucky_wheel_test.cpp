/*
 * Checks the wheel's reward draw, its gift and popup rules, and the countdown to the next free
 * spin. The draw tests put sections into the shared manager's configuration, let GetWheel turn
 * their weights into neighbouring ranges, and hand those entries to the static roll functions. The
 * timer tests go through a stored preference instead: a view reads it or fills it in, so a test
 * that wants its own moment must store it before it spawns the view.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/core/scheduler.h"
#include "engine/scene/world.h"
#include "game/features/wheel/lucky_wheel_manager.h"
#include "game/features/wheel/timer_view.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::InitializationResult;

// The item granted is the same whatever thumbnail is given, so a test that looks for a section by
// id is matching the thumbnail.
LuckyWheelReward Section(float weight, std::string thumbnailId = "it-brainpoint") {
  LuckyWheelReward reward;
  reward.weight = weight;
  reward.thumbnailId = std::move(thumbnailId);
  reward.rewardType = RewardType::Item;
  reward.itemReward = {"it-brainpoint", 25};
  return reward;
}

class LuckyWheelDrawTest : public RuntimeTest {
 protected:
  // The manager with these sections in its configuration.
  LuckyWheelManager& WithSections(std::vector<LuckyWheelReward> sections) {
    // Instance gives one shared manager, so a second call within a test also changes what the
    // first reference sees.
    LuckyWheelManager& manager = LuckyWheelManager::Instance();
    manager.config = The<Resources>().LoadConfig<LuckyWheelConfig>();
    manager.config->rewards.rewards = std::move(sections);
    return manager;
  }
  // How often each section is drawn in many draws; the last place counts the draws that gave none.
  static std::vector<int> Counts(const LuckyWheel& wheel, int draws = 2000) {
    std::vector<int> counts(wheel.entries.size() + 1);
    for (int i = 0; i < draws; ++i) {
      const LuckyWheelRoll roll = LuckyWheelManager::RollRandomReward(wheel.entries);
      // HasReward has to be asked first: a roll without a reward also has index 0 and would
      // otherwise be counted for the first section.
      ++counts[roll.HasReward() ? roll.index : wheel.entries.size()];
    }
    return counts;
  }
};

TEST_F(LuckyWheelDrawTest, SectionsTileTheScaleInWheelOrderAndAZeroWeightKeepsItsPlaceButIsNeverDrawn) {
  // Weights 1, 0 and 3 add up to 4 and give the ranges 0 to 1, 1 to 1 and 1 to 4. The middle one
  // has no width but still holds index 1, so the last section keeps index 2.
  const LuckyWheel wheel = WithSections({Section(1), Section(0), Section(3)}).GetWheel();
  EXPECT_FLOAT_EQ(wheel.total, 4);
  ASSERT_EQ(wheel.entries.size(), 3u);
  EXPECT_FLOAT_EQ(wheel.entries[1].startProbability, 1);
  EXPECT_FLOAT_EQ(wheel.entries[1].endProbability, 1);
  EXPECT_FLOAT_EQ(wheel.entries[2].startProbability, 1);
  EXPECT_FLOAT_EQ(wheel.entries[2].endProbability, 4);
  EXPECT_EQ(wheel.entries[2].index, 2);

  const std::vector<int> counts = Counts(wheel);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[3], 0) << "every draw lands on a section, the total included";
  // Three quarters of the weight should take about 1500 of the 2000 draws. The tolerance allows
  // 1400 to 1600, some five standard deviations either way, so chance alone hardly fails it.
  EXPECT_NEAR(counts[2] / 2000.0, 0.75, 0.05);
}

// The draw reckons its range from the sections of weight, so it ends even when none has any.
TEST_F(LuckyWheelDrawTest, AWheelWithoutWeightOrWithoutSectionsGivesNoRewardAtOnce) {
  for (const std::vector<LuckyWheelReward>& sections :
       {std::vector<LuckyWheelReward>{}, std::vector<LuckyWheelReward>{Section(0), Section(0)}}) {
    const LuckyWheel wheel = WithSections(sections).GetWheel();
    const LuckyWheelRoll roll = LuckyWheelManager::RollRandomReward(wheel.entries);
    EXPECT_FALSE(roll.HasReward());
    EXPECT_EQ(roll.index, 0);
    EXPECT_FLOAT_EQ(wheel.total, 0);
  }
}

TEST_F(LuckyWheelDrawTest, AnAimedSpinTakesTheFirstSectionOfItsIdOrNone) {
  // Places 1 and 2 share an id, and the search stops at the first of them.
  const LuckyWheel wheel =
      WithSections({Section(1, "it-brainpoint"), Section(1, "it-key"), Section(1, "it-key")}).GetWheel();
  EXPECT_EQ(LuckyWheelManager::RollCustomReward("it-key", wheel.entries).index, 1);
  const LuckyWheelRoll missing = LuckyWheelManager::RollCustomReward("it-spin", wheel.entries);
  EXPECT_FALSE(missing.HasReward());
  EXPECT_EQ(missing.index, 0);
}

TEST_F(LuckyWheelDrawTest, TheSectionsTextReplacesTheListAndADisabledWheelStillKeepsItsSections) {
  LuckyWheelManager& manager = WithSections({Section(1)});
  // The text has to be set before Initialize, which puts its two sections in place of the one
  // given above. A rewardType of 0 in the text comes out as Value.
  manager.config->rewardsJson =
      R"({"rewards":[{"weight":2,"thumbnailId":"it-key","rewardType":1,"valueReward":{"value":0},)"
      R"("itemReward":{"itemId":"it-key","quantity":3}},{"weight":1,"thumbnailId":"it-giftbox","rewardType":0,)"
      R"("valueReward":{"value":1},"itemReward":{"itemId":"","quantity":0}}]})";
  manager.Initialize();
  EXPECT_EQ(manager.State(), InitializationResult::Initialized);
  const LuckyWheel wheel = manager.GetWheel();
  ASSERT_EQ(wheel.entries.size(), 2u);
  EXPECT_EQ(wheel.entries[0].reward.itemReward.quantity, 3);
  EXPECT_EQ(wheel.entries[1].reward.rewardType, RewardType::Value);

  LuckyWheelManager& disabled = WithSections({Section(1)});
  disabled.config->enabled = false;
  disabled.config->rewardsJson = "not read";
  disabled.Initialize();
  EXPECT_EQ(disabled.GetWheel().entries.size(), 1u);
}

TEST(LuckyWheelGiftTest, TheGiftBoxHoldsAHundredBrainPointsForDrawsUpToFiftyAndSeventyFiveAbove) {
  EXPECT_EQ(RandomGiftFor(0), RandomGift::VuzedPoint4X);
  EXPECT_EQ(RandomGiftFor(50), RandomGift::VuzedPoint4X);
  EXPECT_EQ(RandomGiftFor(51), RandomGift::VuzedPoint3X);
  EXPECT_EQ(RandomGiftFor(99), RandomGift::VuzedPoint3X);
  EXPECT_EQ(GrantOf(RandomGift::VuzedPoint4X).amount, 100);
  EXPECT_EQ(GrantOf(RandomGift::VuzedPoint3X).amount, 75);
  EXPECT_EQ(GrantOf(RandomGift::Key).itemId, "it-key");
  EXPECT_TRUE(GrantOf(RandomGift::Cosmetic).itemId.empty());
}

TEST_F(LuckyWheelDrawTest, BetweenLevelsTheWheelComesOnMultiplesOfTheStartThenEveryRepeatAndMoreOftenAfterTwoWatches) {
  LuckyWheelConfig config;  // Start 7, repeat 10, interval 50: every 5 levels after two watches.
  // Level 14 is due as twice the start, 17 and 27 as 7 plus one or two repeats of 10. Level 12
  // lies 5 past the start, so it is due after two watches, when the step is 5, and not before. The
  // nonStop flag turns down even level 7.
  const struct {
    int level, watched;
    bool nonStop, expected;
  } cases[] = {
      {7, 0, false, true},  {14, 0, false, true},  {17, 0, false, true}, {27, 0, false, true}, {12, 0, false, false},
      {12, 2, false, true}, {13, 2, false, false}, {6, 0, false, false}, {7, 0, true, false},
  };
  for (const auto& [level, watched, nonStop, expected] : cases) {
    EXPECT_EQ(LuckyWheelPassPopupDue(level, config, watched, nonStop), expected) << level << " " << watched;
  }
  config.LuckyWheelPopupRepeat = 0;
  EXPECT_TRUE(LuckyWheelPassPopupDue(7, config, 0, false)) << "a repeat of 0 matches the start alone";
  EXPECT_FALSE(LuckyWheelPassPopupDue(9, config, 2, false));
}

class TimerViewTest : public RuntimeTest {
 protected:
  TimerView& Timer() {
    SceneObject& object = Spawn(R"(
children:
  Hours: {Text: {}}
  Minutes: {Text: {}}
  Seconds: {Text: {}}
TimerView: {hourText: Hours, minText: Minutes, secText: Seconds})");
    TimerView& timer = *object.Find<TimerView>();
    timer.TimerFinished.Subscribe(this, [this] { ++finished; });
    return timer;
  }
  static DateTime Now() { return OrteliaGames::Toolery::DateTimeUtility::Now(); }
  static std::string Stored() { return The<Preferences>().GetString(TimerView::NextSpinDateKey); }
  int finished = 0;
};

TEST_F(TimerViewTest, AFreshInstallStoresTheNextFreeSpinAnIntervalAwayAndAnUnreadableMomentHasPassed) {
  // Read before the view exists and compared as exact text, so the clock must not move on
  // noticeably while the view is spawned. The interval is two hours.
  const DateTime now = Now();
  TimerView& timer = Timer();
  EXPECT_EQ(Stored(), now.AddSeconds(7200).ToText());
  EXPECT_EQ(timer.NextFreeSpinDate(), *DateTime::Parse(Stored()));

  // This matters to the view spawned next, which cannot parse the text and falls back to a default
  // DateTime.
  The<Preferences>().SetString(TimerView::NextSpinDateKey, "soon");
  EXPECT_EQ(Timer().NextFreeSpinDate(), DateTime{});
}

TEST_F(TimerViewTest, TheCountdownShowsHoursOfTheDayAndResetLeavesTheStoredMoment) {
  TimerView& timer = Timer();
  // 26 hours are a day and 2 hours; the day is dropped, so the text shows 02.
  timer.SetTimerText(TimeSpan::FromHours(26));
  EXPECT_EQ(timer.hourText->text, "02");
  EXPECT_EQ(timer.minText->text, "00");
  EXPECT_EQ(timer.secText->text, "00");
  const std::string stored = Stored();
  timer.ResetTimer();
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(timer.secText->text, "00");
}

// Pausing arms the alarm, and stopping after it arms it again: one spin is owed for the moment, not two.
TEST_F(TimerViewTest, APausedAndThenStoppedCountdownRaisesTheEndOnceWhenItComes) {
  The<Preferences>().SetString(TimerView::NextSpinDateKey, Now().AddSeconds(10).ToText());
  TimerView& timer = Timer();
  ProfileManager::Instance()->User().OpenedLevel = 12;
  timer.StartTimer();
  ASSERT_TRUE(timer.IsCounting());
  timer.PauseTimer();
  timer.StopTimer();
  EXPECT_TRUE(timer.IsAlarmArmed());
  // The checks stand at 8, 12 and 32 seconds around an end due at 10: nothing early, one event,
  // and no second one from the alarm armed twice.
  RunFor(8);
  EXPECT_EQ(finished, 0);
  RunFor(4);
  EXPECT_EQ(finished, 1);
  RunFor(20);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace quorbit
