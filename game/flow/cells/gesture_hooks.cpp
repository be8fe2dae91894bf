/*
 * Answers finger and pinch signals by playing transitions found from the owner downward, and at
 * start lays a level's text over the button that it finds by tag.
 */
#include "game/flow/cells/gesture_hooks.h"

#include "engine/motion/transition.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "game/startup/app_constants.h"

namespace quorbit {

void OnFingerSelected::Describe(Type<OnFingerSelected>& type) {
  type.Handler("OnFingerSelectedAction", &OnFingerSelected::OnFingerSelectedAction);
}

void OnFingerSelected::OnFingerSelectedAction(Handle<Finger> /*finger*/) {
  if (Transition* first = Owner().FindInChildren<Transition>()) first->PlaySet();
}

void OnPinch::Describe(Type<OnPinch>& type) {
  type.Field("isPinched", &OnPinch::isPinched).Handler("OnPinchAction", &OnPinch::OnPinchAction);
}

void OnPinch::OnPinchAction(float /*factor*/) {
  // The flag is set only past this test, so a pinch that finds no transition does not use up the
  // single turn.
  if (isPinched || !Owner().FindInChildren<Transition>()) return;
  isPinched = true;
  Transition::PlayAll(Owner());
}

void LevelNumberPosition::Describe(Type<LevelNumberPosition>& type) {
  type.Field("levelT", &LevelNumberPosition::levelT);
}

void LevelNumberPosition::OnStart() {
  levelNumberButton = The<World>().FindByTag(AppConstants::LevelNumberButton);
  if (!levelNumberButton) return;
  SceneObject& text = *levelT;
  // The difference of the two widths is added, so the size need not equal the rectangle's width: a
  // text 100 wide over a button 160 wide grows by 60.
  text.size.x += levelNumberButton->LocalRect().Size().x - text.LocalRect().Size().x;
  if (Text* shown = text.Find<Text>()) shown->alignment = Anchors{{0, 0.5f}, {0, 0.5f}};
  text.SetWorldPosition(levelNumberButton->WorldPosition());
}

}  // namespace quorbit
