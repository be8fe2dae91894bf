#pragma once

#include <string>

#include "sdk/framework/events/game_event.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit::OrteliaGames::inline Toolery {

// Says when to save, and tells whoever owns the back key that it was pressed.
class GlobalEventsManager : public SingletonBehaviour<GlobalEventsManager> {
 public:
  static void Inject();

  // Raised whenever the application is left or returned to, and at quit. One store that fails to save does not
  // keep the others from saving.
  static Event<>& Save();

  // The name of the screen that owns the back key, or nothing.
  static const std::string& ActiveUI();
  static void SetActiveUI(std::string name);

  // Carries ActiveUI.
  static Event<const std::string&>& OnSystemBackButtonClickedOnAndroid();

 protected:
  void OnCreate() override;
  void OnApplicationQuit() override;

 private:
  void OnPausedStateChanged(bool init, bool paused);
  void OnBackKey();
};

}  // namespace quorbit::OrteliaGames::inline Toolery
