#pragma once

#include "engine/scene/resources.h"

namespace quorbit {

// A tap effect at every press during a level: while the game is playing, each frame in which the first finger lands
// spawns `clickObject` where it landed. On the game's own screen (`isGamePanel`) the effect goes into the level being
// played, so it is drawn over the level's things and goes with the level; otherwise it is placed in the world through
// the camera, under `createPos`.
class ClickEffect : public Component {
 public:
  static void Describe(Type<ClickEffect>& type);

  TemplateRef clickObject;
  Handle<SceneObject> createPos;  // Found afresh for each level on the game's screen.
  Vec2 downPos{0};                // The last press, in the world.
  bool isGamePanel = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Spawn(Vec2 worldPoint);

  // Built once, and copied for each press: building an effect from its template is slower than a frame can spare.
  Handle<SceneObject> prototype;
};

// The effect that ClickEffect spawns; its animation ends by calling DestroyObject.
class ClickObject : public Component {
 public:
  static void Describe(Type<ClickObject>& type);

  void DestroyObject() { Owner().Destroy(); }
};

}  // namespace quorbit
