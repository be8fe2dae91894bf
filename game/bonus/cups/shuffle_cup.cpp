/*
 * Handles one cup's taps and opening, and passes animation commands to the cups by ID. A tap opens
 * nothing: it only raises CupClicked, and the cup lifts when its owner calls OpenAsPick.
 */
#include "game/bonus/cups/shuffle_cup.h"

#include "engine/scene/scene_object.h"

namespace quorbit {

void ShuffleCup::Describe(Type<ShuffleCup>& type) {
  type.Field("ID", &ShuffleCup::ID)
      .Field("Animator", &ShuffleCup::animator)
      .Field("IsFull", &ShuffleCup::IsFull)
      .Field("_cupButton", &ShuffleCup::_cupButton);
}

void ShuffleCup::OnCreate() {
  if (!animator) animator = Owner().Find<Animator>();
  if (!_cupButton) _cupButton = Owner().Find<Button>();
  if (_cupButton) _cupButton->onTap.Subscribe(this, [this] { OnTapped(); });
  // Applies the lock to a button found only now, in case SetClickable was called before this ran.
  SetClickable(_isClickable);
}

void ShuffleCup::OnDestroy() {
  if (_cupButton) _cupButton->onTap.UnsubscribeAll(this);
}

void ShuffleCup::SetClickable(bool clickable) {
  _isClickable = clickable;
  if (_cupButton) _cupButton->interactable = clickable;
}

void ShuffleCup::OpenAsPick() {
  if (animator) animator->SetTrigger(std::string(kOpenTrigger));
  // Only a pick announces the prize; lifting all the cups by trigger to show it raises nothing.
  if (IsFull) FullCupFound.Raise();
}

void ShuffleCup::OnTapped() {
  if (_isClickable) CupClicked.Raise(ID);
}

// Keeps its own map, so reordering the list later does not matter. Of cups that share an ID only
// the first is kept, and the others get no animation.
CupAnimationController::CupAnimationController(const std::vector<Handle<ShuffleCup>>& cups) {
  for (const Handle<ShuffleCup>& cup : cups) {
    if (cup) _shuffleCups.try_emplace(cup->ID, cup);
  }
}

Animator* CupAnimationController::AnimatorOf(const Handle<ShuffleCup>& cup) {
  return cup && cup->animator ? cup->animator.Get() : nullptr;
}

void CupAnimationController::SetTrigger(std::string_view trigger) {
  for (const auto& [id, cup] : _shuffleCups) SetTrigger(id, trigger);
}

// An unknown ID, a cup that is gone or one without an animator is passed over, so a call for all
// the cups still reaches the rest.
void CupAnimationController::SetTrigger(int cupID, std::string_view trigger) {
  const auto found = _shuffleCups.find(cupID);
  if (found == _shuffleCups.end()) return;
  if (Animator* animator = AnimatorOf(found->second)) animator->SetTrigger(std::string(trigger));
}

void CupAnimationController::SetBool(std::string_view name, bool value) {
  for (const auto& [id, cup] : _shuffleCups) SetBool(id, name, value);
}

void CupAnimationController::SetBool(int cupID, std::string_view name, bool value) {
  const auto found = _shuffleCups.find(cupID);
  if (found == _shuffleCups.end()) return;
  if (Animator* animator = AnimatorOf(found->second)) animator->SetBool(std::string(name), value);
}

}  // namespace quorbit
