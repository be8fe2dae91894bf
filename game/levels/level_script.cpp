/*
 * Holds the helpers through which level scripts play transitions, and the manager bodies that
 * levels build on. The play helpers accept a missing object or chain and do nothing, so callers
 * pass on what they find without testing it. The managers share one shape: an event handler first
 * drops what comes too early or too late, and then reports a result or hands over to a virtual
 * method that the level fills in.
 */
#include "game/levels/level_script.h"

#include <utility>

#include "engine/input/draggable.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"

namespace quorbit {

Transition* TransitionOf(const SceneObject& object, int index) {
  const std::vector<Transition*> chains = Transition::ChainsOf(object);
  // Any index outside the list gives null, including 0 for an object without chains. The list is a
  // local copy of pointers, so the chain returned does not depend on it.
  return index >= 0 && index < static_cast<int>(chains.size()) ? chains[index] : nullptr;
}

void PlayTransition(const SceneObject* object, int index) {
  if (!object) return;
  if (Transition* transition = TransitionOf(*object, index)) transition->Play();
}

void PlayTransition(const Handle<Transition>& transition) {
  if (transition) transition->Play();
}

void PlaySetOf(Transition* transition) {
  if (transition) transition->PlaySet();
}

void PlayChainsOf(const SceneObject& object) {
  for (Transition* chain : Transition::ChainsOf(object)) chain->Play();
}

void PlaySetOfFirstTransition(const Handle<SceneObject>& object) {
  if (object) PlaySetOf(TransitionOf(*object));
}

Transition* FirstTransitionAtOrBelow(SceneObject& object) {
  for (const SceneObject* below : object.Subtree()) {
    // Only chain 0 of each object is asked for, and the search stops at the first hit.
    if (Transition* transition = TransitionOf(*below)) return transition;
  }
  return nullptr;
}

void TakeDragAway(const SceneObject& object) {
  if (Draggable* drag = object.Find<Draggable>()) {
    drag->SetInteractable(false);
    drag->SetEnabled(false);
  }
}

int IndexOf(const std::vector<Handle<SceneObject>>& list, const SceneObject& object) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Entries are compared by address, so two objects that look alike are still told apart.
    if (list[i].Get() == &object) return static_cast<int>(i);
  }
  return -1;
}

// With a target of 3 and a counter at 0, the calls answer false, false, true, and then false again
// as the counter runs on to 4. The test is for equality, so a counter that starts at or beyond the
// target does not reach it.
bool CountsToEnd(int& counter, int target) { return ++counter == target; }

void DragToTargetCellManager::Describe(Type<DragToTargetCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("doneTest", &DragToTargetCellManager::doneTest)
      .Field("tagTest", &DragToTargetCellManager::tagTest);
}

void DragToTargetCellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  // The base class sees every contact, even one dropped below, and it works on its own copy of the
  // list. IsDone is read after it, so it tests stepSize as the base class leaves it.
  BaseCellManager::NextStepWithInteraction(objects);
  if (doneTest && IsDone()) return;
  constexpr std::size_t kPair = 2;
  if (objects.size() != kPair || !objects[0] || !objects[1]) return;
  if (tagTest && objects[1]->tag != AppConstants::TagTarget) return;
  OnDrop(*objects[0], *objects[1]);
}

void TargetAnswersCellManager::Describe(Type<TargetAnswersCellManager>& type) { type.Base<DragToTargetCellManager>(); }

void TargetAnswersCellManager::OnDrop(SceneObject&, SceneObject& other) {
  if (Transition* transition = TransitionOf(other)) transition->Play();
}

void PlayOnWin::Describe(Type<PlayOnWin>& type) { type.Field("played", &PlayOnWin::played); }

void PlayOnWin::OnUpdate() {
  if (played) return;
  const Handle<GameManager> manager = GameManager::Instance();
  // Without a manager the frame is simply skipped and the test is made again in the next one.
  if (!manager || manager->State() != GameState::Success) return;
  played = true;
  Transition::PlayAll(Owner());
}

void ProofCellManager::Describe(Type<ProofCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("showProofTransition", &ProofCellManager::showProofTransition)
      .Field("proofSettleTime", &ProofCellManager::proofSettleTime)
      .Handler("IncreaseSteps", &ProofCellManager::IncreaseSteps)
      .Handler("StepsDone", &ProofCellManager::StepsDone)
      .Handler("Choose", &ProofCellManager::Choose);
}

void ProofCellManager::IncreaseSteps() {
  // Only the call that lands exactly on the count goes on, so extra steps raise stepCounter but
  // start no second delay.
  if (++stepCounter != questionStepSize) return;
  if (proofSettleTime <= 0) {
    stepsDone = true;
  } else {
    // During the delay stepsDone is still false, so a choice is answered as if the proof were
    // incomplete.
    After(proofSettleTime, [this] { stepsDone = true; });
  }
}

void ProofCellManager::Choose(int index) {
  // A choice tapped while the win plays out would show a failure over it.
  if (HasReportedSuccess()) return;
  if (!stepsDone) {
    PlaySetOfFirstTransition(showProofTransition);
  } else if (index == kRightChoice) {
    ReportSuccessOnce();
  } else {
    ReportFailure();
  }
}

void OptionCellManager::Describe(Type<OptionCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("showYourProofText", &OptionCellManager::showYourProofText)
      .Field("correctSelection", &OptionCellManager::correctSelection)
      .Field("isProofRevealed", &OptionCellManager::isProofRevealed)
      .Handler("OnOptionSelected", &OptionCellManager::OnOptionSelected)
      .Handler("Success", &OptionCellManager::Success);
}

void OptionCellManager::OnOptionSelected(int selectedIndex) {
  // A choice tapped while the win plays out would show a failure over it, or play the win again.
  if (isFinalized) return;
  // The test is virtual, so a level can define its own proof in place of isProofRevealed.
  if (!IsProofComplete()) {
    PlaySetOfFirstTransition(showYourProofText);
  } else if (selectedIndex == correctSelection) {
    // Runs while isFinalized is still false; the flag is set only inside Success.
    OnRightOption(selectedIndex);
    Success();
  } else {
    ReportFailure();
  }
}

void OptionCellManager::Success() {
  // The exchange sets the flag and returns its old value, so only the first call gets past.
  // Success is a handler too, and when called that way it wins without asking for the proof.
  if (std::exchange(isFinalized, true)) return;
  ReportSuccessOnce();
}

}  // namespace quorbit
