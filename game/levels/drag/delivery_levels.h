#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/task.h"
#include "engine/input/draggable.h"
#include "engine/motion/transition.h"
#include "engine/render/image.h"
#include "game/flow/cells/choice_cell_managers.h"
#include "game/levels/level_script.h"

// The riddles of deliveries: things carried one by one to where they are wanted, and the level ends a little while
// after the last, so that the scene has time to answer. The listeners on the dragged things report [thing, target].
namespace quorbit {

// Three deliveries, each with its speech bubble: a delivery plays its transition, the bubble of the moment fades and
// the next one comes up. A thing let go that has not been delivered goes back to where it stood; if its middle was
// let go on one of `guests`, that guest's transition of `refusals` plays, so that a thing only carried past a guest is
// not refused on its way. The third delivery takes the level's step `finalTime` later. More deliveries than three are
// not heard.
class Level35CellManager : public BaseCellManager {
 public:
  static constexpr int kDeliveries = 3;
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kNextBubbleDelay = 0.25f;
  static constexpr float kReturnTime = 0.5f;

  static void Describe(Type<Level35CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
  // Marks the delivery of the moment: its draggable stays where it was dropped and its transitions play.
  void CompeteTarget() { CompeteTarget(count); }
  void OnEndDrag(int index);
  void OnEndDragNonTarget(int index);

  int Count() const { return count; }
  bool InTarget(int index) const { return index >= 0 && index < kDeliveries && inTarget[index]; }

 protected:
  void OnStart() override;

 private:
  void CompeteTarget(int draggable);
  void SendBack(int index);
  void Refuse(const SceneObject& thing);
  Task C_Step();

  float finalTime = 1;
  std::vector<Handle<SceneObject>> draggableObjects;
  std::vector<Handle<Transition>> targetTransitions;
  std::vector<Handle<Image>> bubbleImages;
  std::vector<Handle<SceneObject>> guests;
  std::vector<Handle<Transition>> refusals;
  std::vector<Vec2> defaultPositions;
  int count = 0;
  std::array<bool, kDeliveries> inTarget{};
};

// Three deliveries, each playing the first transition found on its target; the third takes the level's step
// `finalTime` later. SlidePandas sends a thing down a slide: from where it is, through `slidePoints`, on a smooth path.
class Level39CellManager : public BaseCellManager {
 public:
  static constexpr int kDeliveries = 3;
  static constexpr float kSlideTime = 0.75f;

  static void Describe(Type<Level39CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
  void SlidePandas(Handle<SceneObject> panda);

  int Count() const { return count; }

 protected:
  void OnStart() override;

 private:
  Task C_Step();

  float finalTime = 2;
  std::vector<Handle<SceneObject>> slidePoints;
  std::vector<Vec2> wayPoints;  // In the world; the first is the sliding thing's own place, set as it starts.
  int count = 0;
};

// Deliveries counted straight into the level's steps, each with `dropSfxSource` and the first transition found on the
// thing. Once they are all in, the ending waits `finalTranstionStartTime`, plays `effectedObject`'s first transition
// and, `finalTranstionEndTime` later, wins. A delivery after the last plays the ending again; the level is won once.
class Level3089CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3089CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;

 private:
  Task C_FinalTransition();

  float finalTranstionStartTime = 3;
  float finalTranstionEndTime = 3;
  Handle<SceneObject> effectedObject;
  Handle<AudioSource> dropSfxSource;
};

// Things that stretch as they are dragged towards their place: the further from where it started towards
// `finalPos`, the nearer its size comes to `finalSize`. Reaching the target shows it there for `showTime`, gives its
// proof to `whoIsLying`, and puts it back; the level is answered there.
class Level75CellManager : public BaseCellManager {
 public:
  static constexpr float kMoveTime = 0.25f;
  static void Describe(Type<Level75CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
  void OnDragStart(int index);
  void OnDragEnd() { isDragging = false; }
  // A tap: the thing grows a little way towards its final size and sinks back, showing which way it stretches.
  void Peek(int index);
  // Every drag on or off, and the target with them.
  void DragComponents(bool isEnabled);

  bool IsDragging() const { return isDragging; }
  int CurrentIndex() const { return currentIndex; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool IsIndex(int index) const { return index >= 0 && index < static_cast<int>(childs.size()); }
  Task OnTargetTransitions();
  Task Peeking(int index);

  float showTime = 0.5f;
  std::vector<Handle<SceneObject>> childs;
  std::vector<Handle<Draggable>> childDrags;
  std::vector<Vec2> finalSize;
  std::vector<Vec2> finalPos;
  Handle<SceneObject> targetCollider;
  Handle<WhoIsLyingCellManager> whoIsLying;
  std::vector<Vec2> defaultPos;
  std::vector<Vec2> defaultSize;
  std::vector<float> range;
  std::vector<Vec2> onePercentSize;
  bool isDragging = false;
  bool isPeeking = false;
  int currentIndex = 0;
};

}  // namespace quorbit
