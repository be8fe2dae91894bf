#include "game/screens/widgets/privacy_policy_controls.h"

#include "game/flow/game_manager.h"

namespace quorbit {

void PrivacyPolicyControls::OnDisable() { ClearPopupGate(); }

void PrivacyPolicyControls::OnDestroy() { ClearPopupGate(); }

void PrivacyPolicyControls::ClearPopupGate() {
  // Asking for the instance would make a game manager where there is none, say over the first consent screen.
  if (GameManager::IsCreated()) GameManager::Instance()->SetIsPopupActive(false);
}

}  // namespace quorbit
