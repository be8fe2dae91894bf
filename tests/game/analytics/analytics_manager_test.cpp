/*
 * Checks which analytics events the manager sends, how often, and with which fields. Most tests
 * call Boot, which settles consent and starts the analytics service, then call the manager and
 * compare the JSON that the "firebase" journal recorded. The journal and the preferences both
 * outlive a relaunch, so a second Boot tells what is sent once per installation from what is sent
 * once per run. The tests that need an unfinished start relaunch by hand or delay a service.
 */
#include "game/analytics/analytics_manager.h"

#include "game/flow/game_manager.h"
#include "game/startup/utilities/preferences_ext.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/kestrune.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DataUsageConsent::Area;
using OrteliaGames::DataUsageConsent::UserResponse;
using OrteliaGames::HalvaneModule::AdAction;
using OrteliaGames::HalvaneModule::AdDTO;
using OrteliaGames::HalvaneModule::AdRevenueDTO;
using OrteliaGames::HalvaneModule::Halvane;
using OrteliaGames::KestruneModule::Kestrune;

class AnalyticsManagerTest : public SdkTest {
 protected:
  // A launch as the boot leaves it: consent known and analytics started.
  void Boot(std::string_view deviceFileYaml = {}) {
    // Consent is settled before the service starts, so no test that uses Boot depends on how
    // events behave while consent is open.
    Relaunch(deviceFileYaml);
    SettleConsent();
    ASSERT_TRUE(Start(Kestrune::Instance()));
  }

  static AnalyticsManager& Manager() { return *AnalyticsManager::Instance(); }
};

// A preference for each feature and event remembers what was sent. The repeated display in the
// first launch is only logged, and the one after the second Boot adds nothing either, while a
// feature not seen before is still sent.
TEST_F(AnalyticsManagerTest, AFeatureEventIsSentOncePerInstallationWithTheProfile) {
  Boot();
  GameManager& game = *GameManager::Instance();
  game.ActiveLevel = {.LN = 12, .LQ = 40};
  game.Playtime = 8.5;
  Manager().OnFeatureDisplay("DailyQuest");
  Manager().OnFeatureDisplay("DailyQuest");
  Manager().OnFeatureClose("DailyQuest");
  EXPECT_THAT(log, Contains(HasSubstr("DailyQuest_shown event already sent.")));
  // The snapshot is returned by reference and the manager adds its own fields to it. If the next
  // request did not clear them, a feature_tag would leak into unrelated events.
  const EventParameters& next = game.GetProfileSnapShot();
  EXPECT_EQ(std::ranges::count_if(next, [](const auto& entry) { return entry.first == "feature_tag"; }), 0)
      << "the next request clears what a caller added";

  Boot();
  Manager().OnFeatureDisplay("DailyQuest");
  Manager().OnFeatureDisplay("GambleGacha_Wheel");
  // The first entry was sent before the relaunch, which is why it carries level 12, question 40
  // and playtime 8.5.
  EXPECT_THAT(Sent("firebase", "feature_shown"),
              ElementsAre(R"({"dim_level":"12","dim_question":"40","playtime":8.5,"dim_cosmetic":"0",)"
                          R"("dim_brainpoint_total":"0","dim_hint":"0","dim_skip":"0","dim_key":"0",)"
                          R"("dim_ad_status":"0","feature_tag":"DailyQuest"})",
                          HasSubstr(R"("feature_tag":"GambleGacha_Wheel")")));
  // The close has its own once-only record, so the display sent earlier did not hold it back.
  EXPECT_EQ(Sent("firebase", "feature_closed").size(), 1u);
  EXPECT_TRUE(PreferencesExt::GetBool("PlayerPref_DailyQuest_shown", false));
}

TEST_F(AnalyticsManagerTest, ABonusLevelStartIsSentOncePerInstallationAndEverySkipIsSent) {
  Boot();
  Manager().OnBonusLevelStart(FeatureType::SpecialLevel, 7);
  Manager().OnBonusLevelStart(FeatureType::SpecialLevel, 7);
  // The preference key pads the level to three digits, 7 to "007", while the event's level_name
  // keeps "7". A longer number such as 1234 is stored uncut. Changing the padding would make
  // installed games send their old starts again.
  EXPECT_TRUE(PreferencesExt::GetBool("BonusLevelShow_SpecialLevel_007", false));

  Boot();
  Manager().OnBonusLevelStart(FeatureType::SpecialLevel, 7);
  Manager().OnBonusLevelStart(FeatureType::SpecialLevel, 1234);
  Manager().OnBonusLevelSkip(FeatureType::SpecialLevel, 7);
  Manager().OnBonusLevelSkip(FeatureType::SpecialLevel, 7);
  EXPECT_THAT(Sent("firebase", "level_start"),
              ElementsAre(R"({"level_name":"SpecialLevel_7"})", R"({"level_name":"SpecialLevel_1234"})"));
  EXPECT_TRUE(PreferencesExt::GetBool("BonusLevelShow_SpecialLevel_1234", false));
  // No level was started in this test, so the profile fields are all at zero. Both skips must give
  // this same text.
  const std::string skip = R"({"level_name":"SpecialLevel_7","success":"False","dim_level":"0","dim_question":"0",)"
                           R"("playtime":0,"dim_cosmetic":"0","dim_brainpoint_total":"0","dim_hint":"0",)"
                           R"("dim_skip":"0","dim_key":"0","dim_ad_status":"0"})";
  EXPECT_THAT(Sent("firebase", "level_end"), ElementsAre(skip, skip));
}

// The limit is held for the run and not stored: each of the two launches sends one event. The
// second failure of a launch is dropped although its source, error and network all differ.
TEST_F(AnalyticsManagerTest, ARewardedVideoThatIsNotLoadedIsReportedOncePerRun) {
  for (int run = 0; run < 2; ++run) {
    Boot();
    GameManager::Instance()->ActiveLevel.LN = 9;
    Manager().OnRewardedFail("hint", "NoFill", "max");
    Manager().OnRewardedFail("skip", "Timeout", "other");
  }
  const std::vector<std::string> sent = Sent("firebase", "ev_rewarded_notloaded");
  ASSERT_EQ(sent.size(), 2u);
  for (const std::string& event : sent) {
    // The text is checked in two pieces around the playtime, whose value is left open.
    EXPECT_THAT(event, HasSubstr(R"({"dim_level":"9","dim_session":0,"playtime":)"));
    EXPECT_THAT(event, HasSubstr(R"(,"dim_from":"hint","dim_error":"NoFill","dim_network":"max"})"));
  }
}

TEST_F(AnalyticsManagerTest, AdEventsCarryTheAdsFieldsAndHeedTheRevenueSwitch) {
  Boot();
  AdDTO ad;
  ad.Id = "unit-1";
  ad.Format = "REWARDED";
  ad.MediationSource = "applovin";
  // Source and placement are not set yet, and the expected event has no fields for them rather
  // than empty ones.
  Manager().SendAdActionToFirebase(AdAction::Watched, ad);
  EXPECT_THAT(Sent("firebase", "ad_watched"),
              ElementsAre(R"({"ad_platform":"applovin","ad_unit_name":"unit-1","ad_format":"REWARDED"})"));

  ad.Source = "house";
  ad.NetworkPlacement = "slot-3";
  ad.Tag = "hint";
  AdRevenueDTO revenue;
  revenue.SetRevenue(0.25);
  Manager().SendRevenueDataToFirebase(ad, revenue);
  // The custom events carry the ad's tag, which the standard ad_impression leaves out. One call
  // sends the same fields under each name given; the second name is the one checked.
  Manager().SendCustomRevenueDataToFirebase({"rev_a", "rev_b"}, ad, revenue);
  // With the switch off, the next call only writes a log line, so ad_impression still has the
  // single entry from before.
  Halvane::Config()->SendAdRevenueEventsToFirebase = false;
  Manager().SendRevenueDataToFirebase(ad, revenue);
  EXPECT_THAT(Sent("firebase", "ad_impression"),
              ElementsAre(R"({"ad_platform":"applovin","ad_source":"house","ad_unit_name":"unit-1",)"
                          R"("ad_format":"REWARDED","value":0.25,"currency":"USD","ad_network_placement":"slot-3"})"));
  EXPECT_THAT(log, Contains(HasSubstr("Sending ad revenue events to Firebase is disabled.")));
  EXPECT_THAT(Sent("firebase", "rev_b"),
              ElementsAre(R"({"ad_platform":"applovin","ad_source":"house","ad_unit_name":"unit-1",)"
                          R"("ad_format":"REWARDED","value":0.25,"currency":"USD","ad_tag":"hint",)"
                          R"("ad_network_placement":"slot-3"})"));
}

TEST_F(AnalyticsManagerTest, AClickBeforeTheDeviceIdIsKnownIsSentWhenItComes) {
  // The device id is held back for 3 seconds. The click is kept meanwhile, and by 4 seconds it has
  // been sent with the id that arrived, which is also set as Firebase's user id.
  Boot("services: {adjust: 3}");
  Manager().SendPrivacyClickEvent("SettingsCanvasControls");
  Step();
  EXPECT_THAT(Sent("firebase", "ev_privacy_clicked"), IsEmpty());
  RunFor(4);
  const std::string id = Manager().adjustId;
  EXPECT_THAT(id, testing::StartsWith("adid-"));
  const std::string click = R"({"adjustId":")" + id + R"(","clickedFrom":"SettingsCanvasControls"})";
  EXPECT_THAT(Sent("firebase", "ev_privacy_clicked"), ElementsAre(click));
  EXPECT_THAT(Sent("firebaseSettings", "userId"), Contains(R"({"id":")" + id + R"("})"));

  // No step follows this call, so the event has to be sent within it and not from a queue.
  Manager().SendTermsClickEvent("SettingsCanvasControls");
  EXPECT_THAT(Sent("firebase", "ev_terms_clicked"), ElementsAre(click)) << "at once, with the known id";
}

TEST_F(AnalyticsManagerTest, TheDirectPathSendsAtOnceOrNever) {
  // Firebase comes up only after 5 seconds, which leaves time for both early calls below to run
  // before it.
  Relaunch("services: {firebase: 5}");
  SettleConsent();
  // Firebase has not started: the direct path loses its event, while the service keeps its own for later.
  Manager().SendCustom("ev_early", {{"n", 3}});
  Manager().SendFirebaseEvent("ev_kept");
  ASSERT_TRUE(Start(Kestrune::Instance()));
  // An empty name is refused with a log line, and nothing is recorded under it.
  Manager().SendCustom("", {{"n", 3}});
  // The bool is dropped and logged, but the event still goes out with its other three fields. 0.5
  // is exact in a float, so it prints the same after widening to double.
  Manager().SendCustom("ev_kinds", {{"big", std::uint64_t{5}}, {"flag", true}, {"ratio", 0.5f}, {"name", "x"}});
  EXPECT_THAT(Sent("firebase", "ev_early"), IsEmpty());
  EXPECT_THAT(Sent("firebase", "ev_kept"), ElementsAre("{}"));
  EXPECT_THAT(Sent("firebase", ""), IsEmpty());
  EXPECT_THAT(Sent("firebase", "ev_kinds"), ElementsAre(R"({"big":5,"ratio":0.5,"name":"x"})"));
  EXPECT_THAT(log, Contains(HasSubstr("EventName is invalid: Empty")));
  EXPECT_THAT(log, Contains(HasSubstr("Parameter flag isn't int, float, long, double or string.")));
}

// Boot is not used, since it would start the analytics service; here creating the manager is
// enough to apply the consent already given.
TEST_F(AnalyticsManagerTest, ActivationAppliesConsentAndFollowsItsChanges) {
  Relaunch();
  SettleConsent(Area::EuropeEconomicArea, UserResponse::No);
  AnalyticsManager::Instance();
  Step();
  ChangeConsent(UserResponse::Yes);
  // Exactly two entries, one for the refusal at activation and one for the change to yes, so a
  // setting sent twice would fail here.
  EXPECT_THAT(Sent("firebaseSettings", "collection"), ElementsAre(R"({"enabled":false})", R"({"enabled":true})"));
  EXPECT_THAT(Sent("firebaseSettings", "consent"),
              ElementsAre(HasSubstr(R"("analyticsStorage":false)"),
                          R"({"analyticsStorage":true,"adStorage":true,"adUserData":true,"adPersonalization":true})"));
}

}  // namespace
}  // namespace quorbit
