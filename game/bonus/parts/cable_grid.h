#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/physics/colliders.h"
#include "engine/render/pictures.h"

namespace quorbit {

class MatrixVariables;

// The cable grid: four people and four bags on rows of five dots. The player drags a person over neighbouring dots,
// and a cable of the person's colour follows one segment at a time. Crossing any cable, the person's own included,
// fails and takes away the cables involved. When all four cables end in a bag, every person on their own colour's bag
// wins, and any other end loses and sets the grid as it was.
class BonusLevel25Matrix : public Component {
 public:
  static constexpr int kRow = 5;
  static constexpr int kColours = 4;
  static constexpr float kThickness = 50;  // On a screen of the reference height.
  static constexpr float kReferenceHeight = 2778;

  static void Describe(Type<BonusLevel25Matrix>& type);
  // The grid in play: the latest enabled.
  static Handle<BonusLevel25Matrix> Instance();

  // Lays the active cable into a dot, when it neighbours the cable's end.
  bool TouchMatrixDot(int xIndex, int yIndex);
  bool IsTouchable(int xIndexTouch, int yIndexTouch) const;
  static int GetMatrixVariablesNumber(int xIndex, int yIndex) { return xIndex * kRow + yIndex; }
  SceneObject* CablePartCreate(int oldIndex, int newIndex);
  void DeleteCable(int colorIndex);
  void TouchBag(int xIndex, int yIndex, int bagColorIndex);

  // The person of that colour, who need not have registered in colour order.
  MatrixVariables* PersonOf(int colour) const;
  MatrixVariables* Cell(int index) const;

  std::vector<Handle<MatrixVariables>> matrixVariables;
  std::vector<Handle<MatrixVariables>> humans;
  std::vector<std::vector<Handle<SceneObject>>> cables;
  std::vector<std::vector<int>> cablesMatrixIndexs;
  Handle<SceneObject> succesTransition, failTransition;
  Handle<SceneObject> cableParentTransform;
  int activeColorIndex = 0;
  int activeXIndex = 0;
  int activeYIndex = 0;
  std::vector<Color> cableColors;
  int trueColorCount = 0;
  int wrongColorCount = 0;
  int colorCount = 0;
  PictureRef circleImage, dotImage;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void Prepare();
  Vec2 StartPointOf(int index) const;
};

// A cell of the cable grid: a dot, a person or a bag. A person is dragged by the player, tagged "Player", and lays the
// cable as it passes the cells; released short of a bag, its cable goes and it walks home.
class MatrixVariables : public Component, public ITriggerHandler {
 public:
  static constexpr float kHeldOpacity = 0.55f;

  static void Describe(Type<MatrixVariables>& type);

  void OnTouchHuman();
  void EndDragPlayer();
  void GoFirstPosition(bool dragActive);
  void WrongCableDetect();
  void DotColorChanged(int colorIndex);
  void DotColorClean();
  void SetDragEnabled(bool enabled) const;

  void OnTriggerEnter(Collider& other) override;

  int xIndex = 0;
  int yIndex = 0;
  bool isComplete = false;
  bool isHuman = false;
  int trueCable = 0;  // 0 not connected, 1 to the own bag, 2 to another.
  int humanColor = 0;
  Vec2 humanFirstPosition{0};
  bool isBag = false;
  int bagColor = 0;
  bool hasCable = false;
  int cableColor = -1;
  bool isDot = false;

  // Where the person stood at the start, in the world.
  Vec2 FirstWorldPosition() const { return firstWorldPosition; }

 protected:
  void OnStart() override;

 private:
  void SetTint(Color color) const;

  Vec2 firstWorldPosition{0};
};

// A cable laid by hooking its head onto anchors ("Target"): the head stays on each anchor it meets, and a fresh head
// follows from the anchor. Each anchor takes one piece.
class BonusLevel25CableInstantiate : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<BonusLevel25CableInstantiate>& type);

  void InstantiateCablePart();
  void OnTriggerEnter(Collider& other) override;

  Handle<SceneObject> cableInstantiateParent;
  Handle<SceneObject> newObject;
};

// Turns its object, while the pointer is held, so that its right side points away from the pointer.
class BonusLevel25CableControl : public Component {
 public:
  static void Describe(Type<BonusLevel25CableControl>& type) { (void)type; }

 protected:
  void OnUpdate() override;
};

// A character moved by four hold buttons towards the edges of its field; down goes at half speed.
class BonusLevel25CharacterController : public Component {
 public:
  static constexpr float kReachX = 550;
  static constexpr float kReachY = 562;
  static constexpr float kRate = 2;

  static void Describe(Type<BonusLevel25CharacterController>& type);

  void RightButtonClick() { rightButton = true; }
  void LeftButtonClick() { leftButton = true; }
  void UpButtonClick() { upButton = true; }
  void DownButtonClick() { downButton = true; }
  // The end of any hold: the character stops.
  void RightButtonClickEnd() { rightButton = leftButton = upButton = downButton = false; }

  Handle<SceneObject> characterForJoystick;
  bool rightButton = false;
  bool leftButton = false;
  bool upButton = false;
  bool downButton = false;

 protected:
  void OnUpdate() override;
};

// A planet turned a quarter at a time; it eases to the angle asked for.
class BonusLevelPart5PlanetController : public Component {
 public:
  static constexpr float kQuarter = 90;
  static constexpr float kRate = 2;

  static void Describe(Type<BonusLevelPart5PlanetController>& type);

  void PlanetRightRotate() { rotateDegree += kQuarter; }
  void PlanetLeftRotate() { rotateDegree -= kQuarter; }
  void PlanetSkeletonObjectNull() { planetSkeletonObject = nullptr; }

  float rotateDegree = 0;
  Handle<SceneObject> planetSkeletonObject;

 protected:
  void OnUpdate() override;
};

}  // namespace quorbit
