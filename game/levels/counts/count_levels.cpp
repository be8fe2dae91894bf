/*
 * Counts calls or contacts and plays an ending transition when a count is reached. The classes
 * differ in what happens past that point: an equality test lets later calls pass silently, the
 * drop box goes back to zero, and the contact counter closes itself with a flag. Counts live in
 * the component, except for the drop box, whose count is one object shared through The.
 */
#include "game/levels/counts/count_levels.h"

#include "engine/motion/tweens.h"
#include "game/startup/app_constants.h"

namespace quorbit {

void Level3217CellManager::Describe(Type<Level3217CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("stepCount", &Level3217CellManager::stepCount)
      .Field("finalTransitions", &Level3217CellManager::finalTransitions)
      .Handler("CompleteStep", &Level3217CellManager::CompleteStep);
}

void Level3217CellManager::CompleteStep() {
  // Equality rather than >= keeps a third call from replaying the ending. `stepCount` is also a
  // content field, so a level that starts it at 1 ends on the first call.
  if (++stepCount == kEndingCall) PlaySetOf(finalTransitions);
}

void Level310CellManager::Describe(Type<Level310CellManager>& type) {
  type.Field("finalTransitions", &Level310CellManager::finalTransitions)
      .Field("proofCount", &Level310CellManager::proofCount)
      .Handler("ProofCountControl", &Level310CellManager::ProofCountControl);
}

void Level310CellManager::ProofCountControl() {
  if (++proofCount == Level3217CellManager::kEndingCall) PlaySetOf(finalTransitions);
}

void level321CellManager::Describe(Type<level321CellManager>& type) {
  type.Field("finalTransitions", &level321CellManager::finalTransitions)
      .Handler("CountProof", &level321CellManager::CountProof);
}

void level321CellManager::CountProof() {
  ++proofCount;
  PlayTransition(finalTransitions);
}

void level304CellManager::Describe(Type<level304CellManager>& type) {
  type.Field("finalTransitions", &level304CellManager::finalTransitions);
}

int level304CellManager::ProofCount() { return The<SharedCount>().proofCount; }

void level304CellManager::OnTriggerEnter(Collider& other) {
  SceneObject& dropped = other.Owner();
  // The active test keeps an object that has already been put away from counting again, for
  // example when a second collider of it reports the same entry.
  if (dropped.tag != AppConstants::TagPlayer || !dropped.IsActive()) return;
  dropped.SetActive(false);
  int& count = The<SharedCount>().proofCount;
  // Drops one and two return here; the third resets the shared count before playing, so ProofCount
  // then reads 0 and the next drop is a first one.
  if (++count < kDrops) return;
  count = 0;
  PlayTransition(finalTransitions);
}

void Level3272AnimationControl::Describe(Type<Level3272AnimationControl>& type) {
  type.Field("countControl", &Level3272AnimationControl::countControl)
      .Field("animButton", &Level3272AnimationControl::animButton)
      .Handler("CountAddRight", &Level3272AnimationControl::CountAddRight)
      .Handler("CountAddLeft", &Level3272AnimationControl::CountAddLeft);
}

void Level3272AnimationControl::CountHand(bool& hand) {
  // Right, right, left counts 1, 1, 2: the repeated hand finds its flag set and leaves the count
  // alone.
  if (std::exchange(hand, true)) return;
  if (++countControl == kHands && animButton) animButton->SetActive(true);
}

void Level3049CellManager::Describe(Type<Level3049CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTransitions", &Level3049CellManager::finalTransitions)
      .Field("firstTransitions", &Level3049CellManager::firstTransitions)
      .Field("gameWinDuration", &Level3049CellManager::gameWinDuration)
      .Field("maxCollideNumber", &Level3049CellManager::maxCollideNumber);
}

void Level3049CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  // The base gets its own copy of the list and sees each contact, including those that the test
  // below ignores.
  BaseCellManager::NextStepWithInteraction(objects);
  constexpr std::size_t kPair = 2;
  if (isFinished || objects.size() != kPair) return;
  // `targetCounter` is not reset, so each contact past the threshold is a step. With
  // `maxCollideNumber` 3 and `questionStepSize` 2, contacts 1 and 2 do nothing, the third plays
  // `firstTransitions` and the fourth ends the level.
  if (static_cast<float>(++targetCounter) < maxCollideNumber) return;
  if (++stepCounter < questionStepSize) {
    PlaySetOf(firstTransitions);
    return;
  }
  // Set before the delay starts, so contacts during `gameWinDuration` cannot replay the ending or
  // schedule another win.
  isFinished = true;
  PlaySetOf(finalTransitions);
  DelayedCall(*this, gameWinDuration, [this] { ReportSuccessOnce(); });
}

void Level41CellManager::Describe(Type<Level41CellManager>& type) {
  type.Base<TargetAnswersCellManager>()
      .Field("finalTransition", &Level41CellManager::finalTransition)
      .Handler("MachineOnLeftMan", &Level41CellManager::MachineOnLeftMan)
      .Handler("MachineOnRightMan", &Level41CellManager::MachineOnRightMan)
      .Handler("FinalTransitions", &Level41CellManager::FinalTransitions);
}

void Level41CellManager::FinalTransitions() {
  // A call made before both men are marked does nothing and is not remembered, so the asset has to
  // call again after the second mark.
  if (leftMan && rightMan) PlaySetOf(finalTransition);
}

}  // namespace quorbit
