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
    DateTimeUtility::SyncCompleted().Subscribe([this](bool synced) { results.push_back(synced); });
  }

  void ExpectDeviceTime() {
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(DateTimeUtility::UtcNow(), The<Clock>().UtcNow());
  }

  std::vector<bool> results;
};

TEST_F(NetworkTimeTest, RunsFromTheServersTimeWhateverTheDeviceSays) {
  const LoopbackTimeServer server(LoopbackTimeServer::Packet(0xE0000000, 0x80000000));
  options.virtualTime->zoneOffset = TimeSpan::FromHours(3);
  Start(ReplaceAll(server.Address(), "127.0.0.1", "localhost"));
  EXPECT_EQ(DateTimeUtility::UtcNow(), The<Clock>().UtcNow());

  Step(2);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(server.Requests(), ElementsAre("\x1B" + std::string(47, '\0')));
  The<Clock>().ShiftWallClock(TimeSpan::FromDays(1));
  RunFor(1);
  EXPECT_EQ(DateTimeUtility::UtcNow() - The<Clock>().Uptime(), DateTime::Parse("2019-02-02T11:39:44.5Z"));
  EXPECT_EQ(DateTimeUtility::Now() - DateTimeUtility::UtcNow(), TimeSpan::FromHours(3));
}

TEST_F(NetworkTimeTest, SurvivesTheRollOverOf2036) {
  const LoopbackTimeServer server(LoopbackTimeServer::Packet(DateTime::From(2040, 5, 6)));
  Start(server.Address());
  Step(2);
  EXPECT_EQ(DateTimeUtility::UtcNow() - The<Clock>().Uptime(), DateTime::From(2040, 5, 6));
}

TEST_F(NetworkTimeTest, RefusesUnsoundReplies) {
  const std::string sound = LoopbackTimeServer::Packet(0xE0000000);
  for (const std::string& reply : {sound.substr(0, 47), "\x1B" + sound.substr(1),
                                   std::string(sound).replace(1, 1, 1, '\0'), LoopbackTimeServer::Packet(0)}) {
    const LoopbackTimeServer server(reply);
    Start(server.Address());
    Step(3);
    ExpectDeviceTime();
    EXPECT_THAT(log, Contains(HasSubstr("Failed to get NTP time.")));
  }
}

TEST_F(NetworkTimeTest, TimesOutWhenOnlyAnotherPeerAnswers) {
  const LoopbackTimeServer server(LoopbackTimeServer::Packet(0xE0000000), true);
  Start(server.Address());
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
  fetch();
  EXPECT_THAT(ids, ElementsAre("", "abc", "abc"));
}

}  // namespace
}  // namespace quorbit::OrteliaGames
