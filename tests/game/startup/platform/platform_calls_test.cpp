/*
 * Checks the calls that reach the device, such as vibration, and the control that picks skeleton
 * clips by number and stops the music. Vibrations are read back from the journal, clips from track
 * 0 of the skeleton, and music from the audio manager's current index.
 */
#include "engine/core/json.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/platform/native.h"
#include "game/startup/platform/skeleton_control.h"
#include "platform/local/journal.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class PlatformCallsTest : public RuntimeTest {
 protected:
  // The control drives the skeleton on its own object. The clips turn Arm to different last
  // angles, so its rotation tells which of them ended.
  SceneObject& Figure() {
    return Spawn(R"(
children: {Arm: }
Skeleton:
  clips:
    anim2: {Arm.rotation: {0: 0, 0.5: 20}}
    anim4: {Arm.rotation: {0: 0, 1: 40}}
    anim5: {Arm.rotation: {0: 0, 1: 50}}
    animation: {Arm.rotation: {0: 0, 0.5: 90, ease: Linear}}
SkeletonControl: {animController: self}
)");
  }
};

TEST_F(PlatformCallsTest, VibrationsReachThePhoneWithTheStrengthOfTheirLevel) {
  // Levels 1 and 2 give strengths 50 and 100, while 0 and 3 both give the full 255. The length
  // stays at 50 milliseconds.
  for (const int level : {1, 2, 0, 3}) Native::Vibrate(level);
  std::vector<std::string> sent;
  for (const JournalEntry& entry : The<Journal>().Read("vibration")) sent.push_back(WriteJson(entry.params));
  EXPECT_THAT(sent, ElementsAre(R"({"strength":50,"milliseconds":50})", R"({"strength":100,"milliseconds":50})",
                                R"({"strength":255,"milliseconds":50})", R"({"strength":255,"milliseconds":50})"));
  EXPECT_EQ(Native::getSDKInt(), The<Device>().apiLevel);
  EXPECT_FALSE(Native::CheckAppIsInstalled("com.example.other"));
  EXPECT_THAT(log, Contains(" ********LaunchOtherApp "));
}

TEST_F(PlatformCallsTest, AOneTimeClipGoesBackToTheCurrentOneUnlessChangesAreHeld) {
  SceneObject& figure = Figure();
  const Skeleton& skeleton = figure.Get<Skeleton>();
  SkeletonControl& control = figure.Get<SkeletonControl>();
  control.SkeletonAnimChanged(5);
  // The clip lasts 0.5 seconds, so 0.6 runs past its end and the clip set before it must be back.
  control.SkeletonAnimOneTimePlay(2);
  EXPECT_EQ(skeleton.ClipOn(0), "anim2");
  RunFor(0.6);
  EXPECT_EQ(skeleton.ClipOn(0), "anim5");

  control.SetIsTopChange(true);
  // While the hold is on, a change of clip is ignored and anim5 keeps playing.
  control.SkeletonAnimChanged(4);
  EXPECT_EQ(skeleton.ClipOn(0), "anim5");
  control.SetIsTopChange(false);
  control.SkeletonAnimPaused();
  // A change after a pause must leave the time scale at 1, or the new clip would stand still.
  control.SkeletonAnimChanged(4);
  EXPECT_EQ(skeleton.ClipOn(0), "anim4");
  EXPECT_EQ(skeleton.timeScale, 1);

  // The default clip holds its last pose.
  control.SkeletonOneTimePlayDefault();
  // One second is past the clip's 0.5, yet anim4 does not return: time stands at 0 with Arm on its
  // last key.
  RunFor(1);
  EXPECT_EQ(skeleton.ClipOn(0), "animation");
  EXPECT_EQ(skeleton.timeScale, 0);
  EXPECT_NEAR(figure.FindChild("Arm")->rotation, 90, 0.1);
}

TEST_F(PlatformCallsTest, DisablingTheFigureBringsBackTheMusicThatItStopped) {
  SkeletonControl& control = Figure().Get<SkeletonControl>();
  AudioManager& audio = *AudioManager::Instance();
  audio.Initialize();
  control.BgMusicStop(false);
  EXPECT_EQ(audio.currentBgIndex, 0);
  // Stopping sets the index to 0; disabling the control must put 1 back and have the player
  // running.
  control.SetEnabled(false);
  EXPECT_EQ(audio.currentBgIndex, 1);
  EXPECT_TRUE(audio.bgmPlayer->IsPlaying());
}

}  // namespace
}  // namespace quorbit
