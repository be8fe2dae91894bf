/*
 * Tests a clock that takes its time from a network time server, and the fetching of an advertising
 * id. Start restarts the runtime, points the deployment at the given server and collects each sync
 * outcome with the uptime at which it came. A good reply sets the clock, which then runs on with
 * uptime; a refused, missing or impossible one must end in a single false and the device's own
 * time.
 */
#include <chrono>
#include <thread>

#include "engine/net/network.h"
#include "platform/deployment.h"
#include "sdk/framework/utilities/ad_id_utility.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "tests/support/loopback.h"
#include "tests/support/runtime_test.h"

namespace quorbit::OrteliaGames {
namespace {

class NetworkTimeTest : public RuntimeTest {
 protected:
  void Start(const std::string& server, std::string_view deviceFile = {}) {
    Restart(deviceFile);
    log.clear();
    results.clear();
    Deployment::Current().timeServer = server;
    DateTimeUtility::Start();
    DateTimeUtility::SyncCompleted().Subscribe([this](bool synced) {
      results.push_back(synced);
      syncedAt = The<Clock>().Uptime();
    });
  }

  // The exact comparison works because virtual time stands still between steps.
  void ExpectDeviceTime() {
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(DateTimeUtility::UtcNow(), The<Clock>().UtcNow());
  }

  // How far the clock is from the server's time `sent`, moved on by the real time since the sync, in milliseconds.
  double Off(DateTime sent) const {
    return (DateTimeUtility::UtcNow() - (sent + (The<Clock>().Uptime() - syncedAt))).TotalMilliseconds();
  }

  std::vector<bool> results;
  TimeSpan syncedAt;
};

TEST_F(NetworkTimeTest, RunsFromTheServersTimeWhateverTheDeviceSays) {
  // The stamp counts seconds from 1900 in its upper half and fractions in its lower, so 0x80000000
  // out of 2^32 gives the half second in 11:39:44.5.
  const LoopbackTimeServer server(LoopbackTimeServer::Packet(0xE0000000, 0x80000000));
  options.virtualTime->zoneOffset = TimeSpan::FromHours(3);
  Start(ReplaceAll(server.Address(), "127.0.0.1", "localhost"));
  EXPECT_EQ(DateTimeUtility::UtcNow(), The<Clock>().UtcNow());

  Step(2);
  EXPECT_THAT(results, ElementsAre(true));
  // The request carries the device's time, for the server to echo.
  const std::string request = server.Requests().at(0);
  // 0x1B packs version 3 and client mode 3 into the first byte. Of the time in bytes 40 to 47,
  // only the whole seconds are compared.
  EXPECT_EQ(request.substr(0, 40), "\x1B" + std::string(39, '\0'));
  EXPECT_EQ(request.substr(40, 4), LoopbackTimeServer::Packet(The<Clock>().UtcNow()).substr(40, 4));
  // Moving the device's clock by a day after the sync must leave the synced time alone.
  The<Clock>().ShiftWallClock(TimeSpan::FromDays(1));
  RunFor(1);
  // Half of the one frame on the way.
  EXPECT_NEAR(Off(DateTime::Parse("2019-02-02T11:39:44.5Z").value()), 1000 * kFrameTime / 2, 1);
  EXPECT_EQ(DateTimeUtility::Now() - DateTimeUtility::UtcNow(), TimeSpan::FromHours(3));
}

TEST_F(NetworkTimeTest, OnTheRealClockALateReplyStillGivesTheServersTime) {
  options.virtualTime.reset();
  const LoopbackTimeServer server(LoopbackTimeServer::Packet(0), {.lateSeconds = 2});
  Start(server.Address());
  // Feeds the runtime the real time that has passed, and gives up at 8 seconds so that a lost
  // reply fails the test instead of hanging it.
  for (auto last = std::chrono::steady_clock::now(); results.empty() && The<Clock>().Uptime().TotalSeconds() < 8;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto now = std::chrono::steady_clock::now();
    runtime->Step(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  ASSERT_THAT(results, ElementsAre(true));
  EXPECT_GT(The<Clock>().Uptime().TotalSeconds(), 2);
  EXPECT_NEAR((DateTimeUtility::UtcNow() - The<Clock>().UtcNow()).TotalMilliseconds(), 0, 100);
}

TEST_F(NetworkTimeTest, SurvivesTheRollOverOf2036) {
  // The 32-bit count of seconds wraps in February 2036, so this date arrives as about 134 million
  // and must be taken for the later era, while a large count such as 0xE0000000 still means 2019.
  const LoopbackTimeServer server(LoopbackTimeServer::Packet(DateTime::From(2040, 5, 6)));
  Start(server.Address());
  Step(2);
  EXPECT_NEAR(Off(DateTime::From(2040, 5, 6)), 1000 * kFrameTime / 2, 1);
}

TEST_F(NetworkTimeTest, RefusesUnsoundRepliesAndSaysWhy) {
  const std::string sound = LoopbackTimeServer::Packet(0xE0000000);
  const auto with = [&](std::size_t at, char byte) { return std::string(sound).replace(at, 1, 1, byte); };
  // The first byte packs two leap bits, three of version and three of mode: 0x1B has a client's
  // mode, 0x04 has version 0, and 0xDC sets both leap bits. Strata 0 and 16 lie just outside the
  // valid 1 to 15. The last case is a sound packet that does not echo the request.
  const struct {
    std::string reply;
    std::string why;
    bool echoes = true;
  } cases[] = {
      {sound.substr(0, 47), "only 47 bytes"},
      {with(0, '\x1B'), "not a time server's"},
      {with(0, '\x04'), "no version"},
      {with(0, '\xDC'), "clock is not set"},
      {with(1, '\0'), "stratum 0"},
      {with(1, '\x10'), "stratum 16"},
      {LoopbackTimeServer::Packet(0), "gave no time"},
      {sound, "does not answer our request", false},
  };
  for (const auto& [reply, why, echoes] : cases) {
    const LoopbackTimeServer server(reply, {.echoes = echoes});
    Start(server.Address());
    Step(3);
    ExpectDeviceTime();
    EXPECT_THAT(log, ElementsAre(HasSubstr("Failed to get NTP time."), HasSubstr(why))) << why;
  }
}

TEST_F(NetworkTimeTest, TimesOutWhenOnlyAnotherPeerAnswers) {
  const LoopbackTimeServer server(LoopbackTimeServer::Packet(0xE0000000), {.impostor = true});
  Start(server.Address());
  // A reply from the wrong peer must not end the wait, so no outcome may come before the time
  // limit.
  RunFor(DateTimeUtility::kTimeoutSeconds - 0.1);
  EXPECT_THAT(results, IsEmpty());
  RunFor(0.2);
  ExpectDeviceTime();
}

TEST_F(NetworkTimeTest, AsksNobodyOfflineOrWithoutAServer) {
  const LoopbackTimeServer server(LoopbackTimeServer::Packet(0xE0000000));
  Start(server.Address(), "reachability: none");
  Step();
  ExpectDeviceTime();

  Start("");
  Step();
  ExpectDeviceTime();
  // Having no network or no server is not logged as an error, though the outcome is still false.
  EXPECT_THAT(log, IsEmpty());
}

using AdIdTest = RuntimeTest;

TEST_F(AdIdTest, FetchesUntilItHasAnIdAndThenAnswersAtOnce) {
  Restart("{advertisingId: abc, services: {advertisingId: fail}}");
  std::vector<std::string> ids;
  const auto fetch = [&] { AdIdUtility::FetchAndDo([&](const std::string& id) { ids.push_back(id); }); };
  fetch();
  EXPECT_THAT(ids, IsEmpty());
  Step();
  EXPECT_THAT(log, Contains(HasSubstr("Error while fetching Ad ID")));

  The<DeviceFile>().services.clear();
  fetch();
  Step();
  // No step follows this call, so its abc must come straight from the id already fetched. The
  // empty id from the failure was not kept that way.
  fetch();
  EXPECT_THAT(ids, ElementsAre("", "abc", "abc"));
}

}  // namespace
}  // namespace quorbit::OrteliaGames
