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
    EXPECT_EQ(lookup.GetResultAsync().Get(), area.Get());
    return area.Get();
  }

  LoopbackHttpServer server;
};

TEST_F(RegulationLookupTest, ReducesTheAnswerToAnAreaWithOneRequest) {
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
      {{"<html>\xff"}, Area::Safe, 1},
      {{R"({"identifier": "gdpr"})", 500}, Area::Safe, 1},
  };
  for (const auto& [reply, area, errors] : cases) {
    log.clear();
    Deployment::Current().engineRegulationLookupUrl = server.Serve("/lookup", reply);
    EXPECT_EQ(Ask(EngineRegulationLookupService()), area) << reply.body;
    EXPECT_THAT(log, Contains(HasSubstr("Error while fetching data regulation")).Times(errors)) << reply.body;
  }
  EXPECT_EQ(server.Requests().size(), std::size(cases));
}

TEST_F(RegulationLookupTest, GoogleKnowsOnlyTheEea) {
  Deployment::Current().googleRegulationLookupUrl = server.Serve("/", {R"({"is_request_in_eea_or_unknown": true})"});
  EXPECT_EQ(Ask(GoogleRegulationLookupService()), Area::EuropeEconomicArea);
  server.Serve("/", {R"({"identifier": "ccpa"})"});
  EXPECT_EQ(Ask(GoogleRegulationLookupService()), Area::Safe);
}

TEST_F(RegulationLookupTest, WithoutAnAddressTheDeviceDecides) {
  const std::pair<std::string, Area> cases[] = {
      {"", Area::Safe},
      {"device: {region: NO}", Area::EuropeEconomicArea},
      {"subdivision: CA", Area::California},
      {"{device: {region: DE}, services: {regulationLookup: fail}}", Area::Safe},
  };
  for (const auto& [device, area] : cases) {
    Restart(device);
    EXPECT_EQ(Ask(EngineRegulationLookupService()), area) << device;
  }
}

}  // namespace
}  // namespace quorbit::OrteliaGames::DataUsageConsent::RegulationLookupService
