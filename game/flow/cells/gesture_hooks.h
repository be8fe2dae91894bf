#pragma once

#include "engine/input/fingers.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// Plays the transitions of the first transition object on or below its own when a finger selects it. Bound to a
// Selectable's onSelect.
class OnFingerSelected : public Component {
 public:
  static void Describe(Type<OnFingerSelected>& type);

  void OnFingerSelectedAction(Handle<Finger> finger);
};

// Plays every transition on and below its object at the first pinch, and never again. Bound to a pinch signal.
class OnPinch : public Component {
 public:
  static void Describe(Type<OnPinch>& type);

  void OnPinchAction(float factor);

  bool isPinched = false;
};

// Puts a level's text over the level-number button of the screen, as wide as the button and starting at its left.
class LevelNumberPosition : public Component {
 public:
  static void Describe(Type<LevelNumberPosition>& type);

 protected:
  void OnStart() override;

 private:
  Handle<SceneObject> levelT;
  Handle<SceneObject> levelNumberButton;
};

}  // namespace quorbit
