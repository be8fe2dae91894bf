#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/screens/navigation/ui_history.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// Owns the game's screen history, whose root is the map, and hands the system back key to the screen on top of it.
// The key comes from the SDK with the active screen name; above the root it is passed on as BackButtonClicked, which
// every screen hears and only the screen of that name acts on. A screen listens while it is enabled.
class UIManager : public SceneSingleton<UIManager> {
 public:
  using UIEvent = Event<const std::string&>;

  static void Describe(Type<UIManager>& type);

  UIManager();

  static UIEvent& BackButtonClicked() { return The<Events>().backButtonClicked; }

  // The name that the back key carries: the top of the history, unless an SDK popup has put its own there.
  static const std::string& ActiveUI();

  // Takes the back key and writes the root as the active screen. Runs once, when the manager is created.
  void Initialize();
  void OnBackButtonClicked(const std::string& uiName);
  // The back key on the root: on the map page it asks whether to leave the game; anywhere else it does nothing.
  void OnExitCalledOnFirstElement(const std::string& uiName);

  // For on-screen back buttons: they act like the back key, on the root as well.
  void SimulateBackButtonClick();
  void SimulateBackButtonClick(const std::string& uiName);

  UIHistory History;

 protected:
  void OnCreate() override;

 private:
  struct Events {
    UIEvent backButtonClicked;
  };

  static constexpr int kHistoryLimit = 2;
  bool _isInitialized = false;
};

}  // namespace quorbit
