#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"

namespace quorbit {

class ApplicationConfig : public Asset {
 public:
  static void Describe(Type<ApplicationConfig>& type);
  void CheckContent() const override;

  std::string identifier;
  std::string productName;
  std::string companyName;
  std::vector<std::string> scenes;  // By index. The game begins in the first.
};

enum class LoadPhase { Earliest, BeforeFirstScene, AfterFirstScene };

// The life of the application as a phone sees it: launch, focus, pause and quit.
class Application {
 public:
  const ApplicationConfig& Config() const;
  const std::string& Identifier() const { return Config().identifier; }
  const std::string& Version() const { return Runtime::Current().Options().version; }

  // Each folder has one function that adds its hooks.
  void AddLoadHook(LoadPhase phase, std::function<void()> hook);

  // Runs the load hooks around the loading of the first scene, or of the one named.
  void Launch(const std::string& scene = {});

  // The host tells of these, between frames. Components hear first, then the events.
  bool IsFocused() const { return focused; }
  bool IsPaused() const { return paused; }
  void SetFocused(bool value);
  void SetPaused(bool value);

  // Asks the host to end the game after this frame.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

  // The host's last call: tells every component, destroys every object and saves the preferences.
  void Quit();

  // The most frames a second that the host should step.
  int targetFrameRate = 60;

  Event<bool> focusChanged;
  Event<bool> pauseChanged;
  Event<> quitting;

 private:
  void RunLoadHooks(LoadPhase phase);
  static void TellComponents(const std::function<void(Component&)>& tell);

  std::array<Event<>, 3> loadHooks;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool hasQuit = false;
};

void RegisterSceneTypes(TypeRegistry& types);

}  // namespace quorbit
