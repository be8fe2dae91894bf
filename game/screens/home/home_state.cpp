/*
 * Puts the home screen into PLAYING at the start and turns its state changes into signals, with
 * PLAYING and IDLE sharing one.
 */
#include "game/screens/home/home_state.h"

namespace quorbit {

void HomeState::Describe(Type<HomeState>& type) {
  type.Field("onIntroState", &HomeState::onIntroState)
      .Field("onPlayingState", &HomeState::onPlayingState)
      .Field("onIdleState", &HomeState::onIdleState);
}

void HomeState::OnStart() {
  // Subscribing comes first, so that the handler is already in place for the change to PLAYING.
  Subscribe([this](HomeScene previous, HomeScene current) { OnStateChange(previous, current); });
  SetState(HomeScene::PLAYING);
}

void HomeState::OnStateChange(HomeScene /*previous*/, HomeScene current) {
  switch (current) {
    case HomeScene::PLAYING:
    case HomeScene::IDLE: onPlayingState.Raise(); break;
    case HomeScene::DIALOGUE: onIntroState.Raise(); break;
    default: break;
  }
}

}  // namespace quorbit
