#pragma once

#include "engine/core/signal.h"
#include "game/flow/cells/state_component.h"

namespace quorbit {

// What the home screen is doing. The tabs of the bottom bar act only in PLAYING, the normal interactive state.
enum class HomeScene { NONE = 0, PLAYING = 1, IDLE = 2, DIALOGUE = 3, OLDMAP = 4, POPUP = 5 };

// The home screen's state, which the pager, the bottom bar and the tutorial read and set. It becomes PLAYING when it
// starts, and again at the end of every scroll of the pager.
class HomeState : public StateComponent<HomeScene> {
 public:
  static void Describe(Type<HomeState>& type);

  void OnStateChange(HomeScene previous, HomeScene current);

  Signal<> onIntroState;    // On entering DIALOGUE.
  Signal<> onPlayingState;  // On entering PLAYING or IDLE.
  Signal<> onIdleState;     // Nothing raises it.

 protected:
  void OnStart() override;
};

}  // namespace quorbit
