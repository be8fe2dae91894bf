/*
 * Tests the analytics module and its vendor services through what reaches each vendor's journal.
 * The usual path is a relaunch with a device file, a settled consent, and then the start of the
 * module; sends made earlier are held until their service is ready. Several tests leave this path
 * on purpose, to look at the queue, at a slow vendor or at a consent that is still unknown. The
 * log is read as well, since some refusals show up there.
 */
#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/admost_analytics_service.h"
#include "sdk/analytics/engine_analytics_service.h"
#include "sdk/analytics/facebook_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/framework/telemetry/sentrel.h"
#include "sdk/services/privacy/privacy_policy.h"
#include "tests/support/sdk_test.h"

namespace quorbit::OrteliaGames::KestruneModule {
namespace {

using namespace DataUsageConsent;

class AnalyticsTest : public SdkTest {
 protected:
  void StartAnalytics(std::string_view device = {}, Area area = Area::Safe) {
    Relaunch(device);
    SettleConsent(area);
    // A failed ASSERT leaves just this helper, and the test that called it runs on.
    ASSERT_TRUE(Start(Kestrune::Instance()));
  }

  static IFirebaseAnalyticsService& Firebase() { return *Kestrune::Service<IFirebaseAnalyticsService>(); }
  static IAdjustAnalyticsService& Adjust() { return *Kestrune::Service<IAdjustAnalyticsService>(); }
};

TEST_F(AnalyticsTest, AStalledBridgeHoldsTheModuleOnlyUntilTheTimeOutAndItsSendsUntilItSucceeds) {
  Relaunch("services: {facebook: 20}");
  SettleConsent();
  // Created before the start so that the module waits 7 seconds and not the 20 that the Facebook
  // service needs.
  TimeoutManager::Instance()->CreateContext(TimeoutManager::InitializationContext, 7);
  // Sent before anything has started. It must stay queued past the module's timeout and go out
  // when the service succeeds at last.
  Kestrune::Service<IFacebookAnalyticsService>()->SendAdImpression(0.0123f, "USD");
  Start(Kestrune::Instance());
  EXPECT_TRUE(Kestrune::Instance().Ready());
  EXPECT_NEAR(Kestrune::Instance().InitializationDuration(), 7, 0.02);
  EXPECT_THAT(Sent("facebook", "AdImpression"), IsEmpty());
  // Runs well past the 20 seconds, so the late success arrives and releases the queue.
  RunFor(30);
  EXPECT_THAT(Sent("facebook", "AdImpression"), ElementsAre(R"({"fb_currency":"USD","valueToSum":0.0123})"));
}

TEST_F(AnalyticsTest, FirebaseSendsTheKindsItKnowsAndLogsTheRest) {
  StartAnalytics();
  // The bool and the empty value are left out, each with a log line. Unsigned values are cast to a
  // signed type, so the greatest ones, 4294967295 and UINT64_MAX, both arrive as -1.
  Firebase().SendCustom(
      "kinds", {{"a", 1}, {"b", 2.5f}, {"c", true}, {"d", {}}, {"e", 4294967295u}, {"f", UINT64_MAX}, {"g", "x"}});
  EXPECT_THAT(Sent("firebase", "kinds"), ElementsAre(R"({"a":1,"b":2.5,"e":-1,"f":-1,"g":"x"})"));
  for (const std::string key : {"c", "d"}) {
    EXPECT_THAT(log, Contains(HasSubstr("Parameter " + key +
                                        " isn't int, float, long, double or string. Thus it won't be sent")));
  }
  EXPECT_THAT(log, Contains(HasSubstr("Parameter e is uint. Casted to int")));
}

TEST_F(AnalyticsTest, QueuedSendsKeepTheirOwnParametersAndTelemetryArrives) {
  Relaunch();
  SentrelModule::Sentrel::Instance().Initialize();
  EventParameters shared{{"level", 5}};
  for (IAnalyticsService* service : Kestrune::Services()) service->SendCustom("new_user", shared);
  // A send without parameters and one with an empty set are different things and must arrive as
  // "null" and "{}".
  Kestrune::Service<IEngineAnalyticsService>()->SendCustom("bare");
  Kestrune::Service<IEngineAnalyticsService>()->SendCustom("bare", EventParameters::Empty());
  // Changed while the sends are still waiting. They must hold a copy of their own, so the vendors
  // receive 5 and not 6.
  shared["level"] = 6;
  SettleConsent();
  Start(Kestrune::Instance());

  for (const char* vendor : {"firebase", "facebook", "engine"})
    EXPECT_THAT(Sent(vendor, "new_user"), ElementsAre(R"({"level":5})")) << vendor;
  // Adjust knows events by token, not by name, and takes its values as text, hence "5" in quotes
  // below.
  const std::string token = KestruneUtility::GetToken<IAdjustAnalyticsService>("new_user");
  EXPECT_NE(token, "new_user");
  EXPECT_THAT(Sent("adjust", token), ElementsAre(R"({"level":"5"})"));
  EXPECT_THAT(Sent("engine", "bare"), ElementsAre("null", "{}"));
  EXPECT_THAT(Sent("firebase", "OGSDK_PackageInitialization"), Contains(HasSubstr(R"("PackageName":"Kestrune")")));
  // An ordinary start: the sends wait without an error.
  EXPECT_THAT(log, Contains(HasSubstr("SendCustom will be invoked after successful initialization")));
  EXPECT_THAT(log, Not(Contains(HasSubstr("has not started"))));
}

TEST_F(AnalyticsTest, AdjustSharesEverythingOutsideRegulatedAreas) {
  StartAnalytics();
  EXPECT_THAT(Sent("adjust", "measurementConsent"), ElementsAre(R"({"consent":true})"));
  const auto sharing = Sent("adjust", "thirdPartySharing");
  EXPECT_EQ(sharing.at(0), R"({"partner":"google_dma","eea":"0","ad_personalization":"1","ad_user_data":"1"})");
  // One full grant for each of ten partners, apart from the record for google_dma that comes
  // first.
  EXPECT_THAT(sharing, Contains(HasSubstr(R"("install":true,"events":true,"sessions":true)")).Times(10));
}

TEST_F(AnalyticsTest, AdjustSharesOnlyTheAreaWhileEveryAnswerIsUnknown) {
  // The user's yes is set before the managers start. The region is regulated, and the consent for
  // Adjust still reads as unknown at the time of the check below.
  Relaunch("device: {region: DE}", [] { DataUsageConsentManager::SetUserConsent(UserResponse::Yes); });
  PrivacyPolicyPopup::PrivacyPolicy::Instance().Initialize();
  DataUsageConsentManager::Instance().Initialize();
  ASSERT_TRUE(RunUntil([] { return DataUsageConsentManager::GetConsent("adjust") == UserResponse::Unknown; }));
  // Started directly, without the module, while the answer is unknown. It may then report the area
  // and nothing that implies a grant or a refusal.
  Adjust().Initialize();
  EXPECT_THAT(Sent("adjust", "measurementConsent"), IsEmpty());
  EXPECT_THAT(Sent("adjust", "thirdPartySharing"), ElementsAre(R"({"partner":"google_dma","eea":"1"})"));
}

TEST_F(AnalyticsTest, AChangeOfConsentReachesEveryServiceThatFollowsIt) {
  StartAnalytics({}, Area::EuropeEconomicArea);
  ChangeConsent(UserResponse::No);
  Firebase().SendCustom("unwanted");
  EXPECT_THAT(Sent("firebase", "unwanted"), IsEmpty());
  // The first record holds no refusal and the second no grant, so all flags have to turn together.
  EXPECT_THAT(Sent("firebaseSettings", "consent"), ElementsAre(Not(HasSubstr("false")), Not(HasSubstr("true"))));
  EXPECT_THAT(Sent("adjust", "measurementConsent"), ElementsAre(HasSubstr("true"), HasSubstr("false")));
  EXPECT_THAT(Sent("adjust", "thirdPartySharing").back(), HasSubstr(R"("install":false)"));
}

TEST_F(AnalyticsTest, RevenueNeedsAKnownSourceOrFormatAndAnAmount) {
  StartAnalytics();
  // The first two sources are recognised, the second by the Admost in its name. The third is
  // unknown and the last has no amount, so two of the four are sent.
  for (const auto& [source, revenue] :
       {std::pair{"AppLovin", 0.5}, {"AdMob via Admost", 1.0}, {"other", 1.0}, {"AppLovin", 0.0}}) {
    Adjust().SendAdRevenue(revenue, "House", "unit", "map", source, "USD");
  }
  EXPECT_THAT(Sent("adjust", "adRevenue"),
              ElementsAre(HasSubstr(R"("applovin_max_sdk","revenue":0.5)"), HasSubstr("admost_sdk")));
  // "MREC" is recorded as a banner, while the lower-case spelling is not recognised and sends
  // nothing.
  for (const char* format : {"MREC", "mrec"})
    Kestrune::Service<IAdmostAnalyticsService>()->TrackAdmobRevenue(format, 1, "p", "u");
  EXPECT_THAT(Sent("admost", "admobRevenue"), ElementsAre(HasSubstr("BANNER")));
}

TEST_F(AnalyticsTest, AttributionReachesFirebaseNowAndAtLaterLaunchesAndThePushTokenIsNeverShown) {
  StartAnalytics("remote: {adjust: {trackerName: Spring, deferredDeeplink: 'quorbit://gift'}}");
  // Asked for before the answer exists; it is read after a second has passed.
  const auto attribution = Adjust().GetAttribution();
  AdjustAnalyticsService::Instance().SendTokenForUninstallTrack("s3cret");
  RunFor(1);
  EXPECT_EQ(attribution.Get()->trackerName, "Spring");
  EXPECT_THAT(Sent("adjust", KestruneUtility::GetToken<IAdjustAnalyticsService>("onDeeplink")),
              ElementsAre(HasSubstr("quorbit://gift")));
  // The entry shows that the token was sent but leaves its value out, and the log must not hold it
  // either.
  EXPECT_THAT(Sent("adjust", "pushToken"), ElementsAre("{}"));
  EXPECT_THAT(log, Not(Contains(HasSubstr("s3cret"))));

  // Adjust stays silent in this launch, so the tracker name must come from what the first launch
  // stored. The journal spans both launches, which makes two entries.
  StartAnalytics("services: {adjust: silent}");
  RunFor(1);
  EXPECT_THAT(Sent("firebaseSettings", "userProperty"), Contains(R"({"trackerName":"Spring"})").Times(2));
}

TEST_F(AnalyticsTest, TheBuildRefusesAnUnsoundEventTable) {
  // The quotes keep the leading space in the key, which YAML would otherwise strip.
  SetContent("config/KestruneConfig", "events: {' a': {token: a, adjustToken: b}, b: {token: b}}");
  // The table is checked when it is loaded, so the load has to happen inside ErrorFrom. Both
  // findings must be in one message, the error before the warning.
  EXPECT_THAT(ErrorFrom([] { Kestrune::Config(); }),
              testing::EndsWith("\n[ERROR] The item \" a\" ends or starts with a space.\n[WARNING] The adjust token of "
                                "item \"b\" is empty."));
}

}  // namespace
}  // namespace quorbit::OrteliaGames::KestruneModule
