/*
 * Tests how Orbisk fills a config from remote settings and caches them, how Primora overrides
 * them, and how the vendor bridges pass on consent and failures. Sync plays one whole launch: it
 * relaunches, registers the Tuning type and its setting providers, settles consent, starts Orbisk
 * and returns the config as JSON. Successive calls share the stored cache, so their order within a
 * test matters.
 */
#include "engine/net/network.h"
#include "sdk/services/bridges/bridges.h"
#include "sdk/services/remote/primora.h"
#include "sdk/services/remote/remote_config_services.h"
#include "tests/support/sdk_test.h"

namespace quorbit::OrteliaGames::OrbiskModule {
namespace {

using namespace PrimoraModule;
using enum InitializationResult;

enum class Side { Top, Bottom };

// A config whose four fields are bound to remote keys. Its defaults are the values expected
// whenever nothing remote applies; names alone is parsed from JSON text.
struct Tuning : Asset {
  static void Describe(Type<Tuning>& type) {
    type.Field("lives", &Tuning::lives, RemoteSettingAttribute{"lives"})
        .Field("side", &Tuning::side, RemoteSettingAttribute{"side"})
        .Field("names", &Tuning::names, RemoteSettingAttribute{"names", false, Parser::JSON})
        .Field("speed", &Tuning::speed, RemoteSettingAttribute{"speed"});
  }

  int lives = 3;
  Side side = Side::Top;
  std::vector<std::string> names{"own"};
  float speed = 0.1f;
};

class RemoteTest : public SdkTest {
 protected:
  // Answers the settings as they stand once Orbisk has a result.
  std::string Sync(std::string_view device) {
    Relaunch(device);
    The<TypeRegistry>().Add<Tuning>();
    SetContent("config/Tuning", "{}");
    // Three keys come from Firebase and speed from Admost, so one launch covers two providers.
    for (const char* key : {"lives", "side", "names"})
      Orbisk::Config()->settingProviderMap[key] = "FirebaseRemoteConfigService";
    Orbisk::Config()->settingProviderMap["speed"] = "AdmostRemoteConfigService";
    Orbisk::RegisterConfig(OGUtility::LoadConfig<Tuning>());
    SettleConsent();
    EXPECT_TRUE(Start(Orbisk::Instance()));
    return Settings();
  }

  static std::string Settings() { return ToJson(*OGUtility::LoadConfig<Tuning>()); }

  static constexpr std::string_view kOwn = R"({"lives":3,"side":0,"names":["own"],"speed":0.1})";
  static constexpr std::string_view kRemote = R"({"lives":5,"side":1,"names":["a","b"],"speed":2.5})";
  const std::string remote = R"(remote: {firebase: {lives: 5, side: 1, names: '["a", "b"]'}, admost: {speed: 2.5}})";
};

TEST_F(RemoteTest, RemoteValuesReplaceFieldsAndAreCachedUntilANewVersion) {
  EXPECT_EQ(Sync(""), kOwn);
  EXPECT_EQ(Sync(remote), kRemote);
  // With both providers failing, the values can only come from the cache of the launch before. The
  // new version that follows makes that cache void, and the defaults return.
  EXPECT_EQ(Sync("services: {firebase: fail, admost: fail}"), kRemote);
  options.version = "9.0";
  EXPECT_EQ(Sync(""), kOwn);
}

TEST_F(RemoteTest, ALateStartChangesOnlyTheCacheWhichTheNextLaunchUses) {
  Sync(remote + "\nreachability: none");
  EXPECT_EQ(Orbisk::Instance().FailureReason(), FailureReason::NoInternet);
  The<Network>().SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(RunUntil([] { return Orbisk::Instance().Ready(); }));
  // Orbisk is ready by now, but the running game keeps its own values. The fetched ones went to
  // the cache, which the next launch shows although its providers fail.
  EXPECT_EQ(Settings(), kOwn);
  EXPECT_EQ(Sync("services: {firebase: fail, admost: fail}"), kRemote);
}

TEST_F(RemoteTest, ValuesOfTheWrongTypeLeaveTheirFieldsAlone) {
  // None of the four fits its field: a number beyond a 32-bit int, a word for an enum, a nested
  // array for a list of strings and a word for a float. Each field keeps its default.
  EXPECT_EQ(Sync("remote: {firebase: {lives: 4294967299, side: left, names: '[[1]]'}, admost: {speed: fast}}"), kOwn);
  EXPECT_THAT(log, Contains(HasSubstr("Couldn't parse names: [[1]]")));
}

TEST_F(RemoteTest, AFailedFetchIsNeverFollowedBySuccessButATimeOutMayBe) {
  const auto firebase = [] { return FirebaseRemoteConfigService::Instance().State().Value(); };
  for (const std::string behaviour : {"fail", "silent"}) {
    // Only lives is compared, because Admost still answers and may change speed.
    EXPECT_THAT(Sync(remote + "\nservices: {firebaseRemoteConfig: " + behaviour + "}"), HasSubstr(R"("lives":3)"));
    RunFor(10);
    EXPECT_EQ(firebase(), FailedToInitialize);
  }
  // Firebase answers too late for this launch: the service has failed when Sync returns, yet it
  // becomes Initialized within the next 3 seconds. After an outright failure, 10 more seconds
  // change nothing.
  Sync("services: {firebase: 12}");
  EXPECT_EQ(firebase(), FailedToInitialize);
  RunFor(3);
  EXPECT_EQ(firebase(), Initialized);
}

TEST_F(RemoteTest, OverridesAreKeptAndApplyToPlainSettingsOnly) {
  Sync("");
  Primora::Registry().OrbiskOverrides = {{"Tuning", "lives", 9}, {"Tuning", "speed", "fast"}, {"Tuning", "gone", true}};
  Primora::Save();
  Sync("");
  PrimoraUtility::OverrideConfigs(Primora::Registry().OrbiskOverrides);
  // The overrides survived the relaunch, but only lives fits: "fast" is no float, so speed keeps
  // 0.1, and the unknown field is merely logged.
  EXPECT_EQ(Settings(), R"({"lives":9,"side":0,"names":["own"],"speed":0.1})");
  EXPECT_THAT(log, Contains(HasSubstr("gone of Tuning does not exist.")));
  // Two of Tuning's four remote settings are listed; the enum and the JSON list are not plain
  // settings.
  EXPECT_EQ(std::ranges::count(PrimoraUtility::GetAllRemoteConfigs(), "Tuning", &RemoteAddress::ConfigName), 2);
}

using BridgeTest = SdkTest;

TEST_F(BridgeTest, ConsentReachesTheVendorsAndDecidesWhetherFaultsAreReported) {
  using namespace DataUsageConsent;
  Relaunch();
  SettleConsent(Area::EuropeEconomicArea, UserResponse::No);
  RunFor(1);
  EXPECT_THAT(Sent("admost", "start"),
              ElementsAre(HasSubstr(R"("userConsent":"0","subjectToGdpr":"1","subjectToCcpa":"0")")));
  Guard("a test", [] { throw Error("private"); });
  ChangeConsent(UserResponse::Yes);
  Guard("a test", [] { throw Error("shared"); });
  // The first error was raised while consent was No, so it is not reported, not even after the
  // change to Yes. Both errors still count as faults below.
  EXPECT_THAT(Sent("crashlytics", "exception"), ElementsAre(HasSubstr("shared")));
  EXPECT_THAT(Sent("facebook", "setAdvertiserTracking"), ElementsAre(HasSubstr("false"), HasSubstr("true")));
  EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(BridgeTest, EachBridgeReportsItsVendorsFailure) {
  Relaunch("services: {firebase: fail, admost: fail, facebook: fail, engine: fail}");
  SettleConsent();
  RunFor(1);
  const Package* bridges[] = {&OGFirebaseBridge::Instance(), &OGAdmostBridge::Instance(), &OGFacebookBridge::Instance(),
                              &OGEngineBridge::Instance()};
  for (const Package* bridge : bridges)
    EXPECT_EQ(bridge->FailureReason(), FailureReason::ThirdParty) << bridge->PackageName();
}

}  // namespace
}  // namespace quorbit::OrteliaGames::OrbiskModule
