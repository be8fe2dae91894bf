/*
 * Plays scripted touches on small scenes and checks what gestures, draggables, pinch scaling, the
 * back button and the motion sensors make of them. Show builds a scene from YAML, Named finds an
 * object in it, and Play runs steps such as a tap or a drag. Where a test needs exact events, it
 * posts them to Input directly and they take effect in the frames that follow.
 */
#include "engine/input/input.h"

#include "engine/input/draggable.h"
#include "engine/input/finger_listener.h"
#include "engine/input/motion_sensors.h"
#include "engine/input/pretend_phone.h"
#include "engine/ui/button.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

using InputTest = DriverTest;

TEST_F(InputTest, EachGestureIsToldFromTheOthersAndOnlyWhereItBegins) {
  Show(R"(
Pad: {size: 600, Panel: {}, Gestures: {}, SwipeDetector: {requiredAngle: 270, requiredArc: 90}, Selectable: {}}
Other: {at: [0, 900], size: 300, Panel: {}})");
  std::string heard;
  const auto note = [&](auto& signal, std::string word) { signal.Subscribe([&, word](auto...) { heard += word; }); };
  Gestures& gestures = Named("Pad").Get<Gestures>();
  note(gestures.onFingerTap, "tap ");
  note(gestures.onDoubleTap, "double ");
  note(gestures.onHold, "hold ");
  note(Named("Pad").Get<SwipeDetector>().onSwipe, "swipe ");
  note(Named("Pad").Get<SwipeDetector>().onMultiSwipe, "multi ");
  note(Named("Pad").Get<Selectable>().onSelect, "( ");
  note(Named("Pad").Get<Selectable>().onDeselect, ") ");
  // A pinch can be reported many times while it lasts, so repeats in a row are written once.
  gestures.onPinch.Subscribe([&](float) { heard += heard.ends_with("pinch ") ? "" : "pinch "; });

  const std::pair<const char*, const char*> cases[] = {
      {"tap Pad\nwait 1\ntap Pad", "( tap ) ( tap ) "},
      {"double-tap Pad", "( tap ) ( tap double ) "},
      {"hold Pad 2", "( hold ) "},
      {"swipe Pad left", "( swipe ) "},
      {"swipe Pad up", "( ) "},
      {"swipe Pad left 2", "( swipe ) swipe multi "},
      {"drag Pad by -500 0", "( ) "},
      {"pinch Pad 0.5", "( pinch ) "},
      {"tap Other\npinch Other 2\ndrag Other to Pad", ""},
  };
  for (const auto& [steps, expected] : cases) {
    heard.clear();
    Play(steps);
    // Lets a gesture run out before the next case, so that a tap is not paired with the one
    // before.
    Play("wait 1");
    EXPECT_EQ(heard, expected) << steps;
  }
}

TEST_F(InputTest, APropFollowsTheFingerInATurnedAndScaledParentWithoutBeingTapped) {
  Show("Stage: {rotation: 90, scale: 2, children: {Prop: {use: draggable, size: 100, Panel: {}, Button: {}}}}");
  Named("Prop").Get<Button>().onTap.Subscribe([] { ADD_FAILURE() << "a drag is no tap"; });
  Play("drag Prop by 300 100");
  // Undoing the parent's quarter turn makes (300, 100) into (100, -300), and undoing its scale of
  // 2 halves that.
  EXPECT_LT(glm::distance(Named("Prop").position, Vec2(50, -150)), 0.01);
}

TEST_F(InputTest, ADragHeedsItsLimitsAndIsCancelledByDisabling) {
  Show("Prop: {use: draggable, vertical: false, size: 200, Panel: {}, PositionConstraint: {maxPosition: 200}}");
  Draggable& drag = Named("Prop").Get<Draggable>();
  int ends = 0;
  drag.onEnd.Subscribe([&] { ++ends; });
  Play("drag Prop by 500 -300");
  // The 500 stops at the limit of 200, and the -300 is dropped because the drag is not vertical.
  EXPECT_EQ(Named("Prop").position, Vec2(200, 0));

  Play("press Prop\nmove by -100 0");
  EXPECT_TRUE(Draggable::IsAnyDragging());
  drag.SetEnabled(false);
  drag.SetEnabled(true);
  Play("move by -300 0\nrelease");
  drag.interactable = false;
  Play("drag Prop by -300 0");
  // Only the 100 moved before disabling counts: enabling again does not resume the drag, and the
  // last one finds it not interactable. Neither adds to ends.
  EXPECT_NEAR(Named("Prop").position.x, 100, 0.01);
  EXPECT_EQ(ends, 1);

  drag.interactable = true;
  Play("press Prop\nmove by -100 0");
  Named("Prop").Destroy();
  Play("move by -100 0\nrelease");
  EXPECT_EQ(ends, 1);
}

TEST_F(InputTest, FingersAndTheWheelScaleWithinLimits) {
  Show("Shield: {size: 80, Panel: {}, PinchScale: {maxScale: 2.5}}");
  Play("pinch Shield 2");
  EXPECT_NEAR(Named("Shield").scale.x, 2, 0.001);
  The<Input>().Post(PinchEvent{Vec2(10), 0.5f});
  The<Input>().Post(PinchEvent{Named("Shield").WorldPosition(), 2});
  Step();
  // The pinch at (10, 10) misses the shield. Had it counted, the scale would go from 2 to 1 and
  // back to 2; instead it goes towards 4 and stops at 2.5.
  EXPECT_NEAR(Named("Shield").scale.x, 2.5, 0.001);
}

TEST_F(InputTest, ATouchShorterThanAFrameIsStillSeenDown) {
  The<Input>().Post(TouchEvent{TouchEvent::Step::Down, 0, Vec2(5)});
  The<Input>().Post(TouchEvent{TouchEvent::Step::Up, 0, Vec2(5)});
  Step();
  const Handle<Finger> finger = The<Fingers>().Primary();
  // Both events arrive in one frame, yet the release is held back to the next, so code that looks
  // once a frame still sees the finger down.
  EXPECT_TRUE(finger->down && !finger->up);
  Step();
  EXPECT_TRUE(!finger->down && finger->up);
  Step();
  EXPECT_FALSE(finger);
}

TEST_F(InputTest, BackIsPressedOnceAndHeldMeanwhile) {
  int pressed = 0;
  int held = 0;
  const Input& input = The<Input>();
  runtime->On(Phase::Update).Subscribe([&] { pressed += input.WasBackPressed(), held += input.IsBackHeld(); });
  Play("back 0.5\nwait 1");
  EXPECT_EQ(pressed, 1);
  // Half a second is 30 frames, and one more still counts as held.
  EXPECT_EQ(held, 31);
}

TEST_F(InputTest, KeysTurnThePhoneAndTheAttitudeFollows) {
  using enum DeviceOrientation;
  const std::pair<PretendPhone::Keys, DeviceOrientation> cases[] = {
      {{.left = true}, LandscapeLeft},   {{.upsideDown = true}, PortraitUpsideDown},
      {{.right = true}, LandscapeRight}, {{.faceUp = true}, FaceUp},
      {{.faceDown = true}, FaceDown},    {{}, Portrait}};
  MotionSensors& sensors = The<MotionSensors>();
  sensors.gyroscopeEnabled = true;
  PretendPhone phone;
  for (const auto& [keys, orientation] : cases) {
    The<Input>().Post(AccelerationEvent{phone.Advance(keys, 2)});
    RunFor(8);
    EXPECT_EQ(sensors.Orientation(), orientation);
    // The attitude turns gravity as the phone feels it into gravity as a phone lying face up feels
    // it.
    EXPECT_LT(glm::distance(sensors.Attitude() * GravityIn(orientation), GravityIn(FaceUp)), 0.01);
  }
  EXPECT_GT(glm::length(phone.Advance({.shake = true}, 0)), 3.2);
}

}  // namespace
}  // namespace quorbit
