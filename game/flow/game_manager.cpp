#include "game/flow/game_manager.h"

#include "game/startup/profile/profile_manager.h"

namespace quorbit {

void GameManager::Describe(Type<GameManager>& type) {
  type.Handler("SetSettingsActive", &GameManager::SetSettingsActive)
      .Handler("Success", &GameManager::Success)
      .Handler("Failure", &GameManager::Failure);
}

void GameManager::SetState(GameState state) {
  if (state == m_state) return;
  const GameState old = std::exchange(m_state, state);
  GameStateChanged().Raise(state, old);
}

UserProfile& GameManager::User() { return ProfileManager::Instance()->User(); }

void GameManager::Success() {
  HintRewardButtonStopEvent().Raise();
  if (m_state == GameState::Success) return;
  SetState(GameState::Success);
}

void GameManager::Failure() {}

}  // namespace quorbit
