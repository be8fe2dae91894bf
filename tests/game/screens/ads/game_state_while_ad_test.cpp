/*
 * Raises the ad module's shown and closed events by hand and checks what happens to the volumes of
 * the audio sources under the listening component. The fixture spawns one active and one inactive
 * source, and the tests read the volumes back by child name.
 */
#include "game/screens/ads/game_state_while_ad.h"

#include "sdk/ads/halvane.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using OrteliaGames::HalvaneModule::Halvane;

class GameStateWhileAdTest : public RuntimeTest {
 protected:
  GameStateWhileAdTest() {
    root = &Spawn(R"(
GameStateWhileAd: {}
children:
  Music: {AudioSource: {volume: 0.8}}
  Quiet: {active: false, AudioSource: {volume: 0.6}}
)");
    Step();
  }

  float VolumeOf(std::string_view name) const {
    for (SceneObject* child : root->Children()) {
      if (child->name == name) return child->Get<AudioSource>().volume;
    }
    throw Error("no {0}", name);
  }

  SceneObject* root = nullptr;
};

TEST_F(GameStateWhileAdTest, AnAdMutesThePlayingSourcesAndItsCloseRestoresThem) {
  Halvane::RewardedVideo().Shown.Raise(nullptr);
  EXPECT_EQ(VolumeOf("Music"), 0);
  EXPECT_EQ(VolumeOf("Quiet"), 0.6f);
  Halvane::RewardedVideo().Closed.Raise(true);
  EXPECT_EQ(VolumeOf("Music"), 0.8f);
}

TEST_F(GameStateWhileAdTest, ASecondShowBeforeTheCloseKeepsTheFirstVolumes) {
  Halvane::Interstitial().Shown.Raise(nullptr);
  // The second show finds Music already at 0; if it recorded the volumes afresh, the close would
  // bring back 0 instead of 0.8.
  Halvane::Interstitial().Shown.Raise(nullptr);
  Halvane::Interstitial().Closed.Raise(false);
  EXPECT_EQ(VolumeOf("Music"), 0.8f);
}

}  // namespace
}  // namespace quorbit
