/*
 * Carries out the script steps that act on the device rather than on a spot of the screen: keys,
 * motion, pausing, process restart, network, disk and clock. Steps with arguments read them from
 * the words after the verb and throw when they don't fit. Key, text and motion input goes through
 * Send, which posts an event and runs a frame, so those steps fail while the application is
 * paused.
 */
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/input/motion_sensors.h"
#include "engine/net/network.h"
#include "engine/scene/application.h"
#include "engine/ui/text_field.h"
#include "tools/drive/steps.h"

namespace quorbit::steps {
namespace {

constexpr int kShakeFrames = 6;
constexpr double kCalmAfterShake = 0.25;
constexpr double kTiltTime = 0.25;

// One frame for each event keeps successive events apart; a press and its release posted together
// would fall into the same frame.
void Send(Driver& driver, InputEvent event) {
  The<Input>().Post(std::move(event));
  driver.Step();
}

void RequireTextField() {
  if (!The<TextFocus>().Field()) throw Error("no text field is in use: tap one first");
}

// With zero seconds the key is still down for one frame, the one Send runs for the press.
void Strike(Driver& driver, KeyEvent::Key key, double seconds = 0) {
  Send(driver, KeyEvent{key, true});
  driver.Wait(seconds);
  Send(driver, KeyEvent{key, false});
}

DeviceOrientation TakeOrientation(Words& words) {
  using enum DeviceOrientation;
  constexpr std::pair<std::string_view, DeviceOrientation> kNames[] = {
      {"upright", Portrait},   {"upside-down", PortraitUpsideDown},
      {"left", LandscapeLeft}, {"right", LandscapeRight},
      {"face-up", FaceUp},     {"face-down", FaceDown}};
  for (const auto& [name, orientation] : kNames) {
    if (words.TakeIf(name)) return orientation;
  }
  throw Error("expected upright, upside-down, left, right, face-up or face-down");
}

TimeSpan TakeDuration(Words& words) {
  constexpr std::pair<char, std::int64_t> kUnits[] = {{'s', TimeSpan::kTicksPerSecond},
                                                      {'m', TimeSpan::kTicksPerMinute},
                                                      {'h', TimeSpan::kTicksPerHour},
                                                      {'d', TimeSpan::kTicksPerDay}};
  constexpr std::string_view kExpected = "a duration such as +90s, +15m, -2h or +1d";
  const std::string text = words.Take(kExpected).text;
  // For "-2h" the last letter picks hours and the rest parses to -2, giving minus two hours. A
  // bare "90" matches no unit and ends in the error below.
  for (const auto& [unit, ticks] : kUnits) {
    const auto count = text.ends_with(unit) ? Parse<double>(text.substr(0, text.size() - 1)) : std::nullopt;
    if (count) return TimeSpan::FromUnits(*count, ticks);
  }
  throw Error("expected {0}, found \"{1}\"", kExpected, text);
}

}  // namespace

void TypeText(Driver& driver, Words& words) {
  RequireTextField();
  Send(driver, TypingEvent{words.TakeRest("a text")});
}

void Erase(Driver& driver, Words&) {
  RequireTextField();
  Strike(driver, KeyEvent::Key::Erase);
}

void Enter(Driver& driver, Words&) {
  RequireTextField();
  Strike(driver, KeyEvent::Key::Enter);
}

void Shake(Driver& driver, Words&) {
  // Read before the loop, so the shake swings around the current pose, such as one left by a tilt,
  // and can return to it.
  const Vec3 rest = The<MotionSensors>().Acceleration();
  for (int i = 0; i < kShakeFrames; ++i) {
    Send(driver, AccelerationEvent{rest + MotionSensors::kShake * (i % 2 == 0 ? 1.0f : -1.0f)});
  }
  Send(driver, AccelerationEvent{rest});
  driver.Wait(kCalmAfterShake);
}

void Tilt(Driver& driver, Words& words) {
  Send(driver, AccelerationEvent{GravityIn(TakeOrientation(words))});
  driver.Wait(kTiltTime);
}

void Back(Driver& driver, Words& words) {
  Strike(driver, KeyEvent::Key::Back, words.AtEnd() ? 0 : words.TakeNumber("seconds"));
}

// Focus goes before the pause, and Resume undoes the two in reverse. No frame runs here, since
// Driver::Step throws once paused.
void Pause(Driver&, Words&) {
  The<Application>().SetFocused(false);
  The<Application>().SetPaused(true);
}

void Resume(Driver& driver, Words&) {
  The<Application>().SetPaused(false);
  The<Application>().SetFocused(true);
  driver.Step();
}

void Restart(Driver& driver, Words&) {
  // The process dies; the phone's clock and connection do not.
  const DateTime now = The<Clock>().UtcNow();
  const NetworkReachability reachability = The<Network>().Reachability();
  // The callback runs in the new runtime before launch, so the game starts with the right time. If
  // the old clock read 12:05 and the new one 12:00, the shift is five minutes forward.
  driver.host.restart([&] {
    The<Clock>().ShiftWallClock(now - The<Clock>().UtcNow());
    The<Network>().SetReachability(reachability);
  });
  driver.Step();
}

void SetNetwork(Driver&, Words& words) {
  using enum NetworkReachability;
  const bool on = words.TakeIf("on");
  if (!on && !words.TakeIf("off")) throw Error("expected on or off");
  The<Network>().SetReachability(on ? ReachableViaLocalAreaNetwork : NotReachable);
}

void SetDisk(Driver&, Words& words) {
  const bool full = words.TakeIf("full");
  if (!full && !words.TakeIf("free")) throw Error("expected full or free");
  SimulateFullDisk(full);
}

void SetClock(Driver&, Words& words) { The<Clock>().ShiftWallClock(TakeDuration(words)); }

}  // namespace quorbit::steps
