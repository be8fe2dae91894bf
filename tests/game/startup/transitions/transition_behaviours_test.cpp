/*
 * Checks movements that start by themselves: a pulsing scale, transitions played one after
 * another, and transitions played on enabling. The tests advance frames or seconds and read the
 * scale, active state or rotation.
 */
#include "game/startup/transitions/appear_transitions.h"
#include "game/startup/transitions/pulse_scale.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class TransitionBehavioursTest : public RuntimeTest {};

TEST_F(TransitionBehavioursTest, APulseGrowsThenShrinksFromAboutItsSizeAndStopsForGoodWhenDeactivated) {
  SceneObject& object = Spawn("{scale: 2, PulseScale: }");
  // Sixty steps grow 2 by a tenth to 2.2. The next step is back near 2, 59 more shrink it to 1.8,
  // and 31 later growth is half done at 2.1.
  Step(60);
  EXPECT_NEAR(object.scale.x, 2.2f, 1e-4f);
  Step();
  EXPECT_NEAR(object.scale.x, 2, 0.01f);
  Step(59);
  EXPECT_NEAR(object.scale.y, 1.8f, 1e-4f);
  Step(31);
  EXPECT_NEAR(object.scale.x, 2.1f, 0.01f);

  object.SetActive(false);
  Step();
  object.SetActive(true);
  const Vec2 stopped = object.scale;
  Step(30);
  EXPECT_EQ(object.scale, stopped);
}

TEST_F(TransitionBehavioursTest, DelayedTransitionsStartInTurnAndEnabledOnesAtEachEnabling) {
  SceneObject& root = Spawn(R"(
children:
  A: {active: false}
  B: {active: false}
  Dial: {}
  ShowA: {plays: {show: A}}
  ShowB: {plays: {show: B}}
  Turn: {plays: {turn: Dial, by: 10, in: 0}}
  Holder: {EnableSoundTransitions: {transtion: Turn}}
DelayedAppearTransitions: {transtions: [{transtion: ShowA, delay: 0.5}, {transtion: ShowB, delay: 1}]}
)");
  const auto isActive = [&](const char* name) { return root.FindChild(name)->IsActive(); };
  Step();
  EXPECT_TRUE(isActive("A"));
  EXPECT_FALSE(isActive("B"));
  // A showed in the first step, so its delay of 0.5 is the wait before B.
  RunFor(0.45);
  EXPECT_FALSE(isActive("B"));
  RunFor(0.05);
  EXPECT_TRUE(isActive("B"));

  SceneObject& holder = *root.FindChild("Holder");
  for (int i = 0; i < 2; ++i) {
    holder.SetActive(false);
    holder.SetActive(true);
  }
  Step();
  // Spawning enabled the holder once and the loop twice more: 3 turns of 10.
  EXPECT_FLOAT_EQ(root.FindChild("Dial")->rotation, 30);
}

}  // namespace
}  // namespace quorbit
