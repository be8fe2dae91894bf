/*
 * Builds scenes from YAML with transitions and animators in them, plays them and checks where the
 * objects end up. Calls written in the YAML land in a Diary, which notes each with the time, so
 * the order and the moment of steps and states can be compared as one list. The last test checks
 * the mistakes reported while the YAML is read.
 */
#include "engine/motion/animator.h"
#include "engine/motion/transitions.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class Diary : public Component {
 public:
  static void Describe(Type<Diary>& type) { type.Handler("Note", &Diary::Note); }
  // One decimal hides the fraction of a frame by which a call misses its moment.
  void Note(const std::string& what) { notes.push_back(Format("{0}@{1:0.0}", what, The<Clock>().Time())); }
  std::vector<std::string> notes;
};

class AuthoredMotionTest : public RuntimeTest {
 protected:
  // The type has to be registered before Spawn meets its name in the YAML.
  AuthoredMotionTest() { The<TypeRegistry>().Add<Diary>(); }
};

TEST_F(AuthoredMotionTest, StepsAreChainedJoinedAndDelayed) {
  SceneObject& root = Spawn(R"yaml(
Diary:
children: {Cat: , Basket: {at: [70, 0]}, Ghost: }
transitions:
  Story:
    - {move: Cat, onto: Basket, in: 1, call: root.Note(start)}
    - {fade: Cat, to: 0.5, in: 2, delay: 0.5, with: true}
    - {wait: 0.5}
    - {hide: Ghost, call: root.Note(end)}
    - {turn: Cat, by: 30, in: 0.1, times: 2, back: true}
)yaml");
  Transition& story = root.FindChild("Story")->Get<Transition>();
  SceneObject& cat = *root.FindChild("Cat");
  story.Play();
  RunFor(1);
  EXPECT_EQ(cat.position, Vec2(70, 0));
  EXPECT_TRUE(root.FindChild("Ghost")->IsActive());
  RunFor(2.4);
  EXPECT_FALSE(story.IsPlaying() || root.FindChild("Ghost")->IsActive());
  EXPECT_EQ(cat.Get<CanvasGroup>().alpha, 0.5f);
  EXPECT_EQ(cat.rotation, 0);
  // The fade begins at 0.5 and lasts 2 seconds, so it outlives the move, and the wait of 0.5 after
  // it ends at 3.0.
  EXPECT_THAT(root.Get<Diary>().notes, ElementsAre("start@0.0", "end@3.0"));
}

// A step `with` the one before starts as that one begins, after its delay; a step's second verb starts with its first.
TEST_F(AuthoredMotionTest, AStepWithTheOneBeforeWaitsForItsDelay) {
  SceneObject& root = Spawn(R"yaml(
Diary:
children: {Cat: }
transitions:
  Story:
    - {call: root.Note(bubble), delay: 1}
    - {call: root.Note(with), with: true}
    - {call: root.Note(later), delay: 0.5, with: true}
    - {scale: Cat, to: 2, in: 1, delay: 1, call: root.Note(verb)}
)yaml");
  root.FindChild("Story")->Get<Transition>().Play();
  RunFor(4);
  // The first delay gives 1.0, which the second step shares; the third adds 0.5 to that. The last
  // follows the third after its own delay of 1 second, at 2.5.
  EXPECT_THAT(root.Get<Diary>().notes, ElementsAre("bubble@1.0", "with@1.0", "later@1.5", "verb@2.5"));
}

TEST_F(AuthoredMotionTest, ChainsPlayByPositionOrAsASetAndReplayingLosesNothing) {
  SceneObject& root = Spawn(R"(
plays: [[{move: self, by: [1, 0]}, {move: self, by: [1, 0]}], [{scale: self, by: [0, 5]}]]
children: {Wheel: {plays: {turn: self, by: 90}}, Fan: {plays: {turn: self, by: 360, playOnStart: true, repeat: true}}}
)");
  Transition::At(root, 1).Play();
  Step(3);
  Transition::At(root, 1).Play();
  RunFor(1);
  // Replaying after three frames does not lose the rest of the first run: 1 + 5 + 5 = 11.
  EXPECT_EQ(root.scale, Vec2(1, 11));
  EXPECT_TRUE(root.Child(1).Get<Transition>().IsPlaying());
  Transition::PlayAll(root);
  RunFor(1);
  EXPECT_EQ(root.position, Vec2(2, 0));
  EXPECT_EQ(root.scale, Vec2(1, 16));
  EXPECT_EQ(root.Child(0).rotation, 90);
}

TEST_F(AuthoredMotionTest, AnAnimatorFollowsTriggersAndBoolsAndCallsItsEvents) {
  SceneObject& original = Spawn(R"yaml(
Diary:
Animator:
  states:
    Idle: {tracks: {Lid.rotation: {0: 0}}, onEnter: Note(idle)}
    Open: {tracks: {Lid.rotation: {0: 0, 1: 90, ease: Linear}, Lid.active: {0: true, 1: false}}, next: Idle}
    Spin: {length: 1, loop: true, events: {0: Note(lap), 0.5: Note(half)}}
  rules: [{to: Spin, from: Idle, when: Windy}, {to: Idle, from: Spin, unless: Windy}]
children: {Lid: }
)yaml");
  // The clone is animated, so the tracks must find the clone's own Lid; the original's stays at 0.
  SceneObject& root = The<World>().Clone(original);
  Animator& animator = root.Get<Animator>();
  animator.speed = 2;
  animator.SetTrigger("Open");
  RunFor(0.25);
  EXPECT_NEAR(root.Child(0).rotation, 45, 0.01);
  EXPECT_EQ(original.Child(0).rotation, 0);
  animator.SetBool("Windy", true);
  RunFor(0.25);
  EXPECT_FALSE(root.Child(0).IsActiveInHierarchy());
  animator.speed = 1;
  RunFor(1.2);
  animator.SetBool("Windy", false);
  Step();
  // At double speed Open leads to Idle at 0.5, and only there does the rule for Windy apply, so
  // idle and lap share that time. Back at speed 1, half comes at 1.0 and the next lap at 1.5.
  EXPECT_THAT(root.Get<Diary>().notes,
              ElementsAre("idle@0.0", "idle@0.5", "lap@0.5", "half@1.0", "lap@1.5", "idle@1.7"));
}

TEST_F(AuthoredMotionTest, MistakesAreFoundWhenTheFileIsRead) {
  const std::pair<std::string, std::string> cases[] = {
      {"plays: {grow: self}", "test.yaml:1: expected the step to have one of call,"},
      {"plays: {scale: self, too: 2}", "has no field \"too\""},
      {"plays: {tint: self, to: $ink}", "to have something to tint"},
      {"Animator: {states: {Idle: {next: Gone}}}", "a state named \"Gone\""},
      {"Animator: {states: {Idle: {tracks: {wobble: {0: 1}}}}}", "expected \"wobble\" to be a field"},
  };
  for (const auto& [yaml, message] : cases) EXPECT_THAT(ErrorFrom([&] { Spawn(yaml); }), HasSubstr(message));
}

}  // namespace
}  // namespace quorbit
