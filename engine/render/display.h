#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/render/pictures.h"
#include "engine/scene/resources.h"

union SDL_Event;
struct SDL_Window;

namespace quorbit {

class WindowConfig : public Asset {
 public:
  static void Describe(Type<WindowConfig>& type) { type.Field("icon", &WindowConfig::icon); }

  PictureRef icon;
};

// Where frames go, and where the desktop's events come from. Unless a window is opened it is headless: a surface in
// memory as large as Screen::windowPixels, for which GL is not started until something is drawn.
class Display {
 public:
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  // Opens a resizable window as large as Screen::windowPixels, which follows it from then on. Call it before anything
  // is drawn. Throws an Error of one line when there is no display or no OpenGL ES 3.
  void OpenWindow(bool waitForRefresh = true);
  bool HasWindow() const { return windowed; }

  // Passes on the events that have come, first waiting up to that long for one. Focus, minimising and closing go to
  // the Application.
  void PumpEvents(double waitSeconds = 0);

  // SDL gives mouse positions in window points, which on a dense screen are larger than pixels.
  float PixelsPerPoint() const;

  // For the renderer: makes GL ready to draw a frame, and shows the frame.
  void BeginFrame();
  void Present();

  // Every event, after the display has acted on it.
  Event<const SDL_Event&> eventReceived;
  // The window has lost its contents.
  Event<> exposed;

 private:
  void StartVideo(const std::string& drivers);
  void CreateSurface(const std::string& title, std::uint32_t flags);
  void SetIcon(const PictureRef& icon);
  void OnWindowEvent(int event);
  void MeasureWindow();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  Vec2 surfacePixels{0};
  bool videoStarted = false;
  bool windowed = false;
};

}  // namespace quorbit
