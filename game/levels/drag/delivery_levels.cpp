/*
 * Runs four levels that answer each reported pair of objects with transitions. Each
 * NextStepWithInteraction here first calls the base one, then checks the report, plays the answer
 * and moves the level on. Two levels keep their own count and call NextStep from a coroutine, one
 * raises stepSize directly, and one passes the current index to whoIsLying instead. Whatever has
 * to wait runs in coroutines built on Seconds. OnStart records places and sizes by index, so it
 * must run before the handlers that read them.
 */
#include "game/levels/drag/delivery_levels.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "game/flow/game_manager.h"

namespace quorbit {

namespace {

constexpr std::size_t kPair = 2;

// The size is tested first so that a short list is not indexed, and both handles must be set
// because callers dereference the entries without another check.
bool IsPair(const std::vector<Handle<SceneObject>>& objects) {
  return objects.size() == kPair && objects[0] && objects[1];
}

}  // namespace

// ---- Three deliveries with speech bubbles

void Level35CellManager::Describe(Type<Level35CellManager>& type) {
  // CompeteTarget is overloaded, so the cast below is needed to pick the form without an argument.
  type.Base<BaseCellManager>()
      .Field("finalTime", &Level35CellManager::finalTime)
      .Field("draggableObjects", &Level35CellManager::draggableObjects)
      .Field("targetTransitions", &Level35CellManager::targetTransitions)
      .Field("bubbleImages", &Level35CellManager::bubbleImages)
      .Field("guests", &Level35CellManager::guests)
      .Field("refusals", &Level35CellManager::refusals)
      .Handler("CompeteTarget", static_cast<void (Level35CellManager::*)()>(&Level35CellManager::CompeteTarget))
      .Handler("OnEndDrag", &Level35CellManager::OnEndDrag)
      .Handler("OnEndDragNonTarget", &Level35CellManager::OnEndDragNonTarget);
}

void Level35CellManager::OnStart() {
  BaseCellManager::OnStart();
  defaultPositions.clear();
  // An empty handle still gets an entry, so that one index serves both lists.
  for (const Handle<SceneObject>& object : draggableObjects)
    defaultPositions.push_back(object ? object->position : Vec2{0});
  inTarget.fill(false);
}

// The count picks both the transition and the bubble, so it is raised only after the old bubble
// starts to fade. With count at 0, transition 0 plays, bubble 0 fades out, count becomes 1 and
// bubble 1 fades in 0.25 s later. The third delivery makes it 3, which brings up no bubble and
// starts C_Step.
void Level35CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  BaseCellManager::NextStepWithInteraction(objects);
  if (stepSize >= questionStepSize || !IsPair(objects) || count >= kDeliveries) return;
  // The mark belongs to the thing that was delivered, whatever the order of the deliveries.
  const auto delivered = std::ranges::find(draggableObjects, objects[0]);
  // A thing that is not in the list is marked under the current count, as it has no index of its
  // own.
  CompeteTarget(delivered == draggableObjects.end() ? count : static_cast<int>(delivered - draggableObjects.begin()));
  if (count < static_cast<int>(bubbleImages.size()) && bubbleImages[count]) FadeTo(*bubbleImages[count], 0, kFadeTime);
  ++count;
  if (count < kDeliveries && count < static_cast<int>(bubbleImages.size()) && bubbleImages[count]) {
    FadeTo(*bubbleImages[count], 1, kFadeTime).SetDelay(kNextBubbleDelay);
  }
  if (count == kDeliveries) StartTask(C_Step());
}

// The mark goes by the thing's index, the transition by the order of delivery: if thing 2 comes
// first, inTarget[2] is set and targetTransitions[0] plays. The count is left alone here;
// NextStepWithInteraction raises it.
void Level35CellManager::CompeteTarget(int draggable) {
  if (count >= kDeliveries) return;
  if (draggable >= 0 && draggable < kDeliveries) inTarget[draggable] = true;
  if (count < static_cast<int>(targetTransitions.size())) PlaySetOf(targetTransitions[count].Get());
}

Task Level35CellManager::C_Step() {
  co_await Seconds(finalTime);
  NextStep();
}

// The delivery has to be marked before this runs, or the thing would be sent back from its target.
// An index outside the list falls through to SendBack, which ignores it.
void Level35CellManager::OnEndDrag(int index) {
  if (InTarget(index)) return;
  if (index >= 0 && index < static_cast<int>(draggableObjects.size()) && draggableObjects[index]) {
    Refuse(*draggableObjects[index]);
  }
  SendBack(index);
}

void Level35CellManager::Refuse(const SceneObject& thing) {
  const Vec2 middle = thing.WorldBounds().Center();
  // Guests and refusals pair up by index, and the loop ends with the shorter list. Where two
  // active guests overlap under the middle, the first in the list answers alone.
  for (std::size_t i = 0; i < guests.size() && i < refusals.size(); ++i) {
    if (!guests[i] || !guests[i]->IsActiveInHierarchy() || !guests[i]->WorldBounds().Contains(middle)) continue;
    PlaySetOf(refusals[i].Get());
    return;
  }
}

void Level35CellManager::OnEndDragNonTarget(int index) { SendBack(index); }

void Level35CellManager::SendBack(int index) {
  if (index < 0 || index >= static_cast<int>(draggableObjects.size()) || !draggableObjects[index]) return;
  MoveTo(*draggableObjects[index], defaultPositions.at(index), kReturnTime);
}

// ---- Three deliveries and a slide

void Level39CellManager::Describe(Type<Level39CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTime", &Level39CellManager::finalTime)
      .Field("slidePoints", &Level39CellManager::slidePoints)
      .Handler("SlidePandas", &Level39CellManager::SlidePandas);
}

void Level39CellManager::OnStart() {
  BaseCellManager::OnStart();
  // There is one slot more than there are points: slot 0 is kept for the sliding thing, so slide
  // point 0 lands in slot 1. The places are read once, and a point moved later does not change the
  // path.
  wayPoints.assign(slidePoints.size() + 1, Vec2{0});
  for (std::size_t j = 0; j < slidePoints.size(); ++j) {
    if (slidePoints[j]) wayPoints[j + 1] = slidePoints[j]->WorldPosition();
  }
}

void Level39CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  BaseCellManager::NextStepWithInteraction(objects);
  if (stepSize >= questionStepSize || !IsPair(objects) || count >= kDeliveries) return;
  PlaySetOf(FirstTransitionAtOrBelow(*objects[1]));
  // The equality holds for the third delivery alone, so C_Step is started once.
  if (++count == kDeliveries) StartTask(C_Step());
}

Task Level39CellManager::C_Step() {
  co_await Seconds(finalTime);
  NextStep();
}

void Level39CellManager::SlidePandas(Handle<SceneObject> panda) {
  // The list is empty only until OnStart has run, which makes at least slot 0.
  if (!panda || wayPoints.empty()) return;
  wayPoints[0] = panda->WorldPosition();
  // The path is in the world; the tween moves the thing's own position, which may be offset from its pivot.
  const SceneObject* parent = panda->Parent();
  // A parent whose transform has no inverse, such as one scaled to zero, offers no way back from
  // the world, so the slide is not started.
  const std::optional<Affine> fromWorld = parent ? parent->ToWorld().Inverse() : Affine{};
  if (!fromWorld) return;
  const Vec2 offset = panda->position - panda->LocalPosition();
  std::vector<Vec2> path;
  // Slot 0 is left out of the path. With a parent shifted by (100, 0) and an offset of (0, -10),
  // the world point (300, 50) becomes (200, 50) in the parent and (200, 40) for the tween.
  for (std::size_t j = 1; j < wayPoints.size(); ++j) path.push_back(fromWorld->Point(wayPoints[j]) + offset);
  MoveAlong(*panda, std::move(path), kSlideTime, PathShape::Smooth);
}

// ---- Deliveries straight into the steps

void Level3089CellManager::Describe(Type<Level3089CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTranstionStartTime", &Level3089CellManager::finalTranstionStartTime)
      .Field("finalTranstionEndTime", &Level3089CellManager::finalTranstionEndTime)
      .Field("effectedObject", &Level3089CellManager::effectedObject)
      .Field("dropSfxSource", &Level3089CellManager::dropSfxSource);
}

void Level3089CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  BaseCellManager::NextStepWithInteraction(objects);
  // A report that is not a full pair still uses up a step; it only goes without the sound and the
  // transition.
  if (stepSize < questionStepSize) {
    if (IsPair(objects)) {
      if (dropSfxSource) dropSfxSource->Play();
      PlaySetOf(FirstTransitionAtOrBelow(*objects[0]));
    }
    ++stepSize;
  }
  // This is tested after the step is raised, so the report that fills the last step also starts
  // the ending.
  if (stepSize == questionStepSize) StartTask(C_FinalTransition());
}

Task Level3089CellManager::C_FinalTransition() {
  co_await Seconds(finalTranstionStartTime);
  PlaySetOfFirstTransition(effectedObject);
  // This wait begins when the transition is started, so with both times at 3 the win comes about 6
  // s after the delivery.
  co_await Seconds(finalTranstionEndTime);
  ReportSuccessOnce();
}

// ---- Things that stretch on their way

void Level75CellManager::Describe(Type<Level75CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("showTime", &Level75CellManager::showTime)
      .Field("childs", &Level75CellManager::childs)
      .Field("childDrags", &Level75CellManager::childDrags)
      .Field("finalSize", &Level75CellManager::finalSize)
      .Field("finalPos", &Level75CellManager::finalPos)
      .Field("targetCollider", &Level75CellManager::targetCollider)
      .Field("whoIsLying", &Level75CellManager::whoIsLying)
      .Handler("OnDragStart", &Level75CellManager::OnDragStart)
      .Handler("OnDragEnd", &Level75CellManager::OnDragEnd)
      .Handler("Peek", &Level75CellManager::Peek)
      .Handler("DragComponents", &Level75CellManager::DragComponents);
}

void Level75CellManager::OnStart() {
  BaseCellManager::OnStart();
  const std::size_t n = childs.size();
  defaultPos.assign(n, Vec2{0});
  defaultSize.assign(n, Vec2{0});
  range.assign(n, 0);
  onePercentSize.assign(n, Vec2{0});
  // Lists shorter than childs are filled with zeros and longer ones cut, so that any index that
  // passes IsIndex can be read from all of them.
  finalPos.resize(n, Vec2{0});
  finalSize.resize(n, Vec2{0});
  constexpr float kPercent = 100;
  for (std::size_t i = 0; i < n; ++i) {
    if (!childs[i]) continue;
    defaultPos[i] = childs[i]->position;
    defaultSize[i] = childs[i]->size;
    // The sign is kept on purpose: it is negative for a place to the right, and so is the distance
    // dragged, so their quotient is positive either way.
    range[i] = defaultPos[i].x - finalPos[i].x;
    onePercentSize[i] = (finalSize[i] - defaultSize[i]) / kPercent;
  }
}

void Level75CellManager::OnDragStart(int index) {
  if (!IsIndex(index)) return;
  currentIndex = index;
  isDragging = true;
}

void Level75CellManager::OnUpdate() {
  BaseCellManager::OnUpdate();
  if (!isDragging || !IsIndex(currentIndex) || !childs[currentIndex]) return;
  const int i = currentIndex;
  // A thing whose place is straight above or below where it starts has no way to stretch by.
  if (range[i] == 0) return;
  constexpr float kPercent = 100;
  // From x 100 to a place at 300 the range is -200; at x 200 this gives (100 - 200) / -200 * 100 =
  // 50 percent. Past the place it stays at 100, so the size does not overshoot.
  const float p = std::min((defaultPos[i].x - childs[i]->position.x) / range[i] * kPercent, kPercent);
  // Dragged away from its place, p is zero or less and the size stays as last set.
  if (p > 0) childs[i]->size = defaultSize[i] + onePercentSize[i] * p;
}

void Level75CellManager::Peek(int index) {
  // A drag sizes the thing from OnUpdate, so a peek is not begun during one; nor is a second peek
  // while one is running.
  if (!IsIndex(index) || !childs[index] || isDragging || isPeeking) return;
  StartTask(Peeking(index));
}

Task Level75CellManager::Peeking(int index) {
  constexpr float kShare = 22;  // Of the way to its final size, in percent.
  constexpr float kUp = 0.3f;
  constexpr float kHold = 0.35f;
  constexpr float kDown = 0.4f;
  isPeeking = true;
  SceneObject& child = *childs[index];
  // A width going from 100 to 200 gains 1 per percent, so the peek grows it to 122.
  TweenTo(child, child.size, defaultSize[index] + onePercentSize[index] * kShare, kUp);
  // The wait covers the growth as well as the hold, so the thing rests at its peek size for kHold.
  co_await Seconds(kUp + kHold);
  // A drag taken meanwhile sizes it from here on.
  if (!isDragging) TweenTo(child, child.size, defaultSize[index], kDown);
  co_await Seconds(kDown);
  isPeeking = false;
}

void Level75CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  BaseCellManager::NextStepWithInteraction(objects);
  if (stepSize >= questionStepSize || !IsPair(objects)) return;
  StartTask(OnTargetTransitions());
  PlaySetOf(FirstTransitionAtOrBelow(*objects[1]));
}

void Level75CellManager::DragComponents(bool isEnabled) {
  for (const Handle<Draggable>& drag : childDrags) {
    if (drag) drag->SetEnabled(isEnabled);
  }
  if (targetCollider) targetCollider->SetActive(isEnabled);
}

Task Level75CellManager::OnTargetTransitions() {
  // The index is copied because currentIndex may change while this task waits.
  const int i = currentIndex;
  DragComponents(false);
  // While this stays set, OnUpdate sizes the thing from its position as the tweens carry it, and
  // Peek is refused.
  isDragging = true;
  if (whoIsLying) whoIsLying->CompleteProof(i);
  if (!IsIndex(i) || !childs[i]) co_return;
  SceneObject& child = *childs[i];
  MoveTo(child, finalPos[i], kMoveTime);
  // The time runs from the start of the move: with showTime at 0.5 and kMoveTime at 0.25, the
  // thing stands in its place for about 0.25 s.
  co_await Seconds(showTime);
  MoveTo(child, defaultPos[i], kMoveTime);
  // Drags come back only after the way home, so that a new drag does not compete with the tween.
  co_await Seconds(kMoveTime);
  DragComponents(true);
  isDragging = false;
}

}  // namespace quorbit
