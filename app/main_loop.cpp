#include "app/main_loop.h"

#include <thread>

#include "engine/input/sdl_input.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"

namespace quorbit {
namespace {

// Frames may come a little faster than asked, so that on a screen of that rate it is the refresh that sets the pace.
constexpr double kRateMargin = 1.03;
// Once the picture has stood still this long, frames come seldom, unless an event calls for one.
constexpr double kTimeToIdle = 1;
constexpr double kIdleWait = 1.0 / 30;
constexpr double kPausedWait = 0.25;

double Now() { return The<Clock>().Uptime().TotalSeconds(); }

// A rate that is not positive sets no limit.
double ShortestFrame(int frameRate) { return frameRate > 0 ? 1 / (frameRate * kRateMargin) : 0; }

}  // namespace

void RunMainLoop() {
  const Application& application = The<Application>();
  SdlInput input;
  The<Display>().eventReceived.Subscribe(&input, &SdlInput::Translate);
  double lastFrame = Now();
  double lastChange = lastFrame;
  while (!application.IsQuitRequested()) {
    const bool isIdle = Now() - lastChange > kTimeToIdle;
    The<Display>().PumpEvents(application.IsPaused() ? kPausedWait : isIdle ? kIdleWait : 0);
    if (application.IsPaused()) continue;

    input.Update();
    const double now = Now();
    Runtime::Current().Step(now - std::exchange(lastFrame, now));
    if (The<Renderer>().DrawFrame()) lastChange = now;
    const double nextFrame = now + ShortestFrame(application.targetFrameRate);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - Now()));
  }
  The<Display>().eventReceived.UnsubscribeAll(&input);
}

}  // namespace quorbit
