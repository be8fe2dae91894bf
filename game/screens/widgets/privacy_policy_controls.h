#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Sits on the privacy-policy popup and opens the game's popup gate again when the popup goes away, however it goes.
// Before the game has started, there is no gate to open.
class PrivacyPolicyControls : public Component {
 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void ClearPopupGate();
};

}  // namespace quorbit
