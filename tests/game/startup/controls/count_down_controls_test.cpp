/*
 * Checks a countdown that shows whole seconds, can be paused, stopped or extended, and fires an
 * event at zero. The fixture wires that event to hide a child object, so completion is read from
 * the scene. Tests move time forward in steps that fall just before or on a tick.
 */
#include "game/startup/controls/count_down_controls.h"

#include "engine/core/clock.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class CountDownControlsTest : public RuntimeTest {
 protected:
  CountDownControls& Spawn(float totalTime) {
    // The name hides the base class's Spawn, hence the qualified call. Doubled braces come out of
    // Format as single ones.
    root = &RuntimeTest::Spawn(Format(R"(
CountDownControls: {{countdownText: Count, TotalTime: {0}, onComplete: Done.SetActive(false)}}
children: {{Count: {{text: ""}}, Done: }}
)",
                                      totalTime));
    return root->Get<CountDownControls>();
  }

  std::string Shown() const { return root->FindChild("Count")->Get<Text>().text; }
  bool IsComplete() const { return !root->FindChild("Done")->IsActive(); }

  SceneObject* root = nullptr;
};

TEST_F(CountDownControlsTest, TicksOnRealTimeWhileTheGameStandsStillAndCompletesAfterTheLast) {
  CountDownControls& countdown = Spawn(3);
  The<Clock>().SetTimeScale(0);
  countdown.PlayCountDown();
  EXPECT_EQ(Shown(), "3");
  RunFor(0.95);
  EXPECT_EQ(Shown(), "3");
  RunFor(0.05);
  EXPECT_EQ(Shown(), "2");
  // This brings the total to 2.95 seconds, just short of the third tick, which the last 0.05 then
  // reaches.
  RunFor(1.95);
  EXPECT_EQ(Shown(), "1");
  EXPECT_FALSE(IsComplete());
  RunFor(0.05);
  EXPECT_EQ(Shown(), "0");
  EXPECT_TRUE(IsComplete());
}

TEST_F(CountDownControlsTest, APausedCountHoldsAndAStoppedOneNeverCompletes) {
  CountDownControls& countdown = Spawn(5);
  // Pausing before the start has no lasting effect: the count still goes from 5 to 4 in the next
  // second.
  countdown.PauseCountDown();
  countdown.PlayCountDown();
  RunFor(1);
  countdown.PauseCountDown();
  RunFor(10);
  EXPECT_EQ(Shown(), "4");
  countdown.ResumeCountDown();
  RunFor(1);
  EXPECT_EQ(Shown(), "3");
  countdown.StopCountDown();
  RunFor(10);
  EXPECT_EQ(Shown(), "3");
  EXPECT_FALSE(IsComplete());
}

TEST_F(CountDownControlsTest, ExtraTimeRestartsTheCountAndReadingTheTimeChangesNothing) {
  CountDownControls& countdown = Spawn(60);
  countdown.PlayCountDown();
  RunFor(10);
  // Ten seconds into a count of 60 this gives 10, the seconds counted off so far, and a second
  // call gives the same.
  EXPECT_EQ(countdown.GetRemainingTime(), 10);
  EXPECT_EQ(countdown.GetRemainingTime(), 10);
  countdown.AddExtraTime();
  EXPECT_EQ(Shown(), "60");
  EXPECT_EQ(countdown.GetRemainingTime(), 60);
  RunFor(5);
  EXPECT_EQ(countdown.GetRemainingTime(), 65);

  // Disabling ends the count, and takes it back to the whole total.
  countdown.SetEnabled(false);
  RunFor(5);
  EXPECT_EQ(countdown.GetRemainingTime(), 60);
  countdown.SetEnabled(true);
  countdown.PlayCountDown();
  countdown.PlayCountDown();  // Only one count runs.
  RunFor(2);
  EXPECT_EQ(Shown(), "58");
}

TEST_F(CountDownControlsTest, AFractionOfASecondLeftOverNeverTakesTheCountBelowZero) {
  CountDownControls& countdown = Spawn(2.5f);
  countdown.PlayCountDown();
  // The half second is dropped from the text. Two ticks then take 2 to 0 and complete the count,
  // and the leftover half must not cause another tick.
  EXPECT_EQ(Shown(), "2");
  RunFor(2);
  EXPECT_EQ(Shown(), "0");
  EXPECT_TRUE(IsComplete());
  RunFor(2);
  EXPECT_EQ(Shown(), "0");
}

}  // namespace
}  // namespace quorbit
