/*
 * Turns text steps into calls on the game and moves its virtual time. RunScript splits a script
 * into lines for Run, which finds the verb in a table and hands the remaining words to its
 * function. Wait and WaitUntil advance the game through Step, one sixtieth of a second at a time,
 * and Step refuses to run while the application is paused.
 */
#include "tools/drive/driver.h"

#include <chrono>
#include <cmath>

#include "engine/scene/application.h"
#include "tools/drive/steps.h"

namespace quorbit {
namespace {

struct StepEntry {
  std::string_view verb;
  void (*run)(Driver&, Words&);
};

constexpr StepEntry kSteps[] = {
    {"tap", steps::Tap},         {"double-tap", steps::DoubleTap},
    {"hold", steps::Hold},       {"drag", steps::Drag},
    {"swipe", steps::Swipe},     {"pinch", steps::PinchBy},
    {"draw", steps::Draw},       {"press", steps::Press},
    {"move", steps::Move},       {"release", steps::Release},
    {"type", steps::TypeText},   {"erase", steps::Erase},
    {"enter", steps::Enter},     {"shake", steps::Shake},
    {"tilt", steps::Tilt},       {"back", steps::Back},
    {"pause", steps::Pause},     {"resume", steps::Resume},
    {"restart", steps::Restart}, {"network", steps::SetNetwork},
    {"disk", steps::SetDisk},    {"clock", steps::SetClock},
    {"wait", steps::WaitFor},    {"until", steps::WaitUntil},
    {"expect", steps::Expect},   {"shot", steps::Shot},
    {"tree", steps::Tree},       {"call", steps::Call},
    {"set", steps::SetField},
};

}  // namespace

void Driver::Run(std::string_view step) {
  Words words(step);
  // A blank line is a step that does nothing.
  if (words.AtEnd()) return;
  const std::string verb = words.Take("a step").text;
  const auto entry = std::ranges::find(kSteps, verb, &StepEntry::verb);
  if (entry == std::end(kSteps)) throw Error("there is no step \"{0}\"", verb);
  // Nothing is where a player would see it before its first frame.
  if (The<Clock>().Frame() == 0) Step();
  entry->run(*this, words);
  // Leftover words are an error, found after the step has already acted.
  words.ExpectEnd();
}

void Driver::RunScript(std::string_view script, std::string_view name) {
  int line = 0;
  for (const std::string& step : Split(script, '\n')) {
    ++line;
    try {
      Run(step);
    } catch (const std::exception& error) {
      // When the second line of a script named "level 3 panel" is "tap Next" and fails, the
      // message starts with "level 3 panel:2: tap Next:".
      throw Error("{0}:{1}: {2}: {3}", name, line, Trim(step), error.what());
    }
  }
}

void Driver::Step(int frames) {
  if (The<Application>().IsPaused()) throw Error("the game is paused");
  for (int i = 0; i < frames; ++i) {
    if (!afterFrame) {
      Runtime::Current().Step(kFrameTime);
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    Runtime::Current().Step(kFrameTime);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    afterFrame(spent.count());
  }
}

void Driver::Wait(double seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  if (The<Application>().IsPaused()) return The<Clock>().ShiftWallClock(span);
  // Rounded to whole frames: 0.25 seconds gives 15, while 0.004 gives none.
  for (auto frames = std::llround(seconds / kFrameTime); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no time, and zero seconds still gives it one test.
  for (; !condition(); seconds -= kFrameTime) {
    if (seconds <= 0) return false;
    Step();
  }
  return true;
}

}  // namespace quorbit
