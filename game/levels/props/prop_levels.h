#pragma once

#include <array>
#include <vector>

#include "engine/input/draggable.h"
#include "engine/motion/transition.h"
#include "engine/physics/colliders.h"
#include "game/levels/drag_upper.h"
#include "game/levels/level_script.h"

// The riddles whose rule lives in a prop: rockets that must all be shaken awake, a flashlight over hiding places, a
// ballot paper to stamp and post, a kettle to fill, and things to look under before answering.
namespace quorbit {

// Three rockets, each woken by a shake; only once all three hover does an answer count.
class Level3062CellManager : public OptionCellManager {
 public:
  static constexpr int kRockets = 3;

  static void Describe(Type<Level3062CellManager>& type);

  Level3062CellManager() { correctSelection = 2; }

  // Rocket `index` is awake; another index changes nothing.
  void OnProofFound(int index);

  bool IsRocketAwake(int index) const { return index >= 0 && index < kRockets && awakeRockets[index]; }

 protected:
  bool IsProofComplete() const override;

 private:
  std::array<bool, kRockets> awakeRockets{};  // The proof, rocket by rocket.
};

// A rocket held and shaken for longer than `maxShakeTime` wakes: it jumps back to where it started, plays its
// `effects`, tells its level, and from then on hovers there, up and down by `distance` and side to side by
// `rightDistance`. It can no longer be dragged.
class Level3062Rocket : public Component {
 public:
  static void Describe(Type<Level3062Rocket>& type);

  void OnDragBegin();
  void OnDragEnd();
  // Once.
  void Activate();

  bool IsActivated() const { return isActivated; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  int rocketIndex = 0;
  Handle<Level3062CellManager> cellManager;
  float distance = 12;
  float rightDistance = 2.5f;
  float speed = 10;  // Units a second.
  std::vector<Handle<Transition>> effects;
  bool isActivated = false;
  Vec2 initialPosition{0}, upPosition{0}, downPosition{0};
  bool isGoingForward = false;
  Vec2 rightPosition{0}, leftPosition{0};
  bool isGoingRight = false;
  Handle<Draggable> dragComponent;
  double dragBeginTime = 0;
  float maxShakeTime = 0.5f;
};

// The flashlight's level: won once, when the light finds the right place.
class Level3060CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3060CellManager>& type);

  // Once.
  void Success();

 private:
  bool isFinalized = false;
};

// A flashlight over several places: its light is on while it is dragged, and the place it reaches shows its hidden
// picture, hiding the last one's. Reaching the right place locks the flashlight and wins 0.75 s later. Touching
// anything else does nothing until a place has been lit, and then shows that place again.
class Level3060FlashLight : public Component, public ITriggerHandler {
 public:
  static constexpr float kSuccessDelay = 0.75f;

  static void Describe(Type<Level3060FlashLight>& type);

  void OnDragBegin();
  void OnDragEnd();

  int ActiveColliderIndex() const { return activeColliderIndex; }

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  // The hidden picture of a place: its first transition shows it, its second hides it.
  void PlayHiddenImage(int place, int transition) const;

  Handle<Level3060CellManager> cellManager;
  std::vector<Handle<SceneObject>> hiddenImages;
  std::vector<Handle<SceneObject>> colliders;  // Parallel to hiddenImages.
  Handle<SceneObject> light;                   // Two transitions: on, off.
  Handle<Draggable> parentDragObject;
  int correctColliderIndex = 1;
  int activeColliderIndex = -1;
};

// A ballot paper: a stamp pressed on it gives the vote, after which the paper can be carried; posted in the box of
// its vote it takes the level's second step, and in the other box it fails. Before the vote only the stamps count,
// and a drag of the paper (wired to LetGo) raises onDecoy when it ends over the decoy, onHeld anywhere else.
class Level3064Paper : public Component, public ITriggerHandler {
 public:
  static constexpr float kStampAwayDelay = 0.5f;

  static void Describe(Type<Level3064Paper>& type);

  int GivenVote() const { return givenVote; }
  // Where a drag of the still-locked paper was let go, as a point on the screen.
  void LetGo(Vec2 screenPoint);

  Signal<> onHeld;
  Signal<> onDecoy;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Vote(int vote);
  void SetDraggable(bool value) const;

  std::vector<Handle<SceneObject>> partySigns;  // Transitions: shown, posted.
  std::vector<Handle<SceneObject>> stamps;      // Transitions: stamp, taken away.
  std::vector<Handle<SceneObject>> boxes;
  Handle<SceneObject> decoy;
  Handle<BaseCellManager> cellManager;
  Handle<DragUpper> dragComponent;
  bool isFinalized = false;
  bool lockedAfterStart = false;
  int givenVote = -1;
};

// The kettle's level: once the kettle is filled, it empties into the cup, the woman wakes, and the level is won a
// second later.
class Level3099CellManager : public BaseCellManager {
 public:
  static constexpr float kStageTime = 0.5f;

  static void Describe(Type<Level3099CellManager>& type);

  // Once.
  void FinalizeAndSuccess();
  static void PlayEffects(const std::vector<Transition*>& list);

 private:
  Task PlayTransitions();

  Handle<SceneObject> EmptyKettle, Woman, WomanWoke, Water, Kettle;
  std::vector<Transition*> firstTransitions, secondTransitions;
  bool isFinalized = false;
};

// The kettle: put back where it was when let go (its third transition), until the first thing it touches ends the
// level.
class Level3099Kettle : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3099Kettle>& type);

  void ReturnStartPosition();

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Level3099CellManager> cellManager;
  Transition* returnDragBeginTransition = nullptr;
  bool isFinalized = false;
};

// Things to look under: each tap shows what one hides for a moment and 1.5 s pass before the next; only the right one
// is the proof, and answering it then shows it again and wins.
class Level3070CellManager : public OptionCellManager {
 public:
  static constexpr float kPresentTime = 1.5f;

  static void Describe(Type<Level3070CellManager>& type);

  Level3070CellManager() { correctSelection = 2; }

  void OnHiddenObjectClick(int selectedIndex);

  bool IsPresenting() const { return isPresenting; }

 protected:
  void OnRightOption(int selectedIndex) override;

 private:
  Task ResetIsPresenting();

  std::vector<Handle<SceneObject>> hiddenObjects;  // Transitions: shown, hidden.
  bool isPresenting = false;
};

}  // namespace quorbit
