#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// The hint of a which-one-is-dead riddle, which shows inside the level rather than in the hint popup: a picture that
// points at the answer. Hidden as the level starts, it registers the level with the game manager, whose hint button
// and hint popup reveal it.
class WhoIsNotAliveLevelManager : public Component {
 public:
  static void Describe(Type<WhoIsNotAliveLevelManager>& type);

  void ShowHint();

  Handle<SceneObject> _hintObject;

 protected:
  void OnStart() override;
};

}  // namespace quorbit
