/*
 * Follows the money of an impression from the ad's revenue event to the events that Firebase,
 * Adjust and Facebook receive. A test pays an amount through a scripted ad and compares the
 * journal entries it causes, in order. The running total spans impressions and launches, so each
 * expected list depends on what was paid before it in the same test.
 */
#include "tests/sdk/ads/halvane_fixture.h"

namespace quorbit::OrteliaGames::HalvaneModule {
namespace {

class AdRevenueTest : public HalvaneFixture {
 protected:
  // The names of the events that a vendor gets for one impression, with Adjust's tokens translated back.
  static std::vector<std::string> EventsOf(std::string_view vendor, auto& ad, double dollars) {
    // The journal also holds earlier impressions, so only the entries after this count are listed.
    const std::size_t before = The<Journal>().Read(vendor).size();
    ad.Pay(dollars);
    const std::vector<JournalEntry> entries = The<Journal>().Read(vendor);
    std::vector<std::string> names;
    for (const JournalEntry& entry : std::span(entries).subspan(before)) {
      names.push_back(entry.name);
      for (const auto& [name, row] : KestruneModule::Kestrune::Config()->events) {
        // Adjust entries carry the token as their name. For another vendor no token matches and
        // the name stays as it is.
        if (row->adjustToken == entry.name) names.back() = name;
      }
    }
    return names;
  }
};

TEST_F(AdRevenueTest, AnImpressionSendsTheThresholdsItPassesAndTheTotalSurvivesARestart) {
  StartAds();
  // Brings the total to 45 cents. The next 0.6 dollars raise it to 105, passing 50 and 100, and
  // make an eCPM of 600, which passes 100 and 500 but not 1000.
  Ads().rewarded.Pay(0.45);
  EXPECT_THAT(EventsOf("firebase", Ads().interstitial, 0.6),
              ElementsAre("ecpmGreaterThan500", "ecpmGreaterThan100", "cumulativeRevenueGreaterThan50",
                          "cumulativeRevenueGreaterThan100"));
  EXPECT_THAT(Sent("firebase", "ecpmGreaterThan500"),
              ElementsAre(R"({"currency":"USD","value":0.6,"ecpm":"60000","ecpm_cumulative":0.6})"));

  // Pausing is the moment at which the total must be saved; nothing else ends this launch.
  The<Application>().SetPaused(true);
  StartAds();
  EXPECT_DOUBLE_EQ(Halvane::CumulativeRevenue(), 1.05);
  EXPECT_EQ(Halvane::InterstitialImpressionCount(), 1);
  // With this off, just the highest eCPM threshold is reported. One dollar makes exactly 1000, so
  // reaching a threshold counts as passing it. The total goes from 105 to 205 cents and passes
  // 200.
  Halvane::Config()->CumulativeEcpmEvents = false;
  EXPECT_THAT(EventsOf("adjust", Ads().interstitial, 1),
              ElementsAre("ecpmGreaterThan1000", "adRevenue", "cumulativeRevenueGreaterThan200",
                          "cumulativeRevenueCountGreaterThan200"));
}

TEST_F(AdRevenueTest, EachSwitchAndLimitSilencesOnlyItsOwnEvents) {
  StartAds("sendCumulativeRevenueEventsToAdjust: false, sendEcpmEventsToFirebase: false");
  // 2.5 dollars make an eCPM of 2500, the value the debug page gives for MaxEcpmThreshold, and no
  // eCPM event follows even though Adjust's own switch is untouched.
  EXPECT_THAT(EventsOf("adjust", Ads().interstitial, 2.5), ElementsAre("adRevenue"));
  // The total moves from 250 to 310 cents, which passes 300.
  EXPECT_THAT(EventsOf("firebase", Ads().interstitial, 0.6), ElementsAre("cumulativeRevenueGreaterThan300"));
  EXPECT_THAT(EventsOf("facebook", Ads().banner, 0.01), IsEmpty());
  EXPECT_THAT(EventsOf("facebook", Ads().mrec, 0.01), ElementsAre("AdImpression"));
}

TEST_F(AdRevenueTest, OnlyARepeatedImpressionIsADuplicateThoughTheRecordsAreReused) {
  StartAds();
  Ads().mrec.Pay(0.01);
  // The record is the same object as before but the amount differs, so this is a new impression.
  // The third payment repeats the amount and is reported, yet still adds to the total of 0.05.
  Ads().mrec.Pay(0.02);
  EXPECT_THAT(Sent("firebase", "ad_error_data"), IsEmpty());
  Ads().mrec.Pay(0.02);
  EXPECT_THAT(Sent("firebase", "ad_error_data"),
              ElementsAre(HasSubstr(R"("ad_error_type":"RevenueDuplicate","ad_error_reason":"00:00:00|0.02")")));
  EXPECT_DOUBLE_EQ(Halvane::CumulativeRevenue(), 0.05);
}

TEST_F(AdRevenueTest, ReportsLoadsAndTheThirtiethFullScreenImpression) {
  StartAds();
  Ads().interstitial.Fill();
  EXPECT_THAT(Sent("firebase", "inter_loaded"), ElementsAre(HasSubstr(R"("ad_unit_name":"INTER")")));
  // A banner impression must not count towards the thirty: 29 interstitials and one rewarded video
  // make them up.
  Ads().banner.Pay(0);
  for (int i = 0; i < 29; ++i) Ads().interstitial.Pay(0);
  EXPECT_THAT(EventsOf("adjust", Ads().rewarded, 0.01), ElementsAre("adRevenue", "adimpsx30"));
}

TEST_F(AdRevenueTest, ThePackagedSettingsHaveTheirProvidersAndEvents) {
  StartAds();
  HalvaneConfig& config = *Halvane::Config();
  for (const auto& setting : OrbiskModule::OrbiskUtility::RemoteFieldsOf(config)) {
    EXPECT_TRUE(OrbiskModule::Orbisk::Config()->settingProviderMap.contains(setting.attribute->Name))
        << setting.attribute->Name;
  }
  // No event in the table belongs to a threshold of 7, so the check has to name the missing one.
  config.MrecEcpmEventThresholds.push_back(7);
  EXPECT_THAT(config.UnlistedThresholdEvents(), ElementsAre("ecpmGreaterThan7"));
}

}  // namespace
}  // namespace quorbit::OrteliaGames::HalvaneModule
