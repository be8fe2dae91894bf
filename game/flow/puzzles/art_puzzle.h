#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "engine/ui/track.h"

namespace quorbit {

class ArtPuzzleController;

// A place, a material or a secret box of an art puzzle: its step and number, and the handlers that the asset binds
// to its drag, its drop and its button.
class ArtPuzzleVariables : public Component {
 public:
  static void Describe(Type<ArtPuzzleVariables>& type);

  void DragStart();
  void DragEndObject();
  void DragCompleteObject();
  void SecretBoxClick();

  int stepNumb = 0;
  int objectNumb = 0;
  bool isStatic = false;
  bool isSuccess = false;
  bool isSecretBox = false;
  Handle<LayoutElement> _layoutElement;
  Vec2 startPosition{0};

 private:
  // Where the material stood among its neighbours when it was picked up: a material that comes back takes that place
  // again, so that the bar keeps its order.
  Handle<SceneObject> startParent;
  int startIndex = -1;

  static constexpr float kLift = 1.25f;
  static constexpr float kLiftTime = 0.25f;
  static constexpr float kReturnHeight = 1.15f;
};

// A picture completed step by step: each material of the bar below it goes onto its empty place, some hidden in
// secret boxes first. The counter says how many steps are done; a hint marks the next place and its material; the
// last step plays `completeEvent`.
class ArtPuzzleController : public Component {
 public:
  static void Describe(Type<ArtPuzzleController>& type);

  // The controller that was enabled last.
  static Handle<ArtPuzzleController> Instance() { return The<Record>().instance; }

  void ShowHint();
  void DragStartObject(int materialNumb);
  void DragEndObject();
  void DragCompleteObject();
  // A material that meets its place on its way is taken there; one that touched it already when it was picked up
  // meets nothing new, and is taken only when it is let go with its middle on the place. Whether this drop took it.
  bool DropOnPlace(const ArtPuzzleVariables& material);
  void SecretBoxClick(int materialNumb);

  void TextUpdate();
  void MaterialsScrollViewUpdate();
  void EnvironmentObjectsUpdate();
  int GetActiveMaterialCount() const;

  Handle<Text> progressText;
  int questionStepSize = 1;
  int stepNumb = 0;
  std::vector<Handle<ArtPuzzleVariables>> environmentObjects, materialObjects;
  std::vector<Handle<BoxCollider>> environmentObjectsCollider, materialObjectsCollider;
  Handle<SceneObject> completeEvent;
  Handle<SceneObject> materialsParent;
  Handle<ScrollBar> materialsScrollBar;
  Handle<SceneObject> environmentHint, materialHint;
  bool isHintBuy = false;
  int completeObjectNumb = -1;
  bool completeWait = false;
  bool waitDelay = false;
  // The material being carried touched its place when it was picked up: a meeting told then is not a carry onto it.
  bool carryBeganOnPlace = false;
  Handle<ArtPuzzleVariables> freeSecretBox;
  std::vector<Handle<ArtPuzzleVariables>> boxObjects;
  bool freeBoxClick = false;
  int secretBoxStep = 0;

 protected:
  void OnEnable() override { The<Record>().instance = this; }
  void OnStart() override;

 private:
  struct Record {
    Handle<ArtPuzzleController> instance;
  };

  static constexpr float kBarCellWidth = 225;
  static constexpr float kBarWidth = 1050;
  static constexpr int kBarCells = 5;
  static constexpr float kSettle = 0.25f;
  static constexpr float kBoxOpening = 0.55f;
  static constexpr int kVisibleBarPlaces = 3;

  void StartEndDelay();
  Task C_EndDelay();
  Task C_OpenBox(int materialNumb);
  void Pulse(SceneObject& object) const;
  ArtPuzzleVariables* PlaceOf(int materialNumb) const;

  TaskHandle endDelay;
};

}  // namespace quorbit
