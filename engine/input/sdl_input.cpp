/*
 * Translates SDL's mouse, touch, key, text and sensor events into the engine's own and posts them
 * to Input. Translate sorts each event by its type, while Update follows the text focus and,
 * without an accelerometer, posts a reading made from the keys. The mouse plays finger 0, and
 * finger 1 as well if shift is held when it is pressed. Key events feed two sets, the keys held
 * and those struck since the last Update, which the mouse and the pretended phone read.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/motion_sensors.h"
#include "engine/render/screen.h"
#include "engine/ui/text_field.h"

namespace quorbit {
namespace {

constexpr float kPinchPerNotch = 1.1f;
// In screen units, from the mouse to the second finger it plays.
constexpr Vec2 kSecondFingerOffset{140, 0};

// SDL measures the mouse in the desktop's points, which on a dense display are not pixels.
Vec2 PixelsPerPoint(SDL_Window* window) {
  // Without a window to measure, a point counts as a pixel.
  if (!window) return Vec2(1);
  glm::ivec2 points(1);
  SDL_GetWindowSize(window, &points.x, &points.y);
  // A window 1600 pixels wide that SDL calls 800 points wide gives 2.
  return The<Screen>().windowPixels / Vec2(points);
}

// Kept on the screen, so that nothing can be dragged out of reach.
Vec2 ScreenPoint(Vec2 pixel) { return glm::clamp(The<Screen>().FromWindow(pixel), Vec2(0), The<Screen>().Size()); }

Vec2 MousePoint(Uint32 window, int x, int y) {
  return ScreenPoint(Vec2(x, y) * PixelsPerPoint(SDL_GetWindowFromID(window)));
}

}  // namespace

SdlInput::SdlInput() {
  // Without these two hints SDL may also report a touch as a mouse press, or the reverse, and one
  // press would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Lets the click that brings the window to the front count as a press too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Text input stays off until FollowTextFocus finds a field in use.
  SDL_StopTextInput();
  OpenSensors();
}

SdlInput::~SdlInput() {
  // The sensors have to be closed before their subsystem is shut down.
  for (const SDL_SensorID id : sensors) SDL_SensorClose(SDL_SensorFromInstanceID(id));
  if (sensorsStarted) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlInput::OpenSensors() {
  // Remembered so that the destructor shuts down only what did start.
  sensorsStarted = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  MotionSensors& motion = The<MotionSensors>();
  for (int i = 0; sensorsStarted && i < SDL_NumSensors(); ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    if (type != SDL_SENSOR_ACCEL && type != SDL_SENSOR_GYRO) continue;
    // A reference to the flag in MotionSensors, which also ends the search: the first sensor of
    // each kind that opens is used, and one that fails to open leaves the flag unset for the next
    // to try.
    bool& present = type == SDL_SENSOR_ACCEL ? motion.hasAccelerometer : motion.hasGyroscope;
    if (SDL_Sensor* sensor = present ? nullptr : SDL_SensorOpen(i)) {
      sensors.push_back(SDL_SensorGetInstanceID(sensor));
      present = true;
    }
  }
}

void SdlInput::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return TranslateMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return TranslateTouch(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event);
    case SDL_SENSORUPDATE: return TranslateSensor(event);
    case SDL_TEXTINPUT: return The<Input>().Post(TypingEvent{event.text.text});
    case SDL_TEXTEDITING: return The<Input>().Post(TypingEvent{event.edit.text, true});
    case SDL_WINDOWEVENT:
      // The button's release may never reach a window that has lost the focus, which would leave
      // the mouse's fingers down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) PostMouse(TouchEvent::Step::Cancel);
      return;
  }
}

void SdlInput::Update() {
  FollowTextFocus();
  // Emptied on every call, even when a real accelerometer makes it needless, so it cannot pile up.
  // A key pressed and let go between two updates still counts for one.
  const auto struck = std::exchange(keysStruck, {});
  if (The<MotionSensors>().hasAccelerometer) return;
  // While a field is in use the keys belong to it, so typing a space does not shake the phone.
  const auto isDown = [&](int key) { return !typing && (keysHeld.contains(key) || struck.contains(key)); };
  const PretendPhone::Keys keys{.left = isDown(SDLK_LEFT),
                                .right = isDown(SDLK_RIGHT),
                                .upsideDown = isDown(SDLK_DOWN),
                                .faceUp = isDown(SDLK_UP),
                                .faceDown = isDown(SDLK_f),
                                .shake = isDown(SDLK_SPACE)};
  The<Input>().Post(AccelerationEvent{phone.Advance(keys, The<Clock>().RealDeltaTime())});
}

void SdlInput::TranslateMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    // Notches multiply: two give 1.21, and one the other way about 0.91.
    if (event.wheel.preciseY != 0) The<Input>().Post(PinchEvent{mouse, std::pow(kPinchPerNotch, event.wheel.preciseY)});
  } else if (event.type == SDL_MOUSEMOTION) {
    mouse = MousePoint(event.motion.windowID, event.motion.x, event.motion.y);
    // Posts nothing unless the button is down, as mouseFingers is 0 then.
    PostMouse(TouchEvent::Step::Move);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    mouse = MousePoint(event.button.windowID, event.button.x, event.button.y);
    // Fixed at the press, so letting go of shift during a drag does not leave the second finger
    // behind.
    if (down) mouseFingers = keysHeld.contains(SDLK_LSHIFT) || keysHeld.contains(SDLK_RSHIFT) ? 2 : 1;
    PostMouse(down ? TouchEvent::Step::Down : TouchEvent::Step::Up);
  }
}

void SdlInput::PostMouse(TouchEvent::Step step) {
  for (int finger = 0; finger < mouseFingers; ++finger) {
    The<Input>().Post(TouchEvent{step, finger, mouse + kSecondFingerOffset * static_cast<float>(finger)});
  }
  // Moves after this post nothing until the next press.
  if (step == TouchEvent::Step::Up || step == TouchEvent::Step::Cancel) mouseFingers = 0;
}

void SdlInput::TranslateTouch(const SDL_Event& event) {
  using enum TouchEvent::Step;
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touch pad has fingers too, but they are not on the screen.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  const auto step = event.type == SDL_FINGERDOWN ? Down : event.type == SDL_FINGERUP ? Up : Move;
  // SDL's finger ids are mapped to small numbers from a counter. An id that is already known keeps
  // its number.
  if (step == Down) touchFingers.try_emplace(touch.fingerId, nextTouchFinger++);
  const auto known = touchFingers.find(touch.fingerId);
  // A move or lift whose landing was not seen is dropped.
  if (known == touchFingers.end()) return;
  // SDL gives touches as shares of the window: 0.5 across 1080 pixels is pixel 540.
  The<Input>().Post(TouchEvent{step, known->second, ScreenPoint(Vec2(touch.x, touch.y) * The<Screen>().windowPixels)});
  // Forgotten only after the post, which still needs the number.
  if (step == Up) touchFingers.erase(known);
}

void SdlInput::TranslateKey(const SDL_Event& event) {
  using enum KeyEvent::Key;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool down = event.type == SDL_KEYDOWN;
  if (down) {
    keysHeld.insert(key);
    // Unlike the held set, this keeps the key after its release, until Update takes it.
    keysStruck.insert(key);
  } else {
    keysHeld.erase(key);
  }
  // Comes before the check for repeats, so holding backspace goes on erasing, while Enter and Back
  // count once for each press.
  if (key == SDLK_BACKSPACE) The<Input>().Post(KeyEvent{Erase, down});
  if (event.key.repeat) return;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) The<Input>().Post(KeyEvent{Enter, down});
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) The<Input>().Post(KeyEvent{Back, down});
}

void SdlInput::TranslateSensor(const SDL_Event& event) {
  const Vec3 reading(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]);
  const SDL_SensorType type = SDL_SensorGetType(SDL_SensorFromInstanceID(event.sensor.which));
  // SDL reports the force that holds the phone up, in metres per second squared.
  if (type == SDL_SENSOR_ACCEL) The<Input>().Post(AccelerationEvent{-reading / SDL_STANDARD_GRAVITY});
  // SDL's radians per second are what MotionSensors keeps, so this needs no conversion.
  if (type == SDL_SENSOR_GYRO) The<Input>().Post(RotationEvent{reading});
}

void SdlInput::FollowTextFocus() {
  const auto field = The<TextFocus>().Field();
  // Stores the new state and compares it with the old, so SDL is called only when typing starts or
  // ends.
  if (std::exchange(typing, static_cast<bool>(field)) == static_cast<bool>(field)) return;
  if (!field) return SDL_StopTextInput();

  // An input method puts its list of candidates beside this rectangle.
  const Rect bounds = field->Owner().WorldBounds();
  // SDL wants the rectangle in points, while Screen works in pixels, so both corner and size are
  // divided by this.
  const Vec2 density = PixelsPerPoint(SDL_GetKeyboardFocus());
  const glm::ivec2 corner = The<Screen>().ToWindow({bounds.min.x, bounds.max.y}) / density;
  const glm::ivec2 size = bounds.Size() * The<Screen>().PixelsPerUnit() / density;
  SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  // Set before text input starts, so the input method knows the place from the outset.
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

}  // namespace quorbit
