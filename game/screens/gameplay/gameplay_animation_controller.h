#pragma once

#include "engine/motion/animator.h"
#include "engine/text/text.h"

namespace quorbit {

// The look of the gameplay screen's hint and skip buttons: the hint button's face for the configured hint mode, the
// owned hints and the two prices kept up to date, a glow now and then, and the level label that suits the language.
class GameplayAnimationController : public Component {
 public:
  static void Describe(Type<GameplayAnimationController>& type);

  void CheckLanguage();
  void CheckValues();
  void FireHintAnimation();

  Handle<Animator> hintAnimationOld;
  Handle<Animator> hintAnimationNew;
  Handle<Text> hintCostAmount;
  Handle<Text> skipCostAmount;
  Handle<Text> hintCountText;
  Handle<SceneObject> hintCountIcon;
  Handle<SceneObject> hintPlayIcon;
  Handle<SceneObject> hintFreeLabel;
  Handle<SceneObject> oldLevelText;
  Handle<SceneObject> newLevelText;
  Handle<SceneObject> hintIconOld;
  Handle<SceneObject> hintIconNew;
  bool isBonusGamePlay = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  static int HintButtonType();
  void ShowPrices();
  void ShowOwnedHints();
};

}  // namespace quorbit
