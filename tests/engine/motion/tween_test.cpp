/*
 * Checks easing curves by their values, then sets tweens going on a single Box and looks at where
 * it stands. RunFor() moves time on, and the expectations compare the box with values worked out
 * for that moment, so changing a duration, delay or ease means working them out again.
 */
#include "engine/motion/tweens.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class TweenTest : public RuntimeTest {
 protected:
  SceneObject& box = The<World>().Create("Box");
};

TEST(Easing, EveryEaseRunsWithoutAJumpFromZeroToOne) {
  for (int number = 0; number <= static_cast<int>(Ease::InOutBounce); ++number) {
    const Easing easing(static_cast<Ease>(number));
    // A change of 0.05 per thousandth allows 50 times the average speed, so steep eases pass while
    // a larger break between two pieces fails.
    for (int i = 0; i < 1000; ++i)
      ASSERT_NEAR(easing(i / 1000.0f), easing((i + 1) / 1000.0f), 0.05f) << ToText(easing.ease) << i;
  }
  EXPECT_FLOAT_EQ(Easing(Ease::OutQuad)(0.5f), 0.75f);
  EXPECT_NEAR(Easing(Ease::OutBack)(0.58f), 1.1f, 0.001f);
  // Agrees with 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Curve().Evaluate(0.25f), 0.15625f);
  const Curve straight{{{0, 0, 2, 2}, {2, 4, 2, 2}}};
  EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 1);
}

TEST_F(TweenTest, ATweenStartsFromWhereThingsStandAfterItsDelayAndCanPause) {
  int completions = 0;
  const Tween tween = TurnTo(box, 820, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
  RunFor(0.25);
  box.rotation = 100;
  RunFor(0.75);
  // The start angle is read when the delay ends, so it is 100, not 0, and half way to 820 is 460.
  EXPECT_NEAR(box.rotation, 460, 0.01);
  tween.Pause();
  RunFor(5);
  tween.Play();
  RunFor(0.5);
  EXPECT_EQ(box.rotation, 820);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, SequencesOrderTheirPartsAndLoop) {
  std::string calls;
  Sequence(box)
      .AppendCallback([&] { calls += 'a'; })
      .Append(MoveTo(box, {10, 0}, 1).SetEase(Ease::Linear))
      .Join(ScaleTo(box, Vec2(2), 0))
      .Append(MoveTo(box, {10, 10}, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { calls += 'c'; })
      .InsertCallback(0.5f, [&] { calls += 'b'; })
      .SetLoops(2)
      .OnComplete([&] { calls += '!'; });
  RunFor(1.5);
  EXPECT_NEAR(box.position.y, 5, 0.01);
  EXPECT_EQ(box.scale, Vec2(2));
  RunFor(1);
  // The second loop starts again from (0, 0); going on from (10, 10) would give (10, 5) here.
  EXPECT_NEAR(glm::distance(box.position, Vec2(5, 0)), 0, 0.01);
  RunFor(1.5);
  EXPECT_EQ(box.position, Vec2(10, 10));
  EXPECT_EQ(calls, "abcabc!");

  // The way back passes 90 again and ends at 0 after 0.4 s.
  Sequence(box).Append(TurnTo(box, 90, 0.1f)).Append(TurnTo(box, 45, 0.1f)).SetLoops(2, LoopType::Yoyo);
  Sequence(box).OnComplete([&] { calls = "empty"; });
  RunFor(0.2);
  EXPECT_NEAR(box.rotation, 45, 0.01);
  RunFor(0.2);
  EXPECT_NEAR(box.rotation, 0, 0.01);
  EXPECT_EQ(calls, "empty");
}

TEST_F(TweenTest, TweensEndByTargetWithItAndFromTheirOwnCallbacks) {
  CanvasGroup& group = box.Add<CanvasGroup>();
  FadeTo(group, 0, 9);
  MoveTo(box, {5, 5}, 9).SetLoops(Tween::kForever);
  // Passing true completes what it ends: the fade jumps to 0, but an endless loop has no end to
  // jump to, so the box stays put.
  The<TweenPlayer>().Kill(box, true);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(box.position, Vec2(0));
  EXPECT_FALSE(The<TweenPlayer>().IsTweening(box));

  const Sequence sequence(box);
  sequence.AppendCallback([&] { sequence.Kill(true); }).AppendCallback([] { FAIL() << "ran after the kill"; });
  DelayedCall(box, 0, [] { throw Error("no"); });
  DelayedCall(box, 0.5f, [&] { box.Destroy(); });
  DelayedCall(box, 0.6f, [] { FAIL() << "outlived its target"; });
  const Handle<SceneObject> handle = box;
  // Delayed calls come due even at time scale 0.
  The<Clock>().SetTimeScale(0);
  RunFor(1);
  EXPECT_FALSE(handle);
  EXPECT_THAT(TakeFaults(), ElementsAre("no"));
}

TEST_F(TweenTest, OverlappingWobblesReturnAndPathsPassTheirPoints) {
  box.position = {100, 100};
  ShakePosition(box, Vec2(30), 0.5f);
  RunFor(0.22);
  EXPECT_GT(glm::distance(box.position, Vec2(100)), 5);
  // The punch starts while the shake has the box displaced, and must not take that spot for home.
  PunchPosition(box, {50, 0}, 0.5f);
  RunFor(1);
  EXPECT_NEAR(glm::distance(box.position, Vec2(100)), 0, 0.001);

  MoveAlong(box, {{200, 200}, {300, 100}}, 1).SetEase(Ease::Linear);
  RunFor(0.5);
  // Both legs are equally long, so half the time reaches the first point.
  EXPECT_NEAR(glm::distance(box.position, Vec2(200)), 0, 0.1);
  RunFor(0.5);
  EXPECT_EQ(box.position, Vec2(300, 100));
}

}  // namespace
}  // namespace quorbit
