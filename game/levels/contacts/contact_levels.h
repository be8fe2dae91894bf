#pragma once

#include <vector>

#include "engine/input/draggable.h"
#include "engine/motion/transition.h"
#include "engine/physics/colliders.h"
#include "game/levels/level_script.h"

// The props that answer what is carried into them: a place that plays one thing as something enters and another as
// it leaves, a pair of places that together lock a spray, a vase that a ball lands in, a bird that puts on glasses.
namespace quorbit {

// Whatever enters plays the set of `enterTransition`, and whatever leaves the set of `exitTransition`; either may be
// left out.
class Level3108CollisionScript : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3108CollisionScript>& type);

 protected:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Handle<Transition> enterTransition;
  Handle<Transition> exitTransition;
};

class Level3088CollisionScript : public Level3108CollisionScript {
 public:
  static void Describe(Type<Level3088CollisionScript>& type) { type.Base<Level3108CollisionScript>(); }
};

// One of two partner places: as something enters, its enter transition plays and it is complete, and once its partner
// `collisionScript` is complete too, the spray `sprey` can be carried no more. Leaving plays the exit transition.
class Level3151CollisionScript : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3151CollisionScript>& type);

  bool IsComplete() const { return complete; }

 protected:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Handle<Level3151CollisionScript> collisionScript;
  Handle<Transition> enterTransition;
  Handle<Transition> exitTransition;
  Handle<Draggable> sprey;
  bool complete = false;
};

// The ball-in-the-vase level: its vase calls Success, and the level is won a quarter of a second later.
class Level3063CellManager : public BaseCellManager {
 public:
  static constexpr float kWinDelay = 0.25f;

  static void Describe(Type<Level3063CellManager>& type);

  void Success();
};

// The vase: the first thing that lands in it plays every transition of its `effects`, takes the ball from the player,
// and half a second later tells its level.
class Level3063Vase : public Component, public ITriggerHandler {
 public:
  static constexpr float kSuccessDelay = 0.5f;

  static void Describe(Type<Level3063Vase>& type);

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  std::vector<Handle<SceneObject>> effects;
  Handle<Draggable> ballDragComponent;
  Handle<Level3063CellManager> cellManager;
  bool isFinalized = false;
};

// The bird's level: its glasses prop calls Success.
class Level3073CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3073CellManager>& type);

  void Success() { ReportSuccessOnce(); }
};

// The bird. A pair of glasses carried onto it (a thing with a DragUpper) stays on: it touches and moves no more and
// plays its first transition. Each pair counts once, and what cannot be carried does not count; at `stepCount` pairs
// the bird plays its own first transition and its level wins.
class Level3073BirdGlasses : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3073BirdGlasses>& type);

  int CurrentStep() const { return currentStep; }

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Level3073CellManager> cellManager;
  int stepCount = 2;
  int currentStep = 0;
  std::vector<Handle<SceneObject>> counted;
};

}  // namespace quorbit
