#pragma once

#include <functional>

#include "sdk/framework/events/subject.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit::OrteliaGames::inline Toolery {

// Turns the loss of focus and the pause of the application into one flag.
class PauseStateManager : public SingletonBehaviour<PauseStateManager> {
 public:
  static void Inject() { Instance(); }

  static Subject<bool>& Paused();

  // `getter` decides whether leaving the application counts as a pause. Throws when it is empty.
  void SetExternalPauseStateGetter(std::function<bool()> getter);

 protected:
  void OnApplicationFocus(bool focused) override { SetAway(!focused); }
  void OnApplicationPause(bool paused) override { SetAway(paused); }

 private:
  void SetAway(bool away) { Paused().Set(away && externalPauseStateGetter()); }

  std::function<bool()> externalPauseStateGetter = [] { return true; };
};

}  // namespace quorbit::OrteliaGames::inline Toolery
