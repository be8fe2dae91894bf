#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/render/image.h"
#include "game/flow/cells/base_cell_manager.h"

// The sorting riddles: the player carries items into containers, and each item has one right container. An item is in
// a container when the bounds of their colliders overlap or touch. Once every item is in its right container the level
// takes its step `finalTime` later; a wrong drop is a failure through the step count.
namespace quorbit {

// Items into a left and a right box, judged one drop at a time (OnEndDrag(index)) or, once every item lies in some
// box, all together (OnEndDrag()).
class Level81CellManager : public BaseCellManager {
 public:
  static constexpr float kReturnTime = 0.25f;

  enum class Box { Left = 0, Right = 1 };

  struct Items {
    static void Describe(Type<Items>& type);

    Handle<BoxCollider> collider;
    Handle<SceneObject> rectTransform;
    Box targetBox = Box::Left;
    Vec2 defaultPos{0};  // Where it stood when the level started.
    Vec2 targetPos{0};   // Where it settles in its box.
  };

  static void Describe(Type<Level81CellManager>& type);

  void OnEndDrag(int index);
  void OnEndDrag();
  // Starts the step, once, when every item lies in its right box, and answers whether it did.
  bool ItemInTarget();

  bool IsCompleted(int index) const { return completed.at(index); }

 protected:
  void OnStart() override;

 private:
  bool IsIn(const Items& item, const Handle<BoxCollider>& box) const;
  const Handle<BoxCollider>& BoxFor(Box box) const { return box == Box::Right ? rightCollider : leftCollider; }
  const Handle<BoxCollider>& OtherBox(Box box) const { return box == Box::Right ? leftCollider : rightCollider; }
  void SendBack(const Items& item) const;
  Task C_Step();

  float finalTime = 2;
  Handle<BoxCollider> leftCollider, rightCollider;
  std::vector<Items> items;
  std::vector<bool> completed;
  std::vector<bool> collided;
  bool isFinished = false;
};

// Waste into three bins, judged one drop at a time: its own bin takes it, another bin is a failure, and nowhere is
// neither.
class Level83CellManager : public BaseCellManager {
 public:
  static constexpr float kPlaceTime = 0.5f;
  static constexpr float kReturnTime = 0.4f;

  enum class TrashType { Glass = 0, Plastics = 1, Paper = 2 };

  struct Items {
    static void Describe(Type<Items>& type);

    Handle<BoxCollider> collider;
    Handle<SceneObject> rectTransform;
    Handle<Image> image;
    TrashType trashType = TrashType::Glass;
    Vec2 defaultPos{0};
    Vec2 targetPos{0};  // The middle of its bin.
  };

  static void Describe(Type<Level83CellManager>& type);

  void OnEndDrag(int index);
  void Complete(int index);
  void CheckIfFinished();

  bool IsCompleted(int index) const { return completed.at(index); }

 protected:
  void OnStart() override;

 private:
  const Handle<BoxCollider>& BinFor(TrashType type) const;
  Task C_Step();

  Handle<BoxCollider> paper, plastics, glass;
  float finalTime = 2;
  Handle<SceneObject> finalTransitionObject;  // Its first chain plays as the last item goes into its bin.
  // Its chains answer a wrong drop, one for each bin in the order glass, plastics, paper; with fewer, the first.
  Handle<SceneObject> rejectTransitionObject;
  std::vector<Items> items;
  std::vector<bool> completed;
  bool isFinished = false;
};

}  // namespace quorbit
