#pragma once

#include <vector>

#include "engine/motion/transition.h"
#include "engine/physics/colliders.h"
#include "game/levels/drag/drag_levels.h"
#include "game/levels/level_script.h"

// The levels that end on a count: a few things done in any order, a few drops into a box, enough contacts on a
// target. Most only play their ending; the asset's transitions then end the level.
namespace quorbit {

// Two steps, called by the asset in any order: the second plays the set of `finalTransitions`, and no other call does.
class Level3217CellManager : public BaseCellManager {
 public:
  static constexpr int kEndingCall = 2;

  static void Describe(Type<Level3217CellManager>& type);

  void CompleteStep();

  int StepCount() const { return stepCount; }

 private:
  int stepCount = 0;
  Handle<Transition> finalTransitions;
};

// The same count on a plain component: the second proof plays the set of `finalTransitions`.
class Level310CellManager : public Component {
 public:
  static void Describe(Type<Level310CellManager>& type);

  void ProofCountControl();

 private:
  Handle<Transition> finalTransitions;
  int proofCount = 0;
};

// Every proof plays `finalTransitions` again.
class level321CellManager : public Component {
 public:
  static void Describe(Type<level321CellManager>& type);

  void CountProof();

  int ProofCount() const { return proofCount; }

 private:
  Handle<Transition> finalTransitions;
  int proofCount = 0;
};

// A box that things are dropped into: each "Player" that enters it is put away and counted, and the third plays
// `finalTransitions` and starts the count again. The count is the game's, not the box's: drops made on an earlier
// visit of the level still count, until the game is started again.
class level304CellManager : public Component, public ITriggerHandler {
 public:
  static constexpr int kDrops = 3;

  // The drops counted so far, over every visit of the level.
  struct SharedCount {
    int proofCount = 0;
  };

  static void Describe(Type<level304CellManager>& type);

  static int ProofCount();

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Transition> finalTransitions;
};

// Two hands, each counted once whichever is first and however often it comes: with both, `animButton` shows.
class Level3272AnimationControl : public Component {
 public:
  static constexpr int kHands = 2;

  static void Describe(Type<Level3272AnimationControl>& type);

  void CountAddRight() { CountHand(rightHand); }
  void CountAddLeft() { CountHand(leftHand); }

 private:
  void CountHand(bool& hand);

  int countControl = 0;
  bool rightHand = false;
  bool leftHand = false;
  Handle<SceneObject> animButton;
};

// Enough contacts of anything with anything: the one that reaches `maxCollideNumber` plays the set of
// `finalTransitions`, and the level is won `gameWinDuration` later, once.
class Level3038CellManager : public Level3016CellManager {
 public:
  static void Describe(Type<Level3038CellManager>& type) { type.Base<Level3016CellManager>(); }
};

class Level3057CellManager : public Level3016CellManager {
 public:
  static void Describe(Type<Level3057CellManager>& type) { type.Base<Level3016CellManager>(); }
};

// Contacts counted up to `maxCollideNumber`; from there each contact is a step, the reaching one included. Steps short
// of `questionStepSize` play the set of `firstTransitions`; the last plays the set of `finalTransitions`, and the level
// is won `gameWinDuration` later.
class Level3049CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3049CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;

  int TargetCounter() const { return targetCounter; }
  int StepCounter() const { return stepCounter; }
  bool IsFinished() const { return isFinished; }

 private:
  Handle<Transition> finalTransitions;
  Handle<Transition> firstTransitions;
  float gameWinDuration = 0.5f;
  float maxCollideNumber = 1;
  bool isFinished = false;
  int targetCounter = 0;
  int stepCounter = 0;
};

// A machine carried over two men: what it meets answers with its own first transition, until the level is done, and
// once the asset has marked both men, FinalTransitions plays the set of `finalTransition`. The win is the asset's.
class Level41CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level41CellManager>& type);

  void MachineOnLeftMan() { leftMan = true; }
  void MachineOnRightMan() { rightMan = true; }
  void FinalTransitions();

 private:
  Handle<Transition> finalTransition;
  bool leftMan = false;
  bool rightMan = false;
};

}  // namespace quorbit
