#pragma once

#include <vector>

#include "engine/input/draggable.h"
#include "engine/motion/transition.h"
#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "game/levels/level_script.h"
#include "game/levels/xray/region_lens.h"

// The riddles of one proof and then a choice: a magnifier, a bottle moved aside, a bag searched, a mirror; and two
// that end by a prop: a hair drier, and a teacher's hair pulled away.
namespace quorbit {

// Whatever enters the magnifier reveals the proof.
class Level3046CellManager : public OptionCellManager {
 public:
  static void Describe(Type<Level3046CellManager>& type);

  Level3046CellManager() { correctSelection = 1; }

  // Reveals the proof and plays each of `proofTransitions`.
  void OnProofFound();

 private:
  std::vector<Handle<Transition>> proofTransitions;
};

class Level3046Magnifier : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3046Magnifier>& type);

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Level3046CellManager> cellManager;
};

// The right bottle moved aside is the proof.
class Level3068CellManager : public OptionCellManager {
 public:
  static void Describe(Type<Level3068CellManager>& type);

  // Reveals the proof when the bottle is the right one.
  void OnProofFound(int bottleIndex);
};

// A bottle drawn above the others while it is dragged; let go more than `kAsideDistance` from where it stood, the
// right bottle reveals its level's proof. Each release plays its `transition`.
class Level3068Bottle : public Component {
 public:
  static constexpr float kAsideDistance = 100;

  static void Describe(Type<Level3068Bottle>& type);

  void OnDragBegin();
  void OnDragEnd();

 protected:
  void OnStart() override;

 private:
  Handle<Level3068CellManager> cellManager;
  int bottleIndex = 0;
  Handle<Transition> transition;
  Vec2 initialPosition{0};
};

// Bags to search: each shows what is inside for 1.5 s; the right one is the proof. Searching stops once the level
// is won.
class Level3077CellManager : public OptionCellManager {
 public:
  static constexpr float kShowTime = 1.5f;

  static void Describe(Type<Level3077CellManager>& type);

  Level3077CellManager() { correctSelection = 2; }

  // Another index changes nothing.
  void ProcessItem(int index);

 private:
  std::vector<Handle<SceneObject>> hiddenImages;  // Transitions: shown, hidden.
};

// A bag: a "Target" carried into it searches it.
class Level3077Bag : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3077Bag>& type);

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Level3077CellManager> cellManager;
  int bagIndex = 0;
};

class Level3080CellManager : public OptionCellManager {
 public:
  static void Describe(Type<Level3080CellManager>& type);

  Level3080CellManager() { correctSelection = 2; }

  // Reveals the proof when the place is the right one.
  void OnProofFound(int proofIndex);
};

// A mirror over several places: the place it shows also plays the mirror's own transition in that place's position,
// and the level's right place is the proof.
class Level3080Mirror : public RegionLens {
 public:
  static void Describe(Type<Level3080Mirror>& type);

 protected:
  void OnStart() override;
  void OnRegionEntered() override;

 private:
  Handle<Level3080CellManager> cellManager;
};

// No proof: the right choice, OnCorrectOptionSelected or the drier plays every transition of `effects` and wins half
// a second later, once.
class Level3097CellManager : public OptionCellManager {
 public:
  static constexpr float kWinDelay = 0.5f;

  static void Describe(Type<Level3097CellManager>& type);

  Level3097CellManager() { correctSelection = 2; }

  void OnCorrectOptionSelected();
  void FinalTransitions();
  // Once.
  void Success() override;

 protected:
  bool IsProofComplete() const override { return true; }
  void OnRightOption(int) override { FinalTransitions(); }

 private:
  std::vector<Handle<SceneObject>> effects;
};

// The drier: the first thing that enters it takes it from the player and ends the level.
class Level3097Drier : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3097Drier>& type);

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Level3097CellManager> cellManager;
};

// The teacher's hair: pulled away, or looked under with the magnifier in place 3, it unlocks `finalButton`, once,
// and takes the hair and the magnifier from the player. The button wins.
class Level3066CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3066CellManager>& type);

  // Once.
  void PreSuccess();
  void Success() { ReportSuccessOnce(); }

  bool IsFinalized() const { return isFinalized; }

 protected:
  void OnStart() override;

 private:
  Handle<SceneObject> magnifier;
  Handle<SceneObject> hair;
  Handle<Button> finalButton;
  bool isFinalized = false;
};

class Level3066Magnifier : public RegionLens {
 public:
  static constexpr int kProofRegion = 3;

  static void Describe(Type<Level3066Magnifier>& type);

 protected:
  void OnStart() override;
  void OnRegionEntered() override;

 private:
  Handle<Level3066CellManager> cellManager;
};

// The hair, moved more than `distance` from where it was made, unlocks the level.
class Level3066TeacherHair : public Component {
 public:
  static void Describe(Type<Level3066TeacherHair>& type);

 protected:
  void OnCreate() override { initialPosition = Owner().position; }
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<Level3066CellManager> cellManager;
  float distance = 110;
  Vec2 initialPosition{0};
};

}  // namespace quorbit
