/*
 * Checks the posed figures of the kit, running each test once for every build in the list. The
 * fixture spawns the build and keeps its skeleton; a test then freezes a clip or lets it run, and
 * compares where the parts of the body are. Parts are found by their path below the figure, so the
 * paths are part of what each build must keep to.
 */
#include "engine/motion/skeleton.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

const char* const kBuilds[] = {"kit/toddler", "kit/child", "kit/woman",  "kit/man",    "kit/elder",
                               "kit/doctor",  "kit/chef",  "kit/police", "kit/farmer", "kit/firefighter",
                               "kit/painter", "kit/king",  "kit/queen"};

class KitPeopleTest : public RuntimeTest, public testing::WithParamInterface<const char*> {
 protected:
  SceneObject& person = Spawn(std::string("use: ") + GetParam());
  // Initialised from person, so it must stay declared after it: members are set up in the order of
  // their declaration.
  Skeleton& skeleton = person.Get<Skeleton>();

  // Holds a clip still, a second in.
  void Pose(const char* clip) {
    // Without a fade the new clip takes over at once, and clearing the tracks leaves nothing of
    // the last clip mixed into the pose.
    skeleton.fadeTime = 0;
    skeleton.ClearTracks();
    skeleton.Play(clip, {.loop = false});
    skeleton.timeScale = 1;
    RunFor(1);
    // Time stays stopped after this, so a test that wants the clip to move has to set timeScale
    // back to 1.
    skeleton.timeScale = 0;
    Step();
  }
  Rect Bounds(const char* path) const { return person.FindChild(path)->WorldBounds(); }
};

TEST_P(KitPeopleTest, EachHandSlotIsOnItsSideAndTheCarriedThingBeforeTheChest) {
  Pose("idle");
  const float middle = person.WorldPosition().x;
  EXPECT_GT(skeleton.Slot("hand").Owner().WorldPosition().x, middle);
  EXPECT_LT(skeleton.Slot("handLeft").Owner().WorldPosition().x, middle);
  EXPECT_TRUE(skeleton.Slot("hat").Owner().IsWithin(*person.FindChild("Figure/Body/Head")));
  EXPECT_TRUE(skeleton.Slot("carry").Owner().IsWithin(*person.FindChild("Figure/Body/Torso")));
}

// Sitting and running bend the knee: through every frame the shin must still meet the thigh, and a seated figure's
// soles the ground.
TEST_P(KitPeopleTest, TheKneesStayJoinedAndTheSeatedFeetOnTheGround) {
  Pose("idle");
  // The bottom of the left shoe in the idle pose stands for the ground that both seated shoes are
  // measured against at the end.
  const float ground = Bounds("Figure/LegL/Knee/Shoe").min.y;
  for (const char* clip : {"sit", "run", "walk", "cheer", "lie"}) {
    Pose(clip);
    // Pose has left the clip frozen, so it is played again and followed for 60 frames, which
    // checks the joints in between and not just one pose.
    skeleton.Play(clip);
    skeleton.timeScale = 1;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      for (const std::string leg : {"Figure/LegL", "Figure/LegMirror/LegR"}) {
        const SceneObject& knee = *person.FindChild(leg + "/Knee");
        const SceneObject& thigh = *person.FindChild(leg + "/Thigh");
        // In the leg's frame, which turns with the leg: the top of the shin lies within the thigh.
        const float shinTop = knee.ToParent().Point({0, knee.LocalRect().max.y}).y;
        // Knee and thigh each have a frame of their own, so both are brought into their parent's
        // before comparing; the 1 below is the tolerance at either end.
        const Rect within = thigh.ToParent().Bounds(thigh.LocalRect());
        EXPECT_LE(shinTop, within.max.y + 1) << clip << " " << leg << " " << frame;
        EXPECT_GE(shinTop, within.min.y - 1) << clip << " " << leg << " " << frame;
      }
    }
  }
  Pose("sit");
  EXPECT_NEAR(Bounds("Figure/LegL/Knee/Shoe").min.y, ground, 4);
  EXPECT_NEAR(Bounds("Figure/LegMirror/LegR/Knee/Shoe").min.y, ground, 4);
}

INSTANTIATE_TEST_SUITE_P(Builds, KitPeopleTest, testing::ValuesIn(kBuilds), [](const auto& info) {
  // Drops the four characters of "kit/", as a test name may not hold a slash; a hyphen is not
  // allowed either. "kit/chef" becomes "chef".
  std::string name = std::string(info.param).substr(4);
  std::erase(name, '-');
  return name;
});

}  // namespace
}  // namespace quorbit
