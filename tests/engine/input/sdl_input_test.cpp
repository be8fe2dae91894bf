/*
 * Feeds made-up SDL events to SdlInput and checks the swipes, pinches, back presses and sensor
 * readings that come out in the engine. Translate takes in one event, and Frames then calls Update
 * before each Step, so that the frame sees what the desktop input has gathered.
 */
#include "engine/input/sdl_input.h"

#include <SDL2/SDL_events.h>

#include "engine/input/finger_listener.h"
#include "engine/input/input.h"
#include "engine/input/motion_sensors.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

class DesktopTest : public DriverTest {
 protected:
  void Key(SDL_Keycode key, bool down) {
    input.Translate({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.sym = key}}});
  }

  void MouseButton(Uint32 type, int x, int y) {
    input.Translate({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      input.Update();
      Step();
    }
  }

  SdlInput input;
};

TEST_F(DesktopTest, ShiftAddsAFingerAndTheWheelPinchesAtThePointer) {
  Show("Ball: {size: 400, Panel: {}, PinchScale: {}}");
  int swipedWith = 0;
  // Window y grows downwards, so the move from 600 to 480 is a swipe with way.y above zero.
  The<Fingers>().multiSwiped.Subscribe([&](Finger&, Vec2 way, int count) { swipedWith = way.y > 0 ? count : 0; });
  Key(SDLK_LSHIFT, true);
  MouseButton(SDL_MOUSEBUTTONDOWN, 270, 600);
  input.Translate({.motion = {.type = SDL_MOUSEMOTION, .x = 270, .y = 480}});
  MouseButton(SDL_MOUSEBUTTONUP, 270, 480);
  Frames(2);
  EXPECT_EQ(swipedWith, 2);

  input.Translate({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2}});
  Frames(1);
  // A wheel step scales by 1.1, and two give 1.1 * 1.1 = 1.21. The event is given no position; the
  // pointer's last one lies on the ball.
  EXPECT_NEAR(Named("Ball").scale.x, 1.21, 0.001);
}

TEST_F(DesktopTest, KeysGoBackShakeAndTilt) {
  MotionSensors& sensors = The<MotionSensors>();
  sensors.hasAccelerometer = false;
  Key(SDLK_ESCAPE, true);
  Key(SDLK_SPACE, true);
  // Space is up again before the first frame, and the shake must still show.
  Key(SDLK_SPACE, false);
  Frames(1);
  EXPECT_TRUE(The<Input>().WasBackPressed());
  EXPECT_GT(glm::length(sensors.Acceleration()), 3.2);

  Key(SDLK_f, true);
  Frames(40);
  EXPECT_EQ(sensors.Orientation(), DeviceOrientation::FaceDown);
}

}  // namespace
}  // namespace quorbit
