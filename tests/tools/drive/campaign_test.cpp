#include <fstream>

#include "tests/support/command.h"
#include "tests/support/level_shards.h"
#include "tests/support/runtime_test.h"
#include "tests/support/temporary_folder.h"

namespace quorbit {
namespace {

// A new player gets from the boot through the first ten levels by gestures alone, past the ads and the rating
// prompt on the way, and the campaign stops where it was told to.
TEST(CampaignCommand, ANewPlayerPlaysThroughTheFirstTenLevels) {
  const TemporaryFolder data;
  const CommandResult played =
      RunProgram(Format("quorbit-drive campaign --to 10 --data-dir '{0}' --shots '{0}'", data.Path().string()));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  for (int level = 1; level <= 10; ++level) {
    EXPECT_THAT(played.output, HasSubstr(Format(R"({{"level":{0},"ok":true)", level)));
  }
  EXPECT_THAT(played.output, Not(HasSubstr(R"("level":11)")));
}

// A new player is led through what comes between the levels, one thing at a time, and wins each level by its
// solution alone, as a player meets it, not only after its wrong moves as `solve` plays it.
// What comes between the levels, in two runs side by side: each level named is followed by that screen, which the
// player is led through on the way to the next.
void ExpectBetweenTheLevels(const std::string& range, const std::vector<std::pair<int, std::string>>& between) {
  const TemporaryFolder data;
  const CommandResult played =
      RunProgram(Format("quorbit-drive campaign {0} --data-dir '{1}' --shots '{1}'", range, data.Path().string()));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_THAT(played.output, Not(HasSubstr(R"("ok":false)")));
  for (const auto& [level, screen] : between)
    EXPECT_THAT(played.output, HasSubstr(Format(R"({{"level":{0},"ok":true,"between":"{1}"}})", level, screen)));
}

// The games of chance take turns after every sixth level from the fourteenth, and after every fifth level the next
// bonus level is offered first, in the place of the game of chance after level 19; the level race is offered after
// every ninth level from the eighth, where nothing else comes, and declined. A new player is shown the lucky wheel
// after level 4.
TEST(CampaignCommand, ANewPlayerIsLedThroughWhatComesBetweenTheFirstLevels) {
  ExpectBetweenTheLevels("--to 25", {{4, "Tour"},
                                     {8, "SkyRaceStartPopUpController"},
                                     {9, "BonusLevelPopupController"},
                                     {13, "SlotScreenController"},
                                     {14, "BonusLevelPopupController"},
                                     {17, "SkyRaceStartPopUpController"},
                                     {19, "BonusLevelPopupController"},
                                     {24, "BonusLevelPopupController"}});
}

TEST(CampaignCommand, AReturningPlayerIsLedThroughWhatComesBetweenTheLaterLevels) {
  ExpectBetweenTheLevels("--from 25 --to 45", {{25, "MagicShuffleScreenController"},
                                               {26, "SkyRaceStartPopUpController"},
                                               {29, "BonusLevelPopupController"},
                                               {31, "PirateShuffleScreenController"},
                                               {34, "BonusLevelPopupController"},
                                               {35, "SkyRaceStartPopUpController"},
                                               {37, "SlotScreenController"},
                                               {39, "BonusLevelPopupController"},
                                               {43, "PlinkoScreenController"},
                                               {44, "SkyRaceStartPopUpController"}});
}

// A player who has won the levels before one plays on from the map at that level.
TEST(CampaignCommand, APlayerFromALaterLevelPlaysOnFromTheMap) {
  const TemporaryFolder data;
  const CommandResult played = RunProgram(
      Format("quorbit-drive campaign --from 20 --to 21 --data-dir '{0}' --shots '{0}'", data.Path().string()));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_THAT(played.output, HasSubstr(R"({"level":20,"ok":true)"));
  EXPECT_THAT(played.output, HasSubstr(R"({"level":21,"ok":true)"));
  EXPECT_THAT(played.output, Not(HasSubstr(R"("level":19)")));
  EXPECT_NE(RunProgram("quorbit-drive campaign --from 0").exitCode, 0);
}

// The campaign over these levels on this phone (none: the usual one), which must win each of them, with nothing
// reaching the crash reporter on the way.
void ExpectCampaignWinsEveryLevel(LevelRange range, std::string_view deviceFile) {
  ASSERT_FALSE(range.Empty()) << "the game ships fewer levels than the runs it is cut into";
  const TemporaryFolder data;
  std::string options = Format(" --to {0} --data-dir '{1}' --shots '{1}'", range.last, data.Path().string());
  if (range.first > 1) options += Format(" --from {0}", range.first);
  if (!deviceFile.empty()) {
    std::ofstream(data / "device.yaml") << deviceFile;
    options += Format(" --device '{0}/device.yaml'", data.Path().string());
  }
  const CommandResult played = RunProgram("quorbit-drive campaign" + options);
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_THAT(played.output, Not(HasSubstr(R"("ok":false)")));
  for (int level = range.first; level <= range.last; ++level) {
    EXPECT_THAT(played.output, HasSubstr(Format(R"({{"level":{0},"ok":true)", level)));
  }
  std::ifstream journal(data / "journal.jsonl");
  for (std::string line; std::getline(journal, line);) {
    EXPECT_THAT(line, Not(HasSubstr(R"("service":"crashlytics","name":"exception")")));
  }
}

int ShippedLevelCount() { return static_cast<int>(ShippedLevelOrder().size()); }

// Every level is won by its solution alone, as a player meets it: a run of neighbours in each test.
class CampaignShard : public testing::TestWithParam<int> {};

TEST_P(CampaignShard, EveryLevelOfTheRunIsWonByItsSolution) {
  ExpectCampaignWinsEveryLevel(ShardOfLevels(GetParam(), ShippedLevelCount()), "");
}

INSTANTIATE_TEST_SUITE_P(CampaignCommand, CampaignShard, testing::Range(0, kLevelShards));

// A remote delay that is no number, or a huge one, must not keep the Next button away for good.
TEST(CampaignCommand, AnAbsurdRemoteButtonDelayStillLetsANewPlayerGoOn) {
  for (const char* delay : {"inf", "nan", "1e30"}) {
    SCOPED_TRACE(delay);
    ExpectCampaignWinsEveryLevel({1, 2}, Format("remote: {{firebase: {{ButtonDelay: '{0}'}}}}", delay));
  }
}

// One who comes back finds the map at their level, and plays on from there.
TEST(CampaignCommand, AReturningPlayerGoesOnFromTheMap) {
  const TemporaryFolder data;
  const std::string options = Format("--data-dir '{0}' --shots '{0}'", data.Path().string());
  ASSERT_EQ(RunProgram("quorbit-drive campaign --to 2 " + options).exitCode, 0);
  const CommandResult played = RunProgram("quorbit-drive campaign --to 4 " + options);
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_THAT(played.output, Not(HasSubstr(R"("level":2)")));
  EXPECT_THAT(played.output, HasSubstr(R"({"level":3,"ok":true)"));
  EXPECT_THAT(played.output, HasSubstr(R"({"level":4,"ok":true)"));
}

// A phone with no network, or one on which no ad ever loads or shows, still takes a player through every level,
// and nothing reaches the crash reporter on the way.
struct HardPhone {
  const char* name;
  const char* deviceFile;
};

class HardPhoneCampaign : public testing::TestWithParam<std::tuple<HardPhone, int>> {};

TEST_P(HardPhoneCampaign, EveryLevelIsWonAndNothingIsReported) {
  const auto& [phone, shard] = GetParam();
  ExpectCampaignWinsEveryLevel(ShardOfLevels(shard, ShippedLevelCount()), phone.deviceFile);
}

INSTANTIATE_TEST_SUITE_P(
    CampaignCommand, HardPhoneCampaign,
    testing::Combine(testing::Values(HardPhone{"Offline", "reachability: none\n"},
                                     HardPhone{"NoAdLoads", "adUnits:\n  default: {fill: false}\n"},
                                     HardPhone{"NoAdShows", "adUnits:\n  default: {displayFails: true}\n"}),
                     testing::Range(0, kLevelShards)),
    [](const auto& info) { return Format("{0}_{1}", std::get<0>(info.param).name, std::get<1>(info.param)); });

}  // namespace
}  // namespace quorbit
