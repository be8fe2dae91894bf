/*
 * Drives the ad manager through launches with a scripted ad service and stepped time, and checks
 * when a full-screen ad, banner or dialog may appear. Each test begins with StartGame, which takes
 * the app settings and the device's remote settings, then moves time with RunFor and asks for an
 * ad. A refused interstitial is seen as a "pass" in the notes and an unchanged count of shows. The
 * counts start again with each StartGame, while the notes are cleared by hand.
 */
#include "game/ads/ad_manager.h"

#include "engine/core/preferences.h"
#include "engine/input/input.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::GameUtilities::PlayerDataManager;
using OrteliaGames::HalvaneModule::Halvane;

class AdManagerTest : public AdManagerFixture {};

// In the first session a request is refused at 60 seconds and granted at 91. The show turns the
// stored first-session flag off, so after the second StartGame the longer delay is gone: 29
// seconds is still too early and 31 is enough.
TEST_F(AdManagerTest, AFirstSessionWaitsOutTheDelayAndALaterOneOnlyTheCap) {
  StartGame();
  RunFor(60);
  AskForInterstitial();
  EXPECT_THAT(notes, ElementsAre("pass"));
  EXPECT_EQ(Shows(), 0);
  RunFor(31);
  AskForInterstitial();
  EXPECT_THAT(notes, ElementsAre("pass"));
  EXPECT_EQ(Shows(), 1);
  EXPECT_FALSE(PlayerDataManager::Get<bool>(std::string(AdManager::kFirstSessionInterstitialKey), true));

  notes.clear();
  StartGame();
  RunFor(29);
  AskForInterstitial();
  EXPECT_THAT(notes, ElementsAre("pass"));
  RunFor(2);
  AskForInterstitial();
  EXPECT_EQ(Shows(), 1);
}

// The cap is 30 seconds, and each row gives when the ad closes and when the cap ends, both in
// seconds after the show. Counting from the close, 20 + 30 = 50; counting from the show, it is 30
// whatever the close. The delay is '0' so that only the cap is measured.
TEST_F(AdManagerTest, TheCapRunsFromTheCloseOrFromTheShowAsRemoteSettingsSay) {
  for (const auto& [atDismiss, closedAfter, heldUntil] : {std::tuple("true", 20, 50), {"false", 20, 30}}) {
    notes.clear();
    StartGame({}, Format("remote: {{admost: {{startCountingCapAtDismiss: '{0}', delay: '0'}}}}", atDismiss));
    RunFor(31);
    AskForInterstitial();
    ASSERT_EQ(Shows(), 1) << atDismiss;
    RunFor(closedAfter);
    Ads().interstitial.Close();
    // This stops one second short of the end, at 49 or 29 seconds after the show, where the
    // request is refused. The two seconds that follow pass the limit, to 51 or 31.
    RunFor(heldUntil - closedAfter - 1);
    AskForInterstitial();
    EXPECT_EQ(Shows(), 1) << atDismiss;
    RunFor(2);
    AskForInterstitial();
    EXPECT_EQ(Shows(), 2) << atDismiss;
    EXPECT_THAT(notes, ElementsAre("pass")) << atDismiss;
  }
}

TEST_F(AdManagerTest, AFailedShowRestartsTheCapAndNothingLoadedLeavesItEnded) {
  StartGame({}, "remote: {admost: {startCountingCapAtDismiss: 'false', delay: '0'}}");
  RunFor(31);
  // Called directly, because AskForInterstitial would fill an ad first, and this step needs none
  // loaded. The request passes without starting a new cap.
  manager->ShowInterstitial("GamePlayInterstitial");
  EXPECT_THAT(notes, ElementsAre("pass"));
  EXPECT_TRUE(manager->IsInterstitialCapEnded());

  // A show that fails does start the cap again, although the player saw no ad: it holds at once
  // and is over 30 seconds later.
  Halvane::Interstitial().FailedToShow.Raise();
  Step();
  EXPECT_FALSE(manager->IsInterstitialCapEnded());
  RunFor(30);
  EXPECT_TRUE(manager->IsInterstitialCapEnded());
}

// With delayAfterSubscription on, the launch starts no timers, so the very first request shows.
// Once the timers are started by hand, a request 89 seconds later is refused and one at 91 is
// shown.
TEST_F(AdManagerTest, WithTheTimersLeftToTheSessionStartNothingHoldsInterstitialsBackUntilItStartsThem) {
  StartGame("delayAfterSubscription: true");
  AskForInterstitial();
  EXPECT_EQ(Shows(), 1);
  Ads().interstitial.Close();

  manager->SetIntersCapDelayTimersWhenOrbiskReady(true);
  RunFor(89);
  AskForInterstitial();
  EXPECT_EQ(Shows(), 1);
  RunFor(2);
  AskForInterstitial();
  EXPECT_EQ(Shows(), 2);
}

// A rewarded ad is loaded throughout, so the zero shows at the end come from the ticket rule and
// not from a lack of ads. The first request spends one of two tickets and succeeds at once.
TEST_F(AdManagerTest, ATicketStandsInForTheRewardedVideoAndWithTicketsOnAndNoneOwnedNothingIsShown) {
  StartGame("ticketEnabled: true");
  Ads().rewarded.Fill();
  Duskel::AddItem(DuskelItemIds::Ticket, 2);
  manager->ShowRewardedVideo("Hint", Note("success"), Note("fail"));
  EXPECT_THAT(notes, ElementsAre("success"));
  EXPECT_EQ(Duskel::GetOwnedQuantity(DuskelItemIds::Ticket), 1);

  Duskel::RemoveItem(DuskelItemIds::Ticket, 1);
  manager->ShowRewardedVideo("Hint", Note("success"), Note("fail"));
  // The notes still hold the "success" of the first request. The second one, with no ticket left,
  // has called neither callback.
  EXPECT_THAT(notes, ElementsAre("success"));
  EXPECT_EQ(Ads().rewarded.shows, 0);
  EXPECT_THAT(Sent("firebase", "ev_rewarded_gameplay_request"), IsEmpty());
}

TEST_F(AdManagerTest, ARewardedRequestDuringPlayIsReportedAndEveryOneIsShown) {
  StartGame();
  Ads().rewarded.Fill();
  manager->ShowRewardedVideo("Hint", Note("success"), Note("fail"));
  Ads().rewarded.Close(true);
  EXPECT_THAT(Sent("firebase", "ev_rewarded_gameplay_request"), IsEmpty());

  // The first request had no level set and sent no event. With a level and a playtime in the game
  // manager the same request is reported, the level numbers as strings and the playtime as a
  // number.
  GameManager& game = *GameManager::Instance();
  game.ActiveLevel = {.LN = 12, .LQ = 40};
  game.Playtime = 7.5;
  Ads().rewarded.Fill();
  manager->ShowRewardedVideo("Hint", Note("success"), Note("fail"));
  Ads().rewarded.Close(false);
  EXPECT_EQ(Ads().rewarded.shows, 2);
  EXPECT_THAT(notes, ElementsAre("success", "fail"));
  EXPECT_THAT(Sent("firebase", "ev_rewarded_gameplay_request"),
              ElementsAre(R"({"dim_level":"12","dim_question":"40","rv_request_source":"Hint","playtime":7.5})"));
}

TEST_F(AdManagerTest, TheFirstBannerShowsAndStartsTheFullScreenLoadsOnce) {
  StartGame();
  // Taken after the start, which may already have loaded ads. The two banner fills together must
  // add exactly one load of each kind.
  const int interstitialLoads = Ads().interstitial.loads;
  const int rewardedLoads = Ads().rewarded.loads;
  Ads().banner.Fill();
  EXPECT_TRUE(manager->IsBannerShowing());
  Ads().banner.Fill();
  EXPECT_EQ(Ads().interstitial.loads, interstitialLoads + 1);
  EXPECT_EQ(Ads().rewarded.loads, rewardedLoads + 1);

  manager->DestroyBanners();
  EXPECT_FALSE(manager->IsBannerShowing());
  EXPECT_TRUE(Halvane::Banner().IsDestroyed());
}

TEST_F(AdManagerTest, AFailedMrecLoadIsLeftToTheFrontsOwnRetry) {
  StartGame("mrecAdEnabled: true");
  const int loads = Ads().mrec.loads;
  EXPECT_GE(loads, 1);
  Ads().mrec.FailedToLoad.Raise();
  Step();
  // The manager itself must not answer the failure with a load, or it would double the retry that
  // follows within three seconds.
  EXPECT_EQ(Ads().mrec.loads, loads);
  EXPECT_TRUE(RunUntil([&] { return Ads().mrec.loads > loads; }, 3));

  Ads().mrec.Fill();
  manager->ShowMRECAd();
  EXPECT_TRUE(Ads().mrec.IsShowing());
  EXPECT_EQ(The<Preferences>().GetInt(AdManager::kWillShowMrecKey), 1);
}

TEST_F(AdManagerTest, TheExitBannerHearsOnlyItsOwnUnitAndOpensTheDialogOnlyOnTheMapWithoutAPopup) {
  // Only the unit "other" fills here, so a manager that listened to every banner would wrongly
  // report its exit banner as ready.
  StartGame("exitBannerEnabled: true", "adUnits: {other: {fill: true}, exit-banner: {fill: false}}");
  The<IMaxSdk>().CreateBanner("other", MaxAdPosition::TopCenter);
  RunFor(1);
  EXPECT_FALSE(manager->IsExitBannerReady());

  StartGame("exitBannerEnabled: true");
  EXPECT_TRUE(RunUntil([&] { return manager->IsExitBannerReady(); }, 2));
  bool shown = false;
  manager->ShowExitBanner([&] { shown = true; });
  EXPECT_TRUE(shown);

  GameManager& game = *GameManager::Instance();
  game.SetIsPopupActive(true);
  game.SetState(GameState::Map);
  // Back is posted only once. The popup holds the dialog off, and the dialog opens on the step
  // after the popup flag clears, without another press; it then sets that flag itself.
  The<Input>().Post(KeyEvent{KeyEvent::Key::Back, true});
  Step(2);
  EXPECT_FALSE(manager->IsExitPopUpOpen());
  game.SetIsPopupActive(false);
  Step();
  EXPECT_TRUE(manager->IsExitPopUpOpen());
  EXPECT_TRUE(game.IsPopupActive());
}

}  // namespace
}  // namespace quorbit
