/*
 * Turns signals of the application into two events, one for saving and one for the back key. Both
 * live with the active screen's name in one shared record, so the static accessors need no
 * instance. Raising them from here does: Inject creates an object that outlives scene changes, and
 * its OnCreate subscribes to the pause flag and the back key.
 */
#include "sdk/framework/managers/global_events_manager.h"

#include "engine/input/input.h"
#include "sdk/framework/logging/log_manager.h"
#include "sdk/framework/managers/pause_state_manager.h"

namespace quorbit::OrteliaGames::inline Toolery {
namespace {

constexpr std::string_view kObjectName = "Global Events Manager";

struct GlobalEvents {
  Event<> save;
  Event<const std::string&> backButtonClicked;
  std::string activeUi;
};

}  // namespace

void GlobalEventsManager::Inject() {
  SceneObject& object = The<World>().Create(std::string(kObjectName));
  object.KeepAcrossScenes();
  object.Add<GlobalEventsManager>();
}

Event<>& GlobalEventsManager::Save() { return The<GlobalEvents>().save; }

const std::string& GlobalEventsManager::ActiveUI() { return The<GlobalEvents>().activeUi; }

void GlobalEventsManager::SetActiveUI(std::string name) {
  // Logged first, because the assignment below moves the name away.
  LogManager::GetLogger(kObjectName).Debug(name.empty() ? "There is no active UI." : "Active UI is " + name);
  The<GlobalEvents>().activeUi = std::move(name);
}

Event<const std::string&>& GlobalEventsManager::OnSystemBackButtonClickedOnAndroid() {
  return The<GlobalEvents>().backButtonClicked;
}

void GlobalEventsManager::OnCreate() {
  PauseStateManager::Paused().Subscribe(this, &GlobalEventsManager::OnPausedStateChanged);
  The<Input>().backPressed.Subscribe(this, &GlobalEventsManager::OnBackKey);
}

void GlobalEventsManager::OnApplicationQuit() {
  Save().Raise();
  SingletonBehaviour::OnApplicationQuit();
}

void GlobalEventsManager::OnPausedStateChanged(bool init, bool /*paused*/) {
  // The paused value is ignored, so leaving and returning both save; a call flagged init does not.
  if (!init) Save().Raise();
}

void GlobalEventsManager::OnBackKey() {
  // A copy: the first subscriber may close its screen, and the one behind must not take the same press for its own.
  const std::string screen = ActiveUI();
  LoggerOf(*this).Debug("Sending closing signal for " + screen);
  // With no active screen the event still goes out, carrying an empty name.
  OnSystemBackButtonClickedOnAndroid().Raise(screen);
}

}  // namespace quorbit::OrteliaGames::inline Toolery
