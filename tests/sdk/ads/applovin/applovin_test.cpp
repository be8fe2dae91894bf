/*
 * Runs the ad module on the MAX mediation service against a local MAX that a device file scripts.
 * Each test launches through Begin or Relaunch, lets time run, and operates the ads by short play
 * scripts that tap and wait. Results are judged by the notes that listeners leave, by the journal
 * entries of the service, and by the state of the public ad fronts. Many of the waits are chosen
 * to fall just before or after a timeout, so changing a delay in the service can move a result to
 * the other side of a check.
 */
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "sdk/ads/applovin/applovin_mediation_service.h"
#include "tests/sdk/ads/halvane_fixture.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {
namespace {

using Config = ApplovinMediationServiceConfig;
using Names = std::vector<std::string>;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The ad module on the MAX service and the local MAX.
class ApplovinTest : public HalvaneFixture {
 protected:
  // The order matters: configure runs inside the relaunch, so its settings are in place before the
  // module starts. The old entries are counted after the relaunch and before the start, which
  // leaves the loads of the start itself for Units to find.
  void Begin(std::string_view deviceFile = {}, const std::function<void(Config&)>& configure = {}) {
    Relaunch(deviceFile, [&] {
      if (configure) configure(*OGUtility::LoadConfig<Config>());
    });
    earlierEntries = The<Journal>().Read("applovin").size();
    StartDependencies();
    Start(Halvane::Instance());
  }

  // The units that MAX has written that name to the journal for, in this launch.
  Names Units(std::string_view name) const {
    Names units;
    // The vector needs a name because the span only views it. An entry of the wanted name without
    // a "unit" parameter makes at() throw.
    const auto entries = The<Journal>().Read("applovin");
    for (const JournalEntry& entry : std::span(entries).subspan(earlierEntries)) {
      if (entry.name == name)
        units.push_back(FromJson<std::map<std::string, std::string>>(WriteJson(entry.params)).at("unit"));
    }
    return units;
  }

  void ShowRewarded() { Halvane::RewardedVideo().Show(Note("reward"), Note("nothing"), "hint"); }

  std::size_t earlierEntries = 0;
};

TEST_F(ApplovinTest, ARewardedAdGrantsOnceWhenWatchedAndNothingWhenClosedEarly) {
  Begin();
  RunFor(2);
  // With game time stopped, the ad must still count down, pay and close.
  The<Clock>().SetTimeScale(0);
  IAdFullScreen& ad = Halvane::RewardedVideo();
  ad.Shown.Subscribe([&](auto) { notes.push_back("shown"); });
  ad.RevenueDataObtained.Subscribe([&](auto data, auto) { notes.push_back("paid by " + data->Source); });

  ShowRewarded();
  // The second tap of the double tap must not bring a second reward.
  Play("wait 1\nuntil \"Reward earned!\"\ndouble-tap CloseAd\nwait 2");
  EXPECT_THAT(notes, ElementsAre("shown", "paid by House", "reward"));

  notes.clear();
  ShowRewarded();
  // Closed after about 3 seconds, before the reward is earned. The long wait at the end would let
  // a late reward show up in the notes.
  Play("wait 3\ntap CloseAd\nwait 10");
  EXPECT_THAT(notes, ElementsAre("shown", "paid by House", "nothing"));
}

TEST_F(ApplovinTest, AnInterstitialClosesOnlyAfterItsCountdown) {
  Begin();
  RunFor(2);
  Halvane::Interstitial().Clicked.Subscribe(Note("clicked"));
  Halvane::Interstitial().Closed.Subscribe([&](bool) { notes.push_back("closed"); });
  The<Input>().backPressed.Subscribe(Note("back reached the game"));
  Halvane::Interstitial().Show("level");
  // The first back comes during the countdown and must neither close the ad nor reach the game.
  // The second closes the ad, and the third finds no ad and goes to the game. The order of the
  // notes proves this.
  Play("wait 1\nback\ntap Action\nwait 1\nexpect hidden CloseAd\nuntil CloseAd\nback\nwait 1\nback");
  EXPECT_THAT(notes, ElementsAre("clicked", "closed", "back reached the game"));
}

TEST_F(ApplovinTest, TwoUnitsTakeTurnsOnceTheBetterHasLedForTheInterval) {
  // The id is set with spaces around it while the device file lists it without them, so the test
  // also needs the id to be trimmed.
  Begin("adUnits: {first: {revenue: 0.02}, interstitial: {revenue: 0.01}}",
        [](Config& config) { config._androidFastInterstitialAdUnitId = " first "; });
  RunFor(2);
  Halvane::Interstitial().Shown.Subscribe([&](auto ad) { notes.push_back(ad->Id); });
  const double start = The<Clock>().RealTime();
  for (const int second : {0, 30, 70, 100}) {
    // Waits are measured from one start, not from the last show, because playing an ad takes time
    // of its own. The better unit is still used at 30 seconds, the other has its turn at 70, and
    // the better is back at 100.
    RunUntil([&] { return The<Clock>().RealTime() >= start + second; }, 60);
    Halvane::Interstitial().Show("");
    Play("until CloseAd\ntap CloseAd");
  }
  EXPECT_THAT(notes, ElementsAre("first", "first", "interstitial", "first"));
}

TEST_F(ApplovinTest, ASlowFirstRewardedUnitHoldsTheOtherBackOnlyUntilItsTimeout) {
  Begin("adUnits: {first: {latency: 60}}", [](Config& config) {
    config._androidFastRewardedVideoAdUnitId = "first";
    Halvane::Config()->AutoLoadRewardedVideoAfterInit = false;  // A load asked for by the module reaches every unit.
  });
  // After 9 seconds the slow unit still blocks, and after 11 the other has loaded. The timeout
  // thus lies between them, far below the 60 seconds that the first unit would take.
  RunFor(9);
  EXPECT_FALSE(Halvane::RewardedVideo().IsLoaded());
  RunFor(2);
  ShowRewarded();
  Play("wait 6\ntap CloseAd\nwait 2");
  EXPECT_THAT(notes, ElementsAre("reward"));
  EXPECT_THAT(Units("impression"), Contains("rewarded"));
}

TEST_F(ApplovinTest, EqualFastAndDefaultIdsReportAnImpressionOnce) {
  // With the trailing space removed, both ids name the same unit. Treating them as two would count
  // one impression twice.
  Begin({}, [](Config& config) { config._androidFastRewardedVideoAdUnitId = "rewarded "; });
  RunFor(2);
  ShowRewarded();
  RunFor(1);
  EXPECT_EQ(Halvane::RewardedImpressionCount(), 1);
}

TEST_F(ApplovinTest, TheFastBannerHoldsOtherLoadsBackUntilItShowsOrTimesOut) {
  // Each pair is the latency of the fast banner and the second at which the others are let go.
  // With a latency of 2 it shows at 2; with 20 it is given up at 5. The checks fall 0.2 seconds
  // before and 0.3 after that moment.
  for (const auto& [latency, release] : {std::pair{2, 2}, {20, 5}}) {
    // The doubled braces come out of Format as single ones, and {0} becomes the latency.
    Begin(Format("adUnits: {{banner-fast: {{latency: {0}}}}}", latency));
    Halvane::Mrec().Load();
    Halvane::AppOpen().Load();
    RunFor(release - 0.2);
    // The app-open load passes the hold, while the MREC load asked for just before it has to wait.
    EXPECT_THAT(Units("load"), ElementsAre("banner-fast", "app-open"));
    RunFor(0.5);
    EXPECT_THAT(Units("load"),
                testing::UnorderedElementsAre("banner-fast", "app-open", "interstitial", "rewarded", "mrec", "banner"));
  }
}

TEST_F(ApplovinTest, ARetriedFastBannerCountsOnceAndADestroyedBannerLoadsAgain) {
  Begin("adUnits: {banner-fast: {fill: false}}");
  RunFor(1);
  // Lifts the refusal to fill, so the next retry succeeds. The failed attempts before it must
  // leave the impression count at 1.
  The<DeviceFile>().adUnits.clear();
  RunFor(3);
  EXPECT_TRUE(Halvane::Banner().IsShowing());
  EXPECT_EQ(Halvane::BannerImpressionCount(), 1);

  Halvane::Banner().Destroy();
  Play("wait 1\nexpect hidden Frame");
  Halvane::Banner().Load();
  Play("wait 1\nexpect Frame");
  EXPECT_EQ(Halvane::BannerImpressionCount(), 2);
}

TEST_F(ApplovinTest, TheBannerMovesToTheBetterUnitAndRestsItAfterAWhile) {
  Begin("adUnits: {banner: {revenue: 0.05}}");
  RunFor(7);
  EXPECT_EQ(Halvane::Banner().Data()->Id, "banner");
  Play("expect Frame");
  RunFor(15);
  EXPECT_EQ(Halvane::Banner().Data()->Id, "banner");
  // A wait that runs out is not checked here; the next line fails if the banner has not changed.
  RunUntil([] { return Halvane::Banner().Data()->Id != "banner"; }, 15);
  EXPECT_EQ(Halvane::Banner().Data()->Id, "banner-fast");
}

TEST_F(ApplovinTest, ABannerSitsAtItsOffsetAndRefreshesOnlyInView) {
  Begin(
      "{remote: {firebase: {enableAndroidExtraBannerFeatures: false, androidBannerVerticalOffset: 90}}, "
      "adUnits: {banner: {network: Google AdMob}}}");
  // Long enough for one refresh, hence two impressions and two loads. Once hidden, 70 more seconds
  // must add no load.
  RunFor(32);
  EXPECT_NEAR(Named("Frame").WorldBounds().min.y, 90, 0.1);
  EXPECT_NEAR(Named("Frame").size.x, 0.95 * The<Screen>().Size().x, 0.1);
  EXPECT_THAT(Units("impression"), ElementsAre("banner", "banner"));
  Halvane::Banner().Hide();
  RunFor(70);
  EXPECT_EQ(std::ranges::count(Units("load"), "banner"), 2);
}

TEST_F(ApplovinTest, FailureListenersCanReadTheReason) {
  Begin("adUnits: {interstitial: {fill: false}, rewarded: {displayFails: true}}");
  // The reason is read inside the callback, so the service has to store the error before it raises
  // the event.
  const auto noteReason = [this](IAd& ad) { return [this, &ad] { notes.push_back(ad.ErrorData()->Reason); }; };
  Halvane::Interstitial().FailedToLoad.Subscribe(noteReason(Halvane::Interstitial()));
  RewardedVideoAd& rewarded = Halvane::RewardedVideo();
  // The first show comes right after the start, before the ad has had time to load. The one after
  // 1.5 seconds meets the display failure set in the device file.
  rewarded.Show({}, noteReason(rewarded), "");
  RunFor(1.5);
  rewarded.Show({}, noteReason(rewarded), "");
  RunFor(0.2);
  EXPECT_THAT(notes, ElementsAre("-24", "204", "-4205"));
}

TEST_F(ApplovinTest, AFailedBidStillLoadsAndOnlyTheFirstLoadBids) {
  Begin("services: {amazon: silent}");
  RunFor(2);
  // The silent bidder gives no answer, yet the load goes ahead and carries an error in place of a
  // bid.
  EXPECT_THAT(Sent("applovin", "extraParameter"), Contains(R"({"unit":"rewarded","amazon_ad_error":"no bid"})"));
  ShowRewarded();
  Play("wait 1\ntap CloseAd\nwait 1");
  EXPECT_TRUE(Halvane::RewardedVideo().IsLoaded());
  // One entry for each unit although the rewarded one has loaded twice: the reload after the close
  // asks for no bid.
  EXPECT_THAT(Units("extraParameter"), testing::UnorderedElementsAre("interstitial", "rewarded", "banner"));
}

TEST_F(ApplovinTest, FailsWithoutAKeyOrWhenMaxDoes) {
  Begin({}, [](Config& config) { config._maxSdkKey.clear(); });
  EXPECT_EQ(ApplovinMediationService::Instance().FailureReason(), FailureReason::InvalidConfig);
  // Without a key the service must give up before it makes a single call to MAX.
  EXPECT_THAT(The<Journal>().Read("applovin"), IsEmpty());

  Begin("services: {applovin: silent}");
  EXPECT_EQ(Halvane::Instance().State().Value(), InitializationResult::FailedToInitialize);
}

TEST_F(ApplovinTest, WaitsForConsentAndPassesChangesOn) {
  using namespace DataUsageConsent;
  Relaunch();
  // Initialized before the consent is settled, so the call to MAX has to wait. The first answer
  // goes out as false, and the later change as a second entry.
  ApplovinMediationService::Instance().Initialize();
  EXPECT_THAT(Sent("applovin", "initialize"), IsEmpty());
  SettleConsent(Area::EuropeEconomicArea, UserResponse::No);
  RunFor(1);
  ChangeConsent(UserResponse::Yes);
  EXPECT_THAT(Sent("applovin", "consent"), ElementsAre(R"({"given":false})", R"({"given":true})"));
}

}  // namespace
}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
