#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Sits on the gameplay screen. The debug pass button that a scene may carry never reaches the player.
class GameplayController : public Component {
 public:
  static void Describe(Type<GameplayController>& type) {
    type.Field("_cheatPassButton", &GameplayController::_cheatPassButton);
  }

 protected:
  void OnCreate() override {
    if (_cheatPassButton) _cheatPassButton->Destroy();
  }

 private:
  Handle<SceneObject> _cheatPassButton;
};

}  // namespace quorbit
