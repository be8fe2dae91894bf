#pragma once

#include <vector>

#include "engine/motion/transition.h"
#include "game/flow/cells/base_cell_manager.h"

// What every level script shares beyond the step count: the words for playing an asset's transitions, and the bodies
// that recur from level to level, so that a level's own script says only what is its own.
//
// Delays. A level's delays are started on the script or on another object of its asset: a task with StartTask, a
// call with After or AfterRealSeconds, a handler by name with Invoke, a tween with the script as its target (a
// delayed call of the tweening kind is DelayedCall(*this, seconds, call), on unscaled time). All of them end with the
// level, so a level that has been left can neither win nor count a step in the next one.
namespace quorbit {

// The transition chain of `object` in that position of its component order, or none.
Transition* TransitionOf(const SceneObject& object, int index = 0);
// Plays the chain of `object` in that position alone; nothing when the object is gone or has no chain there.
void PlayTransition(const SceneObject* object, int index = 0);
inline void PlayTransition(const Handle<SceneObject>& object, int index = 0) { PlayTransition(object.Get(), index); }
// Plays the transition alone, when it is set.
void PlayTransition(const Handle<Transition>& transition);
// Plays every chain of the transition's object and of those below it; nothing without a transition.
void PlaySetOf(Transition* transition);
inline void PlaySetOf(const Handle<Transition>& transition) { PlaySetOf(transition.Get()); }
// Plays every chain on `object` itself, each alone, and none of those below it.
void PlayChainsOf(const SceneObject& object);
// The same for the first transition of `object`, when it is set and has one.
void PlaySetOfFirstTransition(const Handle<SceneObject>& object);

// The first chain of `object` or, when it has none, of the first object below it that has one, each object before its
// children.
Transition* FirstTransitionAtOrBelow(SceneObject& object);

// Takes an object from the player: its drag begins no more, and one under way ends where it is. Nothing for an
// object that cannot be dragged.
void TakeDragAway(const SceneObject& object);

// Whether `index` addresses an entry of `list`: the index arguments of an asset that miss change nothing.
template <class T>
bool Addresses(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The position of `object` in `list`, the first if it is there several times, or -1.
int IndexOf(const std::vector<Handle<SceneObject>>& list, const SceneObject& object);

// A counted ending: adds one to the counter and answers whether it has just reached `target`, which is true once.
bool CountsToEnd(int& counter, int target);

// Plays the transitions on and below its object once, in the first frame in which the level is won: the scene's
// answer to a win that the level's script reports without playing anything itself, such as a typed answer.
class PlayOnWin : public Component {
 public:
  static void Describe(Type<PlayOnWin>& type);

  bool HasPlayed() const { return played; }

 protected:
  void OnUpdate() override;

 private:
  bool played = false;
};

// The drag body: a "Player" dropped on something reports the pair [player, other]. A contact that is not exactly a
// pair, one that arrives once the level is done (unless `doneTest` is off) and, with `tagTest`, one whose second object
// is not a "Target" are ignored; what is left reaches OnDrop.
class DragToTargetCellManager : public BaseCellManager {
 public:
  static void Describe(Type<DragToTargetCellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) final;

 protected:
  virtual void OnDrop(SceneObject& player, SceneObject& other) = 0;

  bool IsDone() const { return stepSize >= questionStepSize; }

  bool doneTest = true;
  bool tagTest = false;
};

// The most common drag body: what a "Player" is dropped on answers with its own first transition, if it has one,
// until the level is done. Contacts between two players count as drops too, onto the other player.
class TargetAnswersCellManager : public DragToTargetCellManager {
 public:
  static void Describe(Type<TargetAnswersCellManager>& type);

 protected:
  void OnDrop(SceneObject& player, SceneObject& other) override;
};

// The proof body: the player first finds `questionStepSize` proof steps, reported to IncreaseSteps by the asset or by
// a prop, and then chooses. Choose(1) is the right answer and wins; another index is a failure that locks nothing.
// A choice made before the proof is complete plays the first transition of `showProofTransition` and reports nothing;
// once the level is won, choices do nothing.
class ProofCellManager : public BaseCellManager {
 public:
  static void Describe(Type<ProofCellManager>& type);

  static constexpr int kRightChoice = 1;

  // One proof step. Once the count reaches `questionStepSize` the proof is done, after `proofSettleTime` if set.
  void IncreaseSteps();
  void StepsDone() { stepsDone = true; }
  void Choose(int index);

  bool AreStepsDone() const { return stepsDone; }
  int StepCounter() const { return stepCounter; }

 protected:
  Handle<SceneObject> showProofTransition;
  float proofSettleTime = 0;
  int stepCounter = 0;
  bool stepsDone = false;
};

// The option body: a proof revealed by a prop, then OnOptionSelected. Before the proof the first transition of
// `showYourProofText` plays and nothing is reported; after it `correctSelection` wins and any other index fails,
// locking nothing. Once the level is won, answers do nothing.
class OptionCellManager : public BaseCellManager {
 public:
  static void Describe(Type<OptionCellManager>& type);

  void OnOptionSelected(int selectedIndex);
  // Once.
  virtual void Success();

  void RevealProof() { isProofRevealed = true; }
  bool IsProofRevealed() const { return isProofRevealed; }
  bool IsFinalized() const { return isFinalized; }
  int CorrectSelection() const { return correctSelection; }

 protected:
  virtual bool IsProofComplete() const { return isProofRevealed; }
  // The right answer, just before the win.
  virtual void OnRightOption(int /*selectedIndex*/) {}

  Handle<SceneObject> showYourProofText;
  int correctSelection = 0;
  bool isProofRevealed = false;
  bool isFinalized = false;
};

}  // namespace quorbit
