/*
 * Owns the SDL window and the GL context, and runs in one of two modes. OpenWindow starts video,
 * creates the surface and then measures it; from then on PumpEvents passes on input and keeps
 * Screen::windowPixels equal to the drawable size. Without a window the flow is reversed:
 * BeginFrame reads Screen::windowPixels and builds an offscreen surface to match. Both modes share
 * StartVideo, which acts once, and CreateSurface, which keeps one context across surfaces.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <cstdlib>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include "engine/render/bitmap_codec.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"

namespace quorbit {
namespace {

constexpr int kIconSide = 128;
constexpr int kShortestSide = 100;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL would fall back on a driver that shows nothing.
std::string DesktopDrivers() {
  // An explicit choice wins. It has to be passed on here because StartVideo overrides the hint,
  // which would otherwise hide the variable.
  if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
  // SDL tries the drivers in the order listed, so X11 comes first when both displays are present.
  if (IsSet("DISPLAY")) return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  if (IsSet("WAYLAND_DISPLAY")) return "wayland";
  throw Error("there is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// Mesa unloads its driver with the display. It then loses what its globals hold, which is a leak at every restart.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
    static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(collect, &libraries);
  for (const std::string& library : libraries) {
    // RTLD_NOLOAD opens nothing new: it only adds a reference to a library that is already loaded.
    // The handle is deliberately not closed, since that reference is what keeps the driver in
    // memory.
    if (library.ends_with("_dri.so")) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  }
}

[[noreturn]] void ThrowNoGl() {
  throw Error("cannot start OpenGL ES 3, which the game draws with: {0}", std::string(SDL_GetError()));
}

}  // namespace

Display::~Display() {
  // The order is the reverse of creation: the context goes before its window, and both go before
  // the video subsystem.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL frees what it keeps for a thread only when the thread is one of its own.
  SDL_TLSCleanup();
}

void Display::StartVideo(const std::string& drivers) {
  if (videoStarted) return;
  // Hints for the driver have to be in place before the subsystem starts. The override priority
  // beats the environment, while the plain hints below give way to it.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open the display: {0}", std::string(SDL_GetError()));
  // Set only after success, so a failed start can be tried again and the destructor does not quit
  // what never began.
  videoStarted = true;
  // SDL reads these attributes when it creates a window or a context, so they must be set before
  // CreateSurface. No depth buffer is asked for.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
}

void Display::CreateSurface(const std::string& title, std::uint32_t flags) {
  const glm::ivec2 size = The<Screen>().windowPixels;
  SDL_Window* created = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         flags | SDL_WINDOW_OPENGL);
  if (!created) ThrowNoGl();
  // The old window goes only once the new one exists, so a failure above leaves the old one in
  // place.
  if (SDL_Window* old = std::exchange(window, created)) SDL_DestroyWindow(old);
  // The context is made once and moved to each later window, so textures and other GL objects
  // survive a change of size.
  if (!context) context = SDL_GL_CreateContext(window);
  if (!context || SDL_GL_MakeCurrent(window, context) != 0) ThrowNoGl();
  // The driver is certain to be loaded only once a context is current.
  KeepDriverLoaded();
  surfacePixels = size;
}

void Display::OpenWindow(bool waitForRefresh) {
  // A headless surface also sets `window`, so this refuses to open a window after the first
  // headless frame too.
  if (window) throw Error("the window must be opened once, before anything is drawn");
  StartVideo(DesktopDrivers());
  CreateSurface(The<Application>().Config().productName, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  windowed = true;
  SDL_SetWindowMinimumSize(window, kShortestSide, kShortestSide);
  // The interval belongs to the current context, so this has to follow CreateSurface.
  SDL_GL_SetSwapInterval(waitForRefresh ? 1 : 0);
  if (const auto* config = The<Resources>().LoadConfig<WindowConfig>(); config && config->icon) SetIcon(config->icon);
  MeasureWindow();
}

void Display::SetIcon(const PictureRef& icon) {
  const auto texture = The<Pictures>().Rasterize(icon, Vec2(kIconSide));
  std::vector<std::uint8_t> bytes = StraightRgba(*texture);
  // The surface borrows the memory of `bytes` and does not copy it, so `bytes` must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), texture->Width(), texture->Height(), 32,
                                                            texture->Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void Display::MeasureWindow() {
  glm::ivec2 size(0);
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  // Each side is at least 1, so later code never meets an empty surface.
  The<Screen>().windowPixels = surfacePixels = glm::max(size, 1);
}

float Display::PixelsPerPoint() const {
  int width = 0;
  if (windowed) SDL_GetWindowSize(window, &width, nullptr);
  // A drawable 1600 wide in a window of 800 points gives 2. Headless, a point is a pixel.
  return width > 0 ? surfacePixels.x / width : 1;
}

void Display::PumpEvents(double waitSeconds) {
  if (!windowed) return;
  // With no event to fill, SDL leaves the one that ended the wait in the queue for the loop below.
  // Rounding up turns 0.4 ms into 1 ms; rounding down would not wait at all.
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitSeconds * 1000)));
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) The<Application>().RequestQuit();
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event);
    eventReceived.Raise(event);
  }
}

void Display::OnWindowEvent(int event) {
  Application& application = The<Application>();
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureWindow(); break;
    case SDL_WINDOWEVENT_EXPOSED: exposed.Raise(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: application.SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      application.SetPaused(false);
      exposed.Raise();
      break;
  }
}

void Display::BeginFrame() {
  // surfacePixels starts at 0, so the first headless frame starts GL. Later frames come past here
  // only when Screen::windowPixels has changed.
  if (windowed || surfacePixels == The<Screen>().windowPixels) return;
  // Nobody reads events here, so SDL must not turn an interrupt into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo("offscreen");
  CreateSurface({}, 0);
}

void Display::Present() {
  if (windowed) {
    SDL_GL_SwapWindow(window);
  } else {
    // There is nothing to swap offscreen, so this waits until GL has finished the frame.
    glFinish();
  }
}

}  // namespace quorbit
