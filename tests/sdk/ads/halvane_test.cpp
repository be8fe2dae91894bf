/*
 * Tests the ad module above the level of a single network: its start, retries, caps, the choice
 * between a rewarded video and an interstitial, and the debug page. Most tests drive the scripted
 * service, raising an ad's events by hand and then reading load counts, notes or sent events. A
 * few run on the dummy service, which acts by itself as its settings say. Time is simulated by
 * RunFor and RunUntil, so the order of waits and events is part of what each test states.
 */
#include "sdk/ads/dummy/dummy_mediation_service.h"
#include "sdk/ads/halvane_fullscreen_ad_wrapper.h"
#include "tests/sdk/ads/halvane_fixture.h"

namespace quorbit::OrteliaGames::HalvaneModule {
namespace {

using Services::Dummy::DummyMediationService;

class HalvaneTest : public HalvaneFixture {
 protected:
  // Goes through the wrapper, which may serve an interstitial in place of the rewarded video.
  // Tests of the rewarded video alone call its front directly.
  void Request() { HalvaneFullscreenAdWrapper::ShowFullscreenAd(Note("reward"), Note("fail"), "hint"); }

  void StartDummy(std::string_view config) {
    Relaunch({}, [&] {
      // The settings must be in place before the service registers itself and the module starts
      // it.
      SetContent("config/DummyMediationServiceConfig", config);
      DummyMediationService::Instance().RegisterToModule();
    });
    StartDependencies();
    Start(Halvane::Instance());
  }
};

TEST_F(HalvaneTest, WaitsForRemoteSettingsAndTheInventoryAndThenLoads) {
  Relaunch(R"({advertisingId: mine, remote: {firebase: {autoLoadBannerAfterInit: false, adsTestDevices: '["mine"]'}}})",
           [] { Halvane::RegisterService(Ads()); });
  // A second service is offered after the first. The load counts below show that the scripted one
  // stays in use.
  Halvane::RegisterService(DummyMediationService::Instance());
  Halvane::Instance().Initialize();
  SettleConsent();
  Start(OrbiskModule::Orbisk::Instance());
  // Asked for before the module is ready. Together with the automatic load after the start it must
  // still make one load, not two.
  Halvane::Interstitial().Load();
  EXPECT_FALSE(Ads().Ready());
  EXPECT_EQ(Ads().interstitial.loads, 0);

  Start(DuskelModule::Duskel::Instance());
  EXPECT_TRUE(Halvane::Instance().Ready());
  // The banner stays at 0 because its automatic load is switched off remotely; the MREC is not
  // loaded at the start either.
  EXPECT_THAT((std::array{Ads().banner.loads, Ads().interstitial.loads, Ads().rewarded.loads, Ads().mrec.loads}),
              ElementsAre(0, 1, 1, 0));
  EXPECT_FALSE(Halvane::AppOpen().Enabled());
  // The device's advertising id is on the remote list of test devices, but the answer arrives some
  // time after the start, so it is waited for.
  EXPECT_TRUE(RunUntil(&Halvane::IsTesterDevice));
}

TEST_F(HalvaneTest, FailsWithoutAServiceWhenSwitchedOffAndWhenTheServiceFails) {
  Restart();
  Start(Halvane::Instance());
  EXPECT_EQ(Halvane::Instance().FailureReason(), FailureReason::NoService);
  // With no service behind them the fronts must still accept calls; returning without a crash is
  // all that is checked.
  Halvane::Banner().Destroy();
  Halvane::RewardedVideo().Show("");

  StartDummy("InitializeSuccessfully: false");
  EXPECT_EQ(Halvane::Instance().State().Value(), InitializationResult::FailedToInitialize);
  EXPECT_FALSE(Halvane::Interstitial().Enabled());

  StartAds("adsEnabled: false");
  EXPECT_EQ(Halvane::Instance().FailureReason(), FailureReason::Disabled);
}

TEST_F(HalvaneTest, FailedLoadsBackOffUntilOneSucceeds) {
  StartAds();
  auto& ad = Ads().interstitial;
  // Fails one load and measures the time until the next. The limit of 100 seconds lies above the
  // longest delay of 64, so a missing retry gives a value that fails the check.
  const auto secondsToRetry = [&] {
    const int loads = ad.loads;
    const TimeSpan failure = The<Clock>().Uptime();
    ad.FailedToLoad.Raise();
    RunUntil([&] { return ad.loads > loads; }, 100);
    return (The<Clock>().Uptime() - failure).TotalSeconds();
  };
  // The delay doubles with each failure and stays at 64. A successful load sets it back to 2.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToRetry(), seconds, 0.05);
  ad.Fill();
  ad.Close();
  EXPECT_NEAR(secondsToRetry(), 2, 0.05);
}

TEST_F(HalvaneTest, OfflineNothingIsRetriedAndReconnectingLoadsWhatIsIdle) {
  StartAds();
  // The filled banner and the rewarded video on screen are busy and must not load again on
  // reconnecting. The failed interstitial and the MREC, not loaded so far, are idle.
  Ads().banner.Fill();
  Halvane::RewardedVideo().Show("");
  SetOnline(false);
  Halvane::Interstitial().FailedToLoad.Subscribe(Note("failed"));
  Ads().interstitial.FailedToLoad.Raise();
  // Longer than the greatest retry delay of 64 seconds, so a retry that was merely late would be
  // seen.
  RunFor(70);
  EXPECT_THAT(notes, ElementsAre("failed"));
  EXPECT_EQ(Ads().interstitial.loads, 1);

  SetOnline(true);
  EXPECT_THAT((std::array{Ads().banner.loads, Ads().interstitial.loads, Ads().rewarded.loads, Ads().mrec.loads}),
              ElementsAre(1, 2, 1, 1));
}

TEST_F(HalvaneTest, TheInterstitialCapRunsFromTheFirstStartAndFromEachCloseAndSurvivesARestart) {
  const std::string caps = "firstInterstitialShowCap: 60, interstitialShowCap: 40, rewardedVideoInterstitialCap: 20";
  StartAds(caps);
  Halvane::Interstitial().FailedToShow.Subscribe(Note("failed"));
  Halvane::Interstitial().Capped.Subscribe(Note("capped"));
  // One second short of the first cap of 60. The refused show raises both events, and two seconds
  // later the same call succeeds.
  RunFor(59);
  Halvane::Interstitial().Show("");
  EXPECT_THAT(notes, ElementsAre("failed", "capped"));
  RunFor(2);
  Halvane::Interstitial().Show("");
  EXPECT_EQ(Ads().interstitial.shows, 1);

  Ads().interstitial.Close();
  // The rewarded cap of 20 must not shorten the 40 seconds already running.
  Ads().rewarded.Close();
  EXPECT_NEAR(Halvane::Interstitial().Cooldown(), 40, 0.01);
  // Leaves 10 of the 40 seconds. The rewarded video then raises the wait to 20, even though it was
  // not watched to the end.
  RunFor(30);
  Ads().rewarded.Close(false);
  EXPECT_NEAR(Halvane::Interstitial().Cooldown(), 20, 0.01);

  // Kept as a point in time, not as seconds left, so it can be compared exactly after the restart.
  const DateTime end = Halvane::Interstitial().NextShowTime();
  EXPECT_TRUE(Halvane::FirstSession());
  The<Application>().Quit();
  StartAds(caps);
  EXPECT_FALSE(Halvane::FirstSession());
  EXPECT_EQ(Halvane::Interstitial().NextShowTime(), end);
}

TEST_F(HalvaneTest, AFullScreenAdPutsBackOnlyABannerThatItHid) {
  StartAds();
  Ads().banner.Fill();
  for (const bool showing : {true, false}) {
    // In the second round the game has hidden the banner itself, so the end of the ad must not
    // bring it back.
    if (!showing) Halvane::Banner().Hide();
    Halvane::Interstitial().Show("");
    EXPECT_FALSE(Halvane::Banner().IsShowing());
    Ads().interstitial.Close();
    EXPECT_EQ(Halvane::Banner().IsShowing(), showing);
  }
}

TEST_F(HalvaneTest, ARewardedShowIsAnsweredOnceEvenWhenItsAnswerBeginsTheNext) {
  StartAds();
  const auto show = [&] { Halvane::RewardedVideo().Show(Note("watched"), Note("aborted"), ""); };
  auto& ad = Ads().rewarded;
  for (const auto& end : std::vector<std::function<void()>>{[&] { ad.Close(true); }, [&] { ad.Close(false); },
                                                            [&] { ad.FailedToShow.Raise(); }}) {
    show();
    end();
    // A stray second close after each ending; it must not call either callback again.
    ad.Close(true);
  }
  // The reward callback itself starts the next show, inside the close event. Callbacks cleared
  // after the call instead of before it would lose the new request, and the last "watched" would
  // be missing.
  Halvane::RewardedVideo().Show(show, {}, "");
  ad.Close(true);
  ad.Close(true);
  EXPECT_THAT(notes, ElementsAre("watched", "aborted", "aborted", "watched"));
}

TEST_F(HalvaneTest, ABetterPaidInterstitialStandsInTwiceAndThenTheRewardedVideoHasItsTurn) {
  StartAds();
  std::vector<std::string> served;
  // Fills both ads, asks for one, notes which was shown and closes it. The rewarded video is worth
  // 800 in each round.
  const auto serve = [&](double interstitialEcpm) {
    Ads().rewarded.Fill(800);
    Ads().interstitial.Fill(interstitialEcpm);
    Request();
    auto& shown = Ads().rewarded.IsShowing() ? Ads().rewarded : Ads().interstitial;
    served.push_back(shown.Data()->Format);
    shown.Close();
  };
  for (int i = 0; i < 4; ++i) serve(1200);
  // A close that belongs to no request; a fifth reward would betray it.
  Ads().interstitial.Close();
  EXPECT_THAT(served, ElementsAre("INTER", "INTER", "REWARDED", "INTER"));
  EXPECT_THAT(notes, ElementsAre("reward", "reward", "reward", "reward"));
  EXPECT_THAT(Sent("firebase", "ad_format_repurpose"),
              Contains(HasSubstr(R"("rewarded_video_loaded":"True")")).Times(3));

  // At an equal price the rewarded video wins. The turn is not the reason, since just one
  // interstitial has stood in since the last rewarded video.
  serve(800);
  EXPECT_EQ(served.back(), "REWARDED");
}

TEST_F(HalvaneTest, ARefusedStandInFailsAtOnceAndNoOtherInterstitialRewardsIt) {
  StartAds("interstitialShowCap: 30");
  Halvane::Interstitial().Show("level");
  // Asked while an ordinary interstitial is on screen. The request fails at once, and closing that
  // interstitial must not reward it afterwards.
  Request();
  Ads().interstitial.Close();
  EXPECT_THAT(notes, ElementsAre("fail"));

  Request();  // Capped.
  // Passes the cap of 30 seconds, so the next refusal comes from the disabled ad alone.
  RunFor(31);
  Ads().interstitial.enabled = false;
  Request();
  Ads().interstitial.Close();
  EXPECT_THAT(notes, ElementsAre("fail", "fail", "fail"));
}

TEST_F(HalvaneTest, WithoutTheWrapperEveryRequestGetsTheRewardedVideo) {
  StartAds("fullscreenAdWrapperEnabled: false");
  // The interstitial is the one that is loaded and paid for, yet the request must go to the
  // unfilled rewarded video.
  Ads().interstitial.Fill(1200);
  Request();
  EXPECT_TRUE(Ads().rewarded.IsShowing());
}

TEST_F(HalvaneTest, TheDummyServiceLoadsShowsAndFailsAsConfiguredWithoutRecords) {
  StartDummy("{LoadInterstitialDelay: 0, GiveRewardAfterRewardedVideo: false, LoadBannerSuccessfully: false}");
  EXPECT_TRUE(Halvane::AppOpen().Enabled());
  EXPECT_FALSE(Halvane::Mrec().Enabled());
  EXPECT_TRUE(Halvane::Interstitial().IsLoaded());
  // The rewarded video needs about 3 seconds to load, so an interstitial answers this request with
  // a reward. The request after 3.1 seconds gets the rewarded video, which is set to give none and
  // so fails.
  Request();
  RunFor(2.9);
  EXPECT_FALSE(Halvane::RewardedVideo().IsLoaded());
  RunFor(0.2);
  Request();
  EXPECT_THAT(notes, ElementsAre("reward", "fail"));
  EXPECT_EQ(Halvane::Banner().RetryAttempt, 1);
}

TEST_F(HalvaneTest, TheDebugPageShowsTheLastRecordsAndWorksTheFronts) {
  StartAds();
  std::map<std::string, DebugRow> rows;
  for (const DebugRow& row : HalvaneDebugger::Instance().Rows()) {
    // Row names must be unique, as the map would otherwise drop one. Each getter is also called
    // once while no ad has any data.
    EXPECT_TRUE(rows.emplace(row.name, row).second) << row.name;
    if (row.getter) row.getter();
  }
  Ads().mrec.Fill();
  // Revenue for one impression times 1000 is the eCPM: 0.0125 dollars give 12.5. The rows were
  // collected before this, so their getters must read the current state.
  Ads().mrec.Pay(0.0125);
  rows.at("MrecShow").callback();
  for (const auto& [name, priority, text] : {std::tuple("MrecIsShowing", 505, "True"),
                                             {"MrecId", 544, "MREC"},
                                             {"MrecEcpmInDollar", 548, "12.5"},
                                             {"BannerRevenue", 141, ""},
                                             {"MaxEcpmThreshold", 609, "2500"},
                                             {"AppOpenEcpmEventThresholds", 449, "100,500,1000"}}) {
    EXPECT_EQ(rows.at(name).sortPriority, priority) << name;
    EXPECT_EQ(ToText(rows.at(name).getter()), text) << name;
  }
}

}  // namespace
}  // namespace quorbit::OrteliaGames::HalvaneModule
