/*
 * Checks how the engine's and Google's lookup services reduce a web answer to one consent area,
 * and what they fall back on without one. Ask runs frames until a lookup is done, records whether
 * it failed and returns the area. Replies come from loopback servers, while the device's region,
 * subdivision and service failures are set by restarting with a short YAML text.
 */
#include "sdk/services/consent/regulation_lookup.h"

#include "platform/deployment.h"
#include "tests/support/loopback.h"
#include "tests/support/runtime_test.h"

namespace quorbit::OrteliaGames::DataUsageConsent::RegulationLookupService {
namespace {

class RegulationLookupTest : public RuntimeTest {
 protected:
  Area Ask(IGetAreaResultAsyncHandler&& lookup) {
    const Future<Area> area = lookup.GetResultAsync();
    RunUntil([&] { return area.IsDone(); });
    // A second call on the same lookup must give the stored result. The request count in the first
    // test relies on this: five lookups asked twice make five requests.
    EXPECT_EQ(lookup.GetResultAsync().Get(), area.Get());
    failed = lookup.Failed();
    return area.Get();
  }

  bool failed = false;

  LoopbackHttpServer server;
};

TEST_F(RegulationLookupTest, ReducesTheAnswerToAnAreaWithOneRequest) {
  // The identifier is matched with its case, so "GDPR" is not "gdpr". An unknown, missing or empty
  // identifier is still an answer: the area is Safe, nothing is logged and the lookup has not
  // failed.
  const struct {
    LoopbackHttpServer::Reply reply;
    Area area;
    int errors;
  } cases[] = {
      {{R"({"identifier": "gdpr", "ageGateLimit": 16, "more": []})"}, Area::EuropeEconomicArea, 0},
      {{R"({"identifier": "ccpa"})"}, Area::California, 0},
      {{R"({"identifier": "GDPR"})"}, Area::Safe, 0},
      {{"{}"}, Area::Safe, 0},
      {{""}, Area::Safe, 0},
  };
  for (const auto& [reply, area, errors] : cases) {
    log.clear();
    Deployment::Current().engineRegulationLookupUrl = server.Serve("/lookup", reply);
    EXPECT_EQ(Ask(EngineRegulationLookupService()), area) << reply.body;
    EXPECT_FALSE(failed);
    EXPECT_THAT(log, Contains(HasSubstr("Error while fetching data regulation")).Times(errors)) << reply.body;
  }
  EXPECT_EQ(server.Requests().size(), std::size(cases));
}

// Only a real answer can be Safe: a player in Germany is asked for consent however the lookup fails.
TEST_F(RegulationLookupTest, WhenTheEndpointGivesNoAnswerTheDeviceDecides) {
  const LoopbackHttpsServer untrusted(LoopbackHttpsServer::Certificate::SelfSigned);
  // The third reply has a readable body, but its status 500 must keep "ccpa" from being used.
  const struct {
    std::string url;
    std::string why;
  } cases[] = {
      {"http://127.0.0.1:1/", "Couldn't connect"},
      {untrusted.Url("/"), "self-signed"},
      {server.Serve("/500", {R"({"identifier": "ccpa"})", 500}), "status 500"},
      {server.Serve("/html", {"<html>\xff"}), "not JSON"},
  };
  for (const auto& [url, why] : cases) {
    // The device's region gives the area when the endpoint fails. If the device's own lookup is
    // set to fail as well, the result is Safe. Failed() is true in both cases.
    for (const auto& [device, area] : {std::pair{"device: {region: DE}", Area::EuropeEconomicArea},
                                       {"{device: {region: DE}, services: {regulationLookup: fail}}", Area::Safe}}) {
      SCOPED_TRACE(why + ", " + device);
      Restart(device);
      log.clear();
      Deployment::Current().engineRegulationLookupUrl = url;
      EXPECT_EQ(Ask(EngineRegulationLookupService()), area);
      EXPECT_TRUE(failed);
      EXPECT_THAT(log, Contains(HasSubstr(why)));
    }
  }
  Restart("device: {region: DE}");
  // Index 2 is the status 500 case, so reordering the table would change what is checked here.
  Deployment::Current().googleRegulationLookupUrl = cases[2].url;
  EXPECT_EQ(Ask(GoogleRegulationLookupService()), Area::EuropeEconomicArea);
}

TEST_F(RegulationLookupTest, GoogleKnowsOnlyTheEea) {
  Deployment::Current().googleRegulationLookupUrl = server.Serve("/", {R"({"is_request_in_eea_or_unknown": true})"});
  EXPECT_EQ(Ask(GoogleRegulationLookupService()), Area::EuropeEconomicArea);
  // Replaces the reply at the address already set. Without the EEA flag the area is Safe, even
  // though the body names "ccpa".
  server.Serve("/", {R"({"identifier": "ccpa"})"});
  EXPECT_EQ(Ask(GoogleRegulationLookupService()), Area::Safe);
}

TEST_F(RegulationLookupTest, WithoutAnAddressTheDeviceDecides) {
  // Using the device because no address is set is not a failure; only the entry with the failing
  // service sets the flag. Norway stands for a country that is in the EEA but not in the EU.
  const std::pair<std::string, Area> cases[] = {
      {"", Area::Safe},
      {"device: {region: NO}", Area::EuropeEconomicArea},
      {"subdivision: CA", Area::California},
      {"{device: {region: DE}, services: {regulationLookup: fail}}", Area::Safe},
  };
  for (const auto& [device, area] : cases) {
    Restart(device);
    EXPECT_EQ(Ask(EngineRegulationLookupService()), area) << device;
    EXPECT_EQ(failed, device.find("fail") != std::string::npos) << device;
  }
}

}  // namespace
}  // namespace quorbit::OrteliaGames::DataUsageConsent::RegulationLookupService
