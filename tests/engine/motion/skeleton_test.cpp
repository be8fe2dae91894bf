/*
 * Plays clips on a small two-boned figure and reads the bones' rotations, to check how tracks
 * override each other, how queued clips follow, when completions fire and how fades join poses.
 * With fadeTime 0 a bone takes its clip's value at once, which lets tests compare exact angles.
 * The last test runs the mascot's clips instead.
 */
#include "engine/motion/skeleton.h"

#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class SkeletonTest : public RuntimeTest {
 protected:
  SceneObject& figure = Spawn(R"(
children: {Arm: {rotation: 5}, Leg: }
Skeleton:
  fadeTime: 0
  clips:
    wave: {Arm.rotation: {0: 0, 1: 100, ease: Linear}, Leg.rotation: {0: 7}}
    point: {Arm.rotation: {0: -100, 0.5: -100}}
    kick: {Leg.rotation: {0: 0, 1: 60, ease: Linear}})");
  // Members are set up in the order they are declared, so these three must stay below figure.
  Skeleton& skeleton = figure.Get<Skeleton>();
  float& arm = figure.FindChild("Arm")->rotation;
  float& leg = figure.FindChild("Leg")->rotation;
};

TEST_F(SkeletonTest, TheSecondTrackOverridesTheFirstAndFreedBonesGoBackToRest) {
  skeleton.Play("wave");
  skeleton.Play("kick", {.track = 1, .loop = false});
  skeleton.timeScale = 2;
  RunFor(0.75);
  // 0.75 seconds at double speed are 1.5 seconds of clip: wave has looped to its middle, and kick,
  // which does not loop, holds its end.
  EXPECT_NEAR(arm, 50, 0.1);
  EXPECT_EQ(leg, 60);

  skeleton.Play("kick");
  Step();
  EXPECT_EQ(arm, 5);
  arm = 33;
  skeleton.ClearTracks();
  Step();
  // The arm was freed in the step before and is no longer written, so the 33 set by hand stays.
  EXPECT_EQ(arm, 33);
  EXPECT_EQ(leg, 0);
}

TEST_F(SkeletonTest, QueuedClipsFollowAPassAndOnlyClipsThatFinishOneReportIt) {
  std::vector<std::string> completed;
  const auto note = [&](Event<>& event, std::string name) {
    event.Subscribe([&completed, name] { completed.push_back(Format("{0}@{1:0.0}", name, The<Clock>().Time())); });
  };
  note(skeleton.Play("kick", {}), "replaced");
  note(skeleton.Queue("kick", {}), "dropped");
  note(skeleton.Play("wave", {}), "wave");
  note(skeleton.Queue("point", {}), "point");
  RunFor(4);
  // Playing wave discards both kicks. The queued point follows after one pass of the looping wave
  // and is 0.5 long; its later passes are not reported again.
  EXPECT_THAT(completed, ElementsAre("wave@1.0", "point@1.5"));
  EXPECT_EQ(skeleton.ClipOn(0), "point");
  EXPECT_THAT(ErrorFrom([&] { skeleton.Play("fly"); }), HasSubstr("a clip named \"fly\""));
  EXPECT_EQ(skeleton.ClipOn(0), "point");
}

TEST_F(SkeletonTest, ACompletionMayFreezeTheLastPoseOrPlayAnotherClip) {
  skeleton.Play("wave", {}).Subscribe([&] { skeleton.timeScale = 0; });
  RunFor(1.5);
  EXPECT_EQ(arm, 100);
  skeleton.timeScale = 1;
  RunFor(0.25);
  EXPECT_NEAR(arm, 25, 0.1);

  skeleton.Play("point", {}).Subscribe([&] { skeleton.Play("kick"); });
  RunFor(1);
  // Point completes at 0.5, which leaves kick half of its second: 30 of 60 degrees.
  EXPECT_NEAR(leg, 30, 0.1);
}

TEST_F(SkeletonTest, FadesMakeNoJumpEvenWhenCutShort) {
  skeleton.fadeTime = 0.5f;
  skeleton.Play("point");
  Step();
  EXPECT_EQ(arm, -100);
  for (const auto& [clip, frames] : {std::pair{"wave", 10}, {"kick", 5}, {"point", 10}, {"kick", 40}}) {
    skeleton.Play(clip);
    for (int frame = 0; frame < frames; ++frame) {
      const float before = arm;
      Step();
      // A fade lasts 30 frames, so the first three are cut short. Without blending, going from
      // -100 to the start of wave would jump 100 degrees in one frame.
      EXPECT_NEAR(arm, before, 8) << clip;
    }
  }
  EXPECT_EQ(arm, 5);
}

TEST_F(SkeletonTest, TheMascotsClipsLoopWithoutASeamAndCarryHisSlotsWithHisFace) {
  SceneObject& mascot = Spawn("use: mascot");
  Skeleton& tovan = mascot.Get<Skeleton>();
  tovan.fadeTime = 0;
  const SceneObject& face = *mascot.FindChild("Hips/Body/Face");
  for (const char* slot : {"hair", "eyes", "mouth"}) EXPECT_TRUE(tovan.Slot(slot).Owner().IsWithin(face)) << slot;

  for (const char* clip : {"idle", "blink", "walk", "cheer", "sulk"}) {
    const auto shownCorners = [&] {
      std::vector<Vec2> corners;
      for (const SceneObject* part : mascot.Subtree(Search::ActiveOnly)) {
        if (part->scale != Vec2(0)) corners.push_back(part->WorldBounds().max);
      }
      return corners;
    };
    tovan.timeScale = 0;
    tovan.ClearTracks();
    tovan.Play(clip, {.loop = false});
    Step();
    const auto first = shownCorners();
    tovan.timeScale = 1;
    RunFor(tovan.ClipLength(clip) + 0.1);
    // Not looping, the clip holds its last pose, so equal corners mean that its end meets its
    // beginning.
    EXPECT_EQ(shownCorners(), first) << clip;
  }
}

}  // namespace
}  // namespace quorbit
