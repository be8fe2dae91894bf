/*
 * Checks what belongs to one runtime and what outlives it, along with JSON records, data folder
 * paths and the bounds of random draws. The runtime tests reach their parts through The<...>(),
 * change them, let frames pass, and call Restart to get fresh parts over the same dataFolder.
 * Changed options, or a file put in the folder, are therefore what the next runtime starts from.
 */
#include "tests/support/runtime_test.h"

#include <thread>

#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/application.h"

namespace quorbit {
namespace {

TEST_F(RuntimeTest, TwoRuntimesShareNothingButTheDataFolder) {
  const auto firstDraw = The<Random>().Bits();
  The<Resources>().LoadConfig<ApplicationConfig>()->productName = "Changed";
  The<World>().Create("Leftover").KeepAcrossScenes();
  bool called = false;
  // Time stands still from the next line on, so the call is still pending at the restart. Had it
  // survived, the two seconds run afterwards would set called.
  The<Scheduler>().Start(CallAfter(Seconds(1), [&] { called = true; }));
  The<Clock>().SetTimeScale(0);
  The<Preferences>().SetInt("level", 7);
  The<Preferences>().SetFloat("volume", 0.1f);
  The<Preferences>().SetString("name", "Zoë \"Z\"\n");
  Step();

  Restart();
  EXPECT_EQ(The<Random>().Bits(), firstDraw);
  EXPECT_EQ(The<Application>().Config().productName, "Quorbit");
  EXPECT_THAT(The<World>().Roots(), IsEmpty());
  RunFor(2);
  EXPECT_FALSE(called);
  EXPECT_NEAR(The<Clock>().Time(), 2, 1e-9);
  EXPECT_EQ(The<Preferences>().GetInt("level"), 7);
  EXPECT_EQ(The<Preferences>().GetFloat("volume"), 0.1f);
  EXPECT_EQ(The<Preferences>().GetString("name"), "Zoë \"Z\"\n");
  EXPECT_EQ(The<Preferences>().GetInt("name", -1), -1);
}

TEST_F(RuntimeTest, APartIsMadeOnceWhicheverThreadsAsk) {
  struct Part {};
  std::array<Part*, 8> seen{};
  std::vector<std::jthread> threads;
  for (Part*& part : seen) {
    threads.emplace_back([&] {
      runtime->AdoptThread();
      part = &The<Part>();
    });
  }
  // Destroying a jthread joins it, so all eight pointers are written before they are read.
  threads.clear();
  EXPECT_THAT(seen, testing::Each(&The<Part>()));
}

TEST_F(RuntimeTest, TheVirtualWallClockFollowsFramesAndZoneAndCanBeMoved) {
  options.virtualTime = VirtualTime{DateTime::From(2026, 12, 31, 22), TimeSpan::FromHours(1)};
  Restart();
  RunFor(60);
  The<Clock>().ShiftWallClock(TimeSpan::FromHours(1));
  // 22:00 with a zone of +1 hour reads 23:00; 60 seconds and the one-hour shift make it 00:01:00
  // in the new year. The extra millisecond keeps a rounding error in the summed frames from
  // showing 00:00:59.
  EXPECT_EQ(The<Clock>().Now().AddSeconds(0.001).ToText(), "01/01/2027 00:01:00");
  EXPECT_NEAR(The<Clock>().Uptime().TotalSeconds(), 60, 1e-6);
}

TEST_F(RuntimeTest, DamagedPreferencesAreSetAsideEachTime) {
  // The first text breaks off in the middle, the second is valid JSON of the wrong shape. The
  // second copy needs another name because the first is still there.
  for (const auto& [damage, keptAs] : {std::pair{R"({"ints": {"a")", ".damaged"}, {R"({"ints": 3})", ".damaged2"}}) {
    WriteFileAtomically(dataFolder / "preferences.json", damage);
    Restart();
    EXPECT_FALSE(The<Preferences>().HasKey("a"));
    The<Preferences>().SetInt("a", 1);
    Step();
    EXPECT_EQ(ReadFile(dataFolder / (std::string("preferences.json") + keptAs)), damage);
  }
}

TEST_F(RuntimeTest, AFailedSaveIsReportedAndKeptForTheNext) {
  The<Preferences>().SetInt("a", 1);
  std::filesystem::create_directories(dataFolder / "preferences.json/in-the-way");
  EXPECT_FALSE(The<Preferences>().Save());
  std::filesystem::remove_all(dataFolder / "preferences.json");
  // No value is set again, so the 1 can only be written if the failed save left it pending.
  EXPECT_TRUE(The<Preferences>().Save());
  Restart();
  EXPECT_EQ(The<Preferences>().GetInt("a"), 1);
}

TEST_F(RuntimeTest, PathsCannotLeaveTheDataFolder) {
  EXPECT_EQ(The<DataFolder>().Path("a/../b"), dataFolder / "b");
  for (const char* name : {"", "/etc/passwd", "../x", "a/../../x"})
    EXPECT_THROW(The<DataFolder>().Path(name), Error) << name;
}

struct Prize {
  static void Describe(Type<Prize>& type) {
    type.Field("id", &Prize::id).Field("odds", &Prize::odds).Field("until", &Prize::until);
    type.Field("extras", &Prize::extras).Field("byLevel", &Prize::byLevel).Field("limit", &Prize::limit);
  }

  std::string id = "none";
  float odds = 0;
  DateTime until;
  std::vector<Prize> extras;
  OrderedMap<int, std::string> byLevel;
  std::optional<std::int64_t> limit;
};

TEST_F(RuntimeTest, JsonRoundTripsRecordsAndRefusesWhatDoesNotFit) {
  const std::string json = R"({"id":"12","odds":0.1,"until":"2026-01-02T03:04:05.0000006","extras":[{"id":"","odds":0,)"
                           R"("until":"0001-01-01T00:00:00.0000000","extras":[],"byLevel":{},"limit":null}],)"
                           R"("byLevel":{"9":"b","1":"a"},"limit":9007199254740993})";
  // 9007199254740993 is 2^53 + 1, which a double would round, and the key 9 stands before 1 to
  // show that the map keeps its order.
  EXPECT_EQ(ToJson(FromJson<Prize>(json)), json);
  EXPECT_EQ(FromJson<Prize>(R"({"id": null, "LIMIT": 3.0, "other": [1]})").id, "none");
  for (const std::string& bad : {std::string(R"({"odds": "high"})"), std::string(R"({"extras": {}})"),
                                 std::string("[]"), std::string("{"), std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson<Prize>(bad), Error);
  }
}

TEST(Random, StaysWithinItsBoundsAndReachesThem) {
  Random random(1);
  std::set<int> seen;
  // The upper bound is left out: Range(-1, 2) gives -1, 0 or 1. The fixed seed makes the 200 draws
  // the same in each run.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(3, 3), 3);
  std::vector<int> none;
  EXPECT_THROW(random.Pick(none), std::out_of_range);
}

}  // namespace
}  // namespace quorbit
