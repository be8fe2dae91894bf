/*
 * Keeps the paused flag in a shared record, apart from the behaviour that sets it.
 */
#include "sdk/framework/managers/pause_state_manager.h"

namespace quorbit::OrteliaGames::inline Toolery {
namespace {

struct PauseState {
  Subject<bool> paused{false};
};

}  // namespace

Subject<bool>& PauseStateManager::Paused() { return The<PauseState>().paused; }

void PauseStateManager::SetExternalPauseStateGetter(std::function<bool()> getter) {
  // Refused here, since SetAway calls the getter whenever the application is left, and calling an
  // empty function throws.
  if (!getter) throw Error("externalPauseStateGetter: You cannot set a null external pause state getter");
  externalPauseStateGetter = std::move(getter);
}

}  // namespace quorbit::OrteliaGames::inline Toolery
