#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/features/party/tovans_party_rules.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::GameUtilities::PlayerDataManager;

TEST(TovansPartyRules, ASettingIsThreeWholeNumbersOfWhichTheFirstTwoAreNotZero) {
  const auto parsed = TovansPartySetting::Parse("20,10,48");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->startLevel, 20);
  EXPECT_EQ(parsed->targetLevelCount, 10);
  EXPECT_EQ(parsed->durationHours, 48);
  EXPECT_TRUE(TovansPartySetting::Parse("20,10,0")) << "no hours at all is allowed";
  for (const char* invalid : {"", "20,10", "20,10,48,1", "0,10,48", "20,0,48", "20,ten,48", "20,,48", "20,10,48h"}) {
    EXPECT_FALSE(TovansPartySetting::Parse(invalid)) << invalid;
  }
}

TEST(TovansPartyRules, EachVariantSplitsItsPrizeIntoTheSmallGiftAndTheRest) {
  const struct {
    int variant;
    bool isSmall, smallGiftActive;
    int type;
  } cases[] = {
      {0, true, true, 3},  {1, true, true, 4},  {2, true, true, 5},    {0, false, true, 6},
      {1, false, true, 7}, {2, false, true, 8}, {0, false, false, 0},  {2, false, false, 2},
      {5, true, true, 0},  {5, false, true, 0}, {-1, false, false, 0},
  };
  for (const auto& [variant, isSmall, smallGiftActive, type] : cases) {
    EXPECT_EQ(DecideTovansPartyGift(variant, isSmall, smallGiftActive), type)
        << variant << " " << isSmall << " " << smallGiftActive;
  }
  for (int variant = 0; variant < 3; ++variant) {
    const TovansPartyGift whole = TovansPartyGiftOf(variant);
    const TovansPartyGift small = TovansPartyGiftOf(variant + 3);
    const TovansPartyGift rest = TovansPartyGiftOf(variant + 6);
    EXPECT_EQ(small.brainPoints + rest.brainPoints, whole.brainPoints) << variant;
    EXPECT_EQ(small.keys + rest.keys, whole.keys) << variant;
    EXPECT_EQ(small.skips + rest.skips, whole.skips) << variant;
    EXPECT_EQ(small.hints + rest.hints, whole.hints) << variant;
    EXPECT_EQ(small.cosmetic || rest.cosmetic, whole.cosmetic) << variant;
  }
  const TovansPartyGift none = TovansPartyGiftOf(9);
  EXPECT_EQ(none.brainPoints + none.keys + none.skips + none.hints, 0);
  EXPECT_FALSE(none.cosmetic);
}

// The manager on its own, with the packaged setting (20,10,48) and the player's stores, on a chosen day.
class TovansPartyTest : public SdkTest {
 protected:
  void SetUp() override { Relaunch(); }

  // The stores as a later start finds them, the clock at that day and hour, and the manager's restore run.
  TovansPartyManager& Start(DayOfWeek day, int hour, int passedLevels, const std::function<void()>& stored = {}) {
    StartedGameManager();
    PlayerDataManager::Instance().Initialize();
    ProfileDataStore::Instance()->Initialize();
    OrteliaGames::DuskelModule::Duskel::Instance().Initialize(*ProfileDataStore::Instance());
    ProfileManager::Instance()->Initialize();
    ProfileManager::Instance()->StartTask(ProfileManager::Instance()->C_LoadUserProfile());
    RunFor(1);
    SetDay(day, hour);
    UserProfile& user = GameManager::User();
    user.OpenedLevel = user.LevelIndex = 40;
    for (int level = 1; level <= passedLevels; ++level) user.PassedLevels.push_back({.LN = level, .LQ = level});
    if (stored) stored();
    TovansPartyManager& party = Spawn("TovansPartyManager: {}").Get<TovansPartyManager>();
    party.ChecktovansPartyValues();
    return party;
  }
  static void SetDay(DayOfWeek day, int hour) {
    const DateTime now = OrteliaGames::Toolery::DateTimeUtility::Now();
    DateTime target = now.Date().AddHours(hour);
    while (target.Weekday() != day || target < now) target = target.AddDays(1);
    The<Clock>().ShiftWallClock(target - now);
  }
  static void PassLevels(int count) {
    UserProfile& user = GameManager::User();
    for (int i = 0; i < count; ++i) user.PassedLevels.push_back({.LN = 100 + i, .LQ = 100 + i});
  }
  static void Store(std::string_view key, Value value) { PlayerDataManager::Set(std::string(key), std::move(value)); }
  static DateTime Now() { return OrteliaGames::Toolery::DateTimeUtility::Now(); }
};

// A party counts from the player's whole count at its start. A count left stored by an earlier party (here one that
// was switched off while it ran) must not be subtracted again, which would leave the new party won at once.
TEST_F(TovansPartyTest, AStartCountsFromThePlayersWholeCountWhateverAnEarlierPartyLeftStored) {
  TovansPartyManager& party = Start(DayOfWeek::Saturday, 10, 112, [] {
    Store(TovansPartyManager::kValuesKey, std::string("20,10,48"));
    Store(TovansPartyManager::kCountAtStartKey, 102);
  });
  party.StartParty();
  party.CheckPartyStatus();
  EXPECT_FALSE(party.IsTovansPartyFinished());
  EXPECT_EQ(party.TovansPartyTotalLevelsPassed, 0);
  EXPECT_EQ(PlayerDataManager::Get<int>(std::string(TovansPartyManager::kCountAtStartKey), 0), 112);
  PassLevels(1);
  EXPECT_EQ(party.GetPassedLevelsCount(), 1);
  EXPECT_EQ(party.CalculateRemainingTime(), (std::array<int, 2>{48, 0}));
}

// A prize claimed after its party was forgotten writes the closed flags back; the next party must still be winnable.
TEST_F(TovansPartyTest, FlagsThatALateClaimLeftDoNotKeepTheNextPartyFromFinishing) {
  TovansPartyManager& party = Start(DayOfWeek::Saturday, 10, 0, [] {
    Store(TovansPartyManager::kValuesKey, std::string("20,10,48"));
    Store(TovansPartyManager::kSuccessShownKey, true);
    Store(TovansPartyManager::kSmallGiftGivenKey, true);
  });
  party.StartParty();
  PassLevels(5);
  party.CheckPartyStatus();
  EXPECT_TRUE(party.IsSmallGiftReady()) << "the small gift is offered again";
  PassLevels(5);
  party.CheckPartyStatus();
  EXPECT_TRUE(party.IsTovansPartyFinished());
  EXPECT_FALSE(party.IsTovansPartySuccessShown());
  EXPECT_NE(PlayerDataManager::Get<DateTime>(std::string(TovansPartyManager::kFinishDateKey), DateTime{}), DateTime{});
}

// A party that ran out of time while the game was closed fails at the next start: closed on a weekend, forgotten on
// a weekday; and a start that finds it won, in time, offers the claim.
TEST_F(TovansPartyTest, AStartAfterTheEndFailsAPartyThatFellShortAndKeepsTheClaimOfOneThatWasWon) {
  const struct {
    DayOfWeek day;
    int passed;
    bool started, finished, successShown;
  } cases[] = {
      {DayOfWeek::Monday, 9, false, false, false},
      {DayOfWeek::Sunday, 9, true, true, true},
  };
  for (const auto& [day, passed, started, finished, successShown] : cases) {
    Relaunch();
    // Started 50 hours before that day at 10:00.
    TovansPartyManager& party = Start(day, 10, passed, [] {
      Store(TovansPartyManager::kValuesKey, std::string("20,10,48"));
      Store(TovansPartyManager::kStartDateKey, Now().AddHours(-50));
    });
    EXPECT_EQ(party.IsTovansPartyStarted(), started) << static_cast<int>(day);
    EXPECT_EQ(party.IsTovansPartyFinished(), finished) << static_cast<int>(day);
    EXPECT_EQ(party.IsTovansPartySuccessShown(), successShown) << static_cast<int>(day);
    EXPECT_FALSE(party.IsLargeGiftReady()) << "a failed party grants nothing";
    EXPECT_FALSE(party.isTovansPartyActive);
  }
  Relaunch();
  TovansPartyManager& won = Start(DayOfWeek::Sunday, 10, 10, [] {
    Store(TovansPartyManager::kValuesKey, std::string("20,10,48"));
    Store(TovansPartyManager::kStartDateKey, Now().AddHours(-20));
    // What the failed party before left stored.
    Store(TovansPartyManager::kFinishDateKey, DateTime{});
    Store(TovansPartyManager::kSuccessShownKey, false);
  });
  EXPECT_TRUE(won.IsTovansPartyFinished());
  EXPECT_TRUE(won.IsLargeGiftReady());
  EXPECT_EQ(won.DecideGifts(false), 6);
}

}  // namespace
}  // namespace quorbit
