/*
 * Checks the second interstitial that may follow the first one's close, and above all that time
 * and sound come back on every way out. StartDouble launches the game with the feature on, and the
 * tests then raise the scripted ad's events in a chosen order. Frozen and Restored read the clock,
 * both audio players and the overlay, and DoubleEvents tells how far the sequence got.
 */
#include "game/ads/double_inter_controller.h"

#include "engine/core/clock.h"
#include "game/startup/audio/audio_manager.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace quorbit {
namespace {

using OrteliaGames::HalvaneModule::Halvane;

class DoubleInterControllerTest : public AdManagerFixture {
 protected:
  // Switched on for the network "House", with its timers out of the way.
  void StartDouble(int openedLevel = 10) {
    // Without delay and cap, the first request is not held back by the manager's timers.
    StartGame({}, "remote: {admost: {delay: '0', cap: '0'}}");
    Init::RemoteConfigAdmost().canShowDoubleInterstitial = true;
    // "House" stands second, so the match has to look beyond the first entry of the list.
    Init::RemoteConfigFirebase().doubleInterstitialNetworks = {"Other", "House"};
    GameManager::User().OpenedLevel = openedLevel;
    Ads().interstitial.Data()->Source = "House";
    Step();
  }

  static AudioManager& Audio() {
    AudioManager& audio = *AudioManager::Instance();
    audio.Initialize();
    return audio;
  }

  // Not the opposite of Restored: if only some of the four parts have changed, both are false, so
  // a half-restored game fails either check.
  bool Frozen() const {
    const AudioManager& audio = Audio();
    return The<Clock>().TimeScale() == 0 && audio.sfxPlayer->mute && audio.bgmPlayer->mute &&
           manager->DoubleInter().IsOverlayOn();
  }

  bool Restored() const {
    const AudioManager& audio = Audio();
    return The<Clock>().TimeScale() == 1 && !audio.sfxPlayer->mute && !audio.bgmPlayer->mute &&
           !manager->DoubleInter().IsOverlayOn();
  }

  // Keeps the journal's order and leaves out other events, so a test can compare the whole
  // sequence.
  std::vector<std::string> DoubleEvents() const {
    std::vector<std::string> names;
    for (const JournalEntry& entry : The<Journal>().Read("firebase")) {
      if (entry.name.starts_with("doubleinters_")) names.push_back(entry.name);
    }
    return names;
  }
};

TEST_F(DoubleInterControllerTest, ASecondAdThatHasLoadedByTheFirstCloseShowsAtOnceBehindTheOverlay) {
  StartDouble();
  // Heard before the controller's hooks, as a quick reload would be.
  Halvane::Interstitial().Closed.Subscribe([](bool) { Ads().interstitial.Fill(); });
  AskForInterstitial();
  EXPECT_TRUE(Frozen());
  // No time runs between this close and the checks, so the second show cannot have come from the
  // wait.
  Ads().interstitial.Close();
  EXPECT_EQ(Shows(), 2);
  EXPECT_TRUE(Frozen());
  Ads().interstitial.Close();
  EXPECT_TRUE(Restored());
  EXPECT_THAT(DoubleEvents(), ElementsAre("doubleinters_firstrequest", "doubleinters_firstimpression",
                                          "doubleinters_secondrequest", "doubleinters_secondimpression"));
}

// The wait lasts about a second: the game is still frozen 0.9 seconds after the close and restored
// at 1.1.
TEST_F(DoubleInterControllerTest, ASecondAdThatIsNotLoadedGivesTimeAndSoundBackAfterTheWait) {
  StartDouble();
  AskForInterstitial();
  Ads().interstitial.Close();
  RunFor(0.9);
  EXPECT_TRUE(Frozen());
  RunFor(0.2);
  EXPECT_TRUE(Restored());
  EXPECT_EQ(Shows(), 1);
  EXPECT_THAT(Sent("firebase", "doubleinters_secondloadfail"), ElementsAre(R"({"reason":"second_not_loaded"})"));
}

TEST_F(DoubleInterControllerTest, ASecondLoadFailureDuringTheWaitStillLetsAFailedSecondShowEndTheOverlay) {
  StartDouble();
  AskForInterstitial();
  Ads().interstitial.Close();
  // The failed load arrives while the wait runs, and a fill follows it. The second ad must still
  // show when the wait ends, and its failure to show must still lift the overlay.
  Ads().interstitial.FailedToLoad.Raise();
  Ads().interstitial.Fill();
  RunFor(1.1);
  ASSERT_EQ(Shows(), 2);
  EXPECT_TRUE(Frozen());
  Ads().interstitial.FailedToShow.Raise();
  EXPECT_TRUE(Restored());
}

TEST_F(DoubleInterControllerTest, AFirstAdThatFailsLeavesNoSecondForTheNextInterstitial) {
  StartDouble();
  Ads().interstitial.Fill();
  manager->DoubleInter().PrepareSecondInterstitial(DateTime{}, Ads().interstitial.Data());
  Ads().interstitial.FailedToLoad.Raise();
  EXPECT_TRUE(Restored());

  // With the feature off, a second ad could only come from state left by the failed preparation
  // above.
  Init::RemoteConfigAdmost().canShowDoubleInterstitial = false;
  AskForInterstitial();
  Ads().interstitial.Close();
  RunFor(2);
  EXPECT_TRUE(Restored());
  EXPECT_THAT(DoubleEvents(), ElementsAre("doubleinters_firstloadfail"));
}

TEST_F(DoubleInterControllerTest, AnUnlistedNetworkOrALowLevelGetsASingleInterstitial) {
  // Each row breaks one condition and keeps the other: an unlisted network at level 10, then a
  // listed one at level 9, just below the level StartDouble uses by default.
  for (const auto& [source, level] : {std::pair("Elsewhere", 10), {"House", 9}}) {
    StartDouble(level);
    Ads().interstitial.Data()->Source = source;
    AskForInterstitial();
    EXPECT_TRUE(Restored()) << source;
    // Filled before the close so that a second ad is ready; the single show is then a decision,
    // not a lack of ads.
    Ads().interstitial.Fill();
    Ads().interstitial.Close();
    RunFor(2);
    EXPECT_EQ(Shows(), 1) << source;
    EXPECT_THAT(DoubleEvents(), IsEmpty()) << source;
  }
}

}  // namespace
}  // namespace quorbit
