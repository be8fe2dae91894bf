#pragma once

#include <vector>

#include "engine/motion/transition.h"
#include "game/flow/cells/xray.h"
#include "game/levels/xray/region_lens.h"

// The x-ray levels whose lenses carry logic of their own. Each lens is dragged over the scene and moves by the lens
// follow of every x-ray lens; what touching the hidden proof does is the level's own.
namespace quorbit {

class Level3011CellManager;

// A torch over several hiding places: what lies in each shows while the lens is on it, and only the place with the
// key reveals the proof.
class Level3011Xray : public RegionLens {
 public:
  static void Describe(Type<Level3011Xray>& type);

 protected:
  void OnRegionEntered() override;
  void OnRegionLeft() override;

 private:
  Handle<Level3011CellManager> cellManager;
  int colliderIndexWithKey = 2;
};

// Choose where the key is, but only while the lens shows it: the proof is revealed only while the lens lies on the key.
class Level3011CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3011CellManager>& type);

  // Plays the key's first transition when found, its second when lost.
  void OnProofFound(bool isFound);
  void OnOptionSelected(int selectedIndex);
  // Once.
  void Success();

  bool IsProofRevealed() const { return isProofRevealed; }

 private:
  Handle<SceneObject> showYourProofText;
  int correctSelection = 0;
  Handle<SceneObject> hiddenKey;  // Three transitions: found, lost, won.
  bool isFinalized = false;
  bool isProofRevealed = false;
};

// A lens that is itself a level script's helper: the first thing it touches reveals the proof of its
// `XRayBaseCellManager`, plays `finalTransition`, and wins two real seconds later whatever the player does meanwhile.
class Level3115XRayController : public BaseCellManager, public ITriggerHandler {
 public:
  static constexpr float kSuccessDelay = 2;

  static void Describe(Type<Level3115XRayController>& type);

  void OnDragBegin() { isDragging = true; }
  void OnDragEnd() { isDragging = false; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Image> hiddenImage;
  Handle<SceneObject> hiddenImagePositionIndicator;
  Handle<XRayBaseCellManager> cellManager;
  Handle<Transition> finalTransition;
  LensFollow follow;
  bool isDragging = false;
};

// A lens with a light, which is switched on while it is dragged: the hidden picture appears a moment after the light
// and goes a moment after it. The first touch of the proof takes the lens from the player and tells the level.
class LitXRayController : public Component, public ITriggerHandler {
 public:
  static constexpr float kShowDelay = 0.2f;
  static constexpr float kHideDelay = 0.3f;

  static void Describe(Type<LitXRayController>& type);

  virtual void OnDragBegin();
  virtual void OnDragEnd();

  bool IsDragging() const { return isDragging; }

 protected:
  void OnCreate() override { follow.FindConstraint(Owner()); }
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  // After the lens follow, each frame of a drag.
  virtual void AfterFollow() {}
  virtual void ProofFound() = 0;

  Handle<Image> hiddenImage;

 private:
  void PlayLight(int index) const;

  Handle<SceneObject> hiddenImagePositionIndicator;
  Handle<SceneObject> light;  // Two transitions: on, off.
  std::vector<Transition*> lightTransitions;
  LensFollow follow;
  bool isDragging = false;
};

class Level3155CellManager;
class Level3170CellManager;

// The lit lens that also turns as it goes left, by up to a quarter turn, while the hidden picture stays upright.
class Level3155XRayController : public LitXRayController {
 public:
  static void Describe(Type<Level3155XRayController>& type);

  // The angle for a local x: upright at `minVertical`, a quarter turn at `maxVertical`.
  float AngleAt(float x) const;

 protected:
  void AfterFollow() override;
  void ProofFound() override;

 private:
  Handle<Level3155CellManager> cellManager;
  float minVertical = 263;
  float maxVertical = -263;
};

class Level3170XRayController : public LitXRayController {
 public:
  static void Describe(Type<Level3170XRayController>& type);

 protected:
  void ProofFound() override;

 private:
  Handle<Level3170CellManager> cellManager;
};

// The endings of the lit-lens levels, once the lens has touched the proof: the first final transition, the lens let go,
// the second, and the win, 1.25 s after the touch here and 1 s in the next.
class Level3155CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3155CellManager>& type);

  void OnProofFound();

 private:
  Task C_Ending();

  std::vector<Handle<Transition>> finalTransitions;
  Handle<Level3155XRayController> xrayController;
};

class Level3170CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3170CellManager>& type);

  void OnProofFound();

 private:
  Task C_Ending();

  std::vector<Handle<Transition>> finalTransitions;
  Handle<Level3170XRayController> xrayController;
};

}  // namespace quorbit
