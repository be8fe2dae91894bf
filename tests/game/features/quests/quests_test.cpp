/*
 * Checks the daily quests below the screen: a board that counts, completes and claims, the clock
 * that names the next reset, the report keys, and the manager that joins them. Progress and claims
 * live in the preferences under the quest type's name, and the board's events tell listeners about
 * changes. The manager stores the moment of the next reset as text, compares it with the clock,
 * and clears the board when it has passed. Tests therefore write preferences and settings, or
 * shift the clock, before they start a manager.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/scene/scene_object.h"
#include "game/analytics/feature_type.h"
#include "game/features/quests/quest.h"
#include "game/features/quests/quest_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

// The bit that marks a stored date as UTC. The ticks of calendar dates stay below it, so adding it
// leaves them intact.
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;

QuestData Hints(int target) {
  return {.DescriptionLKey = "QuestUseHint",
          .DescriptionFallback = "Use {0} hints",
          .QuestType = QuestType::UseHint,
          .TargetProgress = target};
}

class QuestBoardTest : public RuntimeTest {
 protected:
  // Counts what the board raises.
  void Listen(QuestBoard& board) {
    // The handlers write to the fixture, which outlives the boards local to a test. The counters
    // run on from board to board, so a test that listens to several sets them to zero in between.
    board.QuestUpdated.Subscribe([this](Quest&) { ++updated; });
    board.QuestCompleted.Subscribe([this](Quest&) { ++completed; });
    board.QuestClaimed.Subscribe([this](Quest&) { ++claimed; });
  }
  // The default of -1 tells a missing key from a stored 0.
  static int Stored(std::string_view key) { return The<Preferences>().GetInt(key, -1); }

  int updated = 0, completed = 0, claimed = 0;
};

TEST_F(QuestBoardTest, ACountStaysBetweenZeroAndTheTargetAndReachingItCompletesOnce) {
  struct Case {
    int before, amount, after, updates, completions;
  };
  // 4 + 3 is cut to the target of 5, and 2 - 5 is raised to 0. Adding 0 changes nothing but still
  // raises an update, and completion is raised only when the count arrives at the target.
  for (const Case& c : {Case{4, 3, 5, 1, 1}, Case{2, 0, 2, 1, 0}, Case{2, -5, 0, 1, 0}, Case{0, 5, 5, 1, 1}}) {
    SCOPED_TRACE(Format("{0} + {1}", c.before, c.amount));
    // Stored before the board is built, as if an earlier run had left this count.
    The<Preferences>().SetInt("UseHint_Progress", c.before);
    QuestBoard board({Hints(5)});
    updated = completed = 0;
    Listen(board);
    board.UpdateQuest(QuestType::UseHint, c.amount);
    EXPECT_EQ(Stored("UseHint_Progress"), c.after);
    EXPECT_EQ(updated, c.updates);
    EXPECT_EQ(completed, c.completions);
  }

  // At the target, a further count changes nothing, raises nothing and says so.
  QuestBoard board({Hints(5)});
  // The last case left 5 stored, so this board begins at its target.
  updated = completed = 0;
  Listen(board);
  board.UpdateQuest(QuestType::UseHint, 1);
  EXPECT_EQ(Stored("UseHint_Progress"), 5);
  EXPECT_EQ(updated + completed, 0);
  EXPECT_THAT(log, Contains(HasSubstr("Quest UseHint (5) already completed")));
}

TEST_F(QuestBoardTest, ClaimsAreCountedByTypeAndATypeOffTheBoardIsIgnored) {
  const QuestData skip{.DescriptionLKey = "QuestUseSkip", .QuestType = QuestType::UseSkip, .TargetProgress = 1};
  // A second entry of a type already listed is left out.
  QuestBoard board({Hints(2), skip, Hints(9)});
  Listen(board);
  // Two hints are enough because the first entry's target of 2 holds. Under the 9 of the second
  // entry only the skip could be claimed, and the count below would be 1.
  board.UpdateQuest(QuestType::UseHint, 2);
  board.UpdateQuest(QuestType::UseSkip, 1);
  EXPECT_EQ(board.ClaimableQuestCount(), 2);
  board.SetIsClaimed(QuestType::UseHint, true);
  EXPECT_EQ(Stored("UseHint_IsClaimed"), 1);
  EXPECT_TRUE(board.GetIsClaimed(QuestType::UseHint));
  // A claimed quest no longer counts as claimable, so 2 becomes 1.
  EXPECT_EQ(board.ClaimableQuestCount(), 1);
  EXPECT_EQ(claimed, 1);

  // Neither type is on this board. Updates and claims for them are dropped without an event,
  // progress reads -1 and claimed reads false.
  board.UpdateQuest(QuestType::None, 3);
  board.SetIsClaimed(QuestType::FinishLevel, true);
  EXPECT_EQ(board.GetProgress(QuestType::None), -1);
  EXPECT_EQ(board.GetProgress(QuestType::FinishLevel), -1);
  EXPECT_FALSE(board.GetIsClaimed(QuestType::FinishLevel));
  EXPECT_EQ(claimed, 1);

  // A reset removes the keys and does not write zeros, hence -1 from Stored.
  board.ResetProgress();
  EXPECT_EQ(Stored("UseHint_Progress"), -1);
  EXPECT_EQ(Stored("UseHint_IsClaimed"), -1);
  EXPECT_EQ(board.ClaimableQuestCount(), 0);
}

TEST_F(QuestBoardTest, ALaterBoardTakesTheQuestObjectsAndTheirEventsOver) {
  QuestBoard first({Hints(3)});
  int firstHeard = 0;
  first.QuestUpdated.Subscribe([&](Quest&) { ++firstHeard; });
  // The type already has a quest object, so this board adopts it and the target of 7 is not used.
  // From here on its events reach the second board's listeners and no longer the first's.
  QuestBoard second({Hints(7)});
  Listen(second);
  second.UpdateQuest(QuestType::UseHint, 1);
  EXPECT_EQ(first.Find(QuestType::UseHint), second.Find(QuestType::UseHint));
  EXPECT_EQ(second.Find(QuestType::UseHint)->TargetAmount, 3) << "the first definition made the object";
  EXPECT_EQ(firstHeard, 0);
  EXPECT_EQ(updated, 1);
}

TEST_F(QuestBoardTest, AQuestOutlivesItsBoardAndCountsWithoutOne) {
  auto board = std::make_unique<QuestBoard>(std::vector<QuestData>{Hints(3)});
  // The reference stays valid after the board is gone, because the board does not own the quest.
  // The update that follows must not call back into the destroyed board.
  Quest& quest = *board->Find(QuestType::UseHint);
  board.reset();
  quest.Update(1);
  EXPECT_EQ(quest.Progress(), 1);
}

TEST(QuestClockTest, TheTimeLeftReadsInHoursAndMinutesThenMinutesAndSeconds) {
  struct Case {
    TimeSpan left;
    std::string text;
    double poll;
  };
  // With hours left, the text drops the seconds and is refreshed once a minute; below an hour it
  // shows them and is refreshed each second. A moment already past keeps its minus sign on the
  // seconds.
  const Case cases[] = {
      {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(7) + TimeSpan::FromSeconds(9), "05H:07M", 60},
      {TimeSpan::FromMinutes(42) + TimeSpan::FromSeconds(5), "42M:05S", 1},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "23H:59M", 60},
      {TimeSpan::FromSeconds(-3), "00M:-03S", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quest_clock::RemainingText(c.left), c.text);
    EXPECT_EQ(quest_clock::PollSeconds(c.left), c.poll) << c.text;
  }
  EXPECT_EQ(quest_clock::NextResetTime(DateTime::From(2026, 12, 31, 23, 59, 30)), DateTime::From(2027, 1, 1));
  // Exactly at midnight the next reset is a full day away, not now; otherwise a reset would be due
  // again at once.
  EXPECT_EQ(quest_clock::NextResetTime(DateTime::From(2026, 3, 2)), DateTime::From(2026, 3, 3));
}

TEST(QuestReportTest, TheLevelNumberHasAtLeastThreeDigits) {
  EXPECT_EQ(AppConstants::DailyQuestChestOpened(FeatureType::DailyQuest, 7), "DailyQuestChestOpened_DailyQuest_007");
  // Padding sets a least width and cuts nothing, so a fourth digit is kept.
  EXPECT_EQ(AppConstants::DailyQuestChestOpened(FeatureType::DailyQuest, 1234),
            "DailyQuestChestOpened_DailyQuest_1234");
  EXPECT_EQ(AppConstants::DailyQuestXpReached(FeatureType::DailyQuest, 12), "DailyQuestXpReached_DailyQuest_012");
}

// The manager on the virtual clock, which starts at 09:00 UTC.
class QuestManagerTest : public RuntimeTest {
 protected:
  // Runs before the test body, so the feature is on by the time Start spawns the manager; a test
  // that wants it off changes it first.
  QuestManagerTest() { Init::RemoteConfigAdmost().dailyQuestEnabled = true; }

  QuestManager& Start() {
    Spawn("QuestManager: {_questDataObject: Config/QuestDataObject}");
    // The manager does its first work, including a reset that is due, in this step, so callers get
    // it ready for use.
    Step();
    return *QuestManager::Instance();
  }
  static std::string StoredReset() { return The<Preferences>().GetString(QuestManager::kNextResetTimeKey); }
  // The form in which the manager keeps its reset time: ticks plus the UTC bit, written as a
  // decimal number.
  static std::string Packed(DateTime utc) { return ToText(utc.ticks + kUtcKind); }
  static DateTime Now() { return The<Clock>().UtcNow(); }
};

TEST_F(QuestManagerTest, TheFirstStartStoresTheComingMidnightAsAPackedUtcDate) {
  // From 09:00 this is fifteen hours ahead.
  const DateTime midnight = Now().Date().AddDays(1);
  QuestManager& manager = Start();
  EXPECT_EQ(StoredReset(), Packed(midnight));
  EXPECT_EQ(manager.NextResetTime(), midnight);
  EXPECT_EQ(manager.OrderedQuestDatas().size(), 5u);
}

TEST_F(QuestManagerTest, AStoredDateThatCannotBeReadCountsAsNone) {
  const DateTime midnight = Now().Date().AddDays(1);
  // Text that is no number, and a number whose ticks lie past the calendar.
  for (const std::string& stored :
       std::vector<std::string>{"tomorrow", "-", ToText(kUtcKind - 1), "9223372036854775807"}) {
    SCOPED_TRACE(stored);
    // kUtcKind - 1 has the UTC bit clear and every bit below it set; the last text is the largest
    // 64-bit number, with the UTC bit set as well. Both hold more ticks than the calendar has.
    The<Preferences>().SetString(QuestManager::kNextResetTimeKey, stored);
    Start();
    EXPECT_EQ(StoredReset(), Packed(midnight));
    EXPECT_EQ(QuestManager::Instance()->NextResetTime(), midnight);
    // The old manager has to be gone before the next round, or Start would spawn a second one
    // beside it.
    QuestManager::Instance()->Owner().Destroy();
    Step();
  }
  EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(QuestManagerTest, AResetDueWhileTheGameWasClosedHappensAtOnceAndTheNextIsTheFollowingMidnight) {
  // Today's midnight is nine hours past at 09:00, so the reset is overdue when the manager starts.
  The<Preferences>().SetString(QuestManager::kNextResetTimeKey, Packed(Now().Date()));
  The<Preferences>().SetInt("UseHint_Progress", 2);
  The<Preferences>().SetInt("UseHint_IsClaimed", 1);
  QuestManager::SetQuestPrizeClaimed(true);
  QuestManager::SetQuestIntroShown(true);
  int resets = 0;
  QuestManager& manager = Start();
  manager.Reset.Subscribe([&] { ++resets; });
  Step();
  EXPECT_EQ(resets, 0) << "the reset came with the first step, before anybody listened";
  EXPECT_EQ(manager.Board()->GetProgress(QuestType::UseHint), 0);
  EXPECT_FALSE(manager.Board()->GetIsClaimed(QuestType::UseHint));
  EXPECT_FALSE(QuestManager::QuestPrizeClaimed());
  EXPECT_TRUE(QuestManager::QuestIntroShown()) << "the introduction is shown once ever";
  EXPECT_EQ(StoredReset(), Packed(Now().Date().AddDays(1)));
}

TEST_F(QuestManagerTest, JustBeforeMidnightTheClockIsReadEverySecondAndResetsOnTheDot) {
  // Moves the wall clock to 23:59:30: from 09:00 that is 15 hours less 30 seconds.
  The<Clock>().ShiftWallClock(Now().Date().AddDays(1) - Now() - TimeSpan::FromSeconds(30));
  QuestManager& manager = Start();
  int resets = 0;
  manager.Reset.Subscribe([&] { ++resets; });
  manager.UpdateQuest(QuestType::UseHint, 1);
  // Stops just short of midnight. The next 2.1 seconds pass it and leave room for the one-second
  // poll to notice.
  RunFor(29);
  EXPECT_EQ(resets, 0);
  RunFor(2.1);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(manager.Board()->GetProgress(QuestType::UseHint), 0);
  EXPECT_NEAR(manager.GetRemainingTime().TotalHours(), 24, 0.01);

  // The device's clock put back a day: the wait grows, and nothing resets until the stored moment.
  The<Clock>().ShiftWallClock(TimeSpan::FromDays(-1));
  // The stored moment stays where it was, so the wait is now about 24 + 24 = 48 hours, less the
  // minutes run here. Two minutes also give the once-a-minute poll time to reset wrongly.
  RunFor(120);
  EXPECT_EQ(resets, 1);
  EXPECT_GT(manager.GetRemainingTime().TotalHours(), 47);
}

TEST_F(QuestManagerTest, WithTheSwitchOffNothingCountsAndThereIsNoBoard) {
  Init::RemoteConfigAdmost().dailyQuestEnabled = false;
  QuestManager& manager = Start();
  // Play code calls these without asking whether quests are on, so each has to do nothing when
  // there is no board.
  manager.UpdateQuest(QuestType::UseHint, 1);
  QuestManager::Count(QuestType::UseHint, 1);
  manager.ResetQuests();
  EXPECT_EQ(manager.Board(), nullptr);
  EXPECT_FALSE(The<Preferences>().HasKey("UseHint_Progress"));
  EXPECT_FALSE(The<Preferences>().HasKey(QuestManager::kNextResetTimeKey));
}

}  // namespace
}  // namespace quorbit
