/*
 * Answers things dropped on others with a transition of one of the two, and in some levels counts
 * the drops towards an ending. Most of the scripts fill in OnDrop, a hook of
 * DragToTargetCellManager, while two take the raw report in NextStepWithInteraction and do their
 * own checks. Drags and colliders are destroyed where a thing must stay put, and endings are
 * started through a delay. The keyed levels share one OnDrop and differ in the key and lock they
 * supply and in their hints.
 */
#include "game/levels/drag/drag_levels.h"

#include <utility>

#include "engine/input/draggable.h"
#include "engine/motion/tweens.h"
#include "engine/physics/colliders.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"

namespace quorbit {

namespace {

template <class T>
void DestroyComponentOf(SceneObject& object) {
  // An object without such a component is left as it is, so callers need not check first.
  if (T* component = object.Find<T>()) component->Destroy();
}

}  // namespace

// ---- Babies put to bed

void Level104CellManager::Describe(Type<Level104CellManager>& type) {
  type.Base<DragToTargetCellManager>()
      .Field("babyTransforms", &Level104CellManager::babyTransforms)
      .Field("disabledObjects", &Level104CellManager::disabledObjects)
      .Field("isCompleted", &Level104CellManager::isCompleted)
      .Handler("SetCryImage", &Level104CellManager::SetCryImage)
      .Handler("OnEndDrag", &Level104CellManager::OnEndDrag)
      .Handler("CompleteProof", &Level104CellManager::CompleteProof)
      .Handler("CorrectButtonClick", &Level104CellManager::CorrectButtonClick);
}

void Level104CellManager::OnStart() {
  DragToTargetCellManager::OnStart();
  babyDefaultPositions.clear();
  // An empty handle gets a placeholder, which keeps the positions in step with babyTransforms for
  // OnEndDrag.
  for (const Handle<SceneObject>& baby : babyTransforms)
    babyDefaultPositions.push_back(baby ? baby->position : Vec2{0});
}

void Level104CellManager::OnDrop(SceneObject& player, SceneObject&) {
  if (Transition* transition = TransitionOf(player)) transition->Play();
}

void Level104CellManager::SetCryImage(Handle<SceneObject> cry) {
  Image* image = cry ? cry->Find<Image>() : nullptr;
  if (!image) return;
  // Only the latest image is remembered, for OnEndDrag to fade. A call without a usable image
  // returns earlier and leaves the remembered one in place.
  currentImage = image;
  FadeTo(*image, 1, kTime);
}

void Level104CellManager::OnEndDrag(int index) {
  if (index < 0 || index >= static_cast<int>(babyTransforms.size()) || !babyTransforms[index]) return;
  MoveTo(*babyTransforms[index], babyDefaultPositions.at(index), kTime);
  // The exchange empties currentImage as it reads it, so a second drag end without new tears has
  // nothing to fade.
  if (Image* image = std::exchange(currentImage, Handle<Image>{}).Get()) FadeTo(*image, 0, kTime);
}

void Level104CellManager::CorrectButtonClick() {
  // A click before CompleteProof is not remembered; the button has to be clicked again afterwards.
  if (!isCompleted) return;
  for (const Handle<SceneObject>& object : disabledObjects) {
    if (object) object->SetActive(false);
  }
}

// ---- Clouds pushed aside

void Level123CellManager::Describe(Type<Level123CellManager>& type) {
  type.Base<DragToTargetCellManager>()
      .Field("finalTransitions", &Level123CellManager::finalTransitions)
      .Field("counter", &Level123CellManager::counter)
      .Handler("MoveCloud", &Level123CellManager::MoveCloud);
}

void Level123CellManager::OnDrop(SceneObject& player, SceneObject&) {
  // The cloud's answer comes before the count is looked at, so it does not depend on whether this
  // drop is the last.
  if (Transition* transition = TransitionOf(player)) transition->Play();
  if (!CountsToEnd(counter, kFinalCount)) return;
  After(kFinalDelay, [this] { PlaySetOf(finalTransitions.Get()); });
}

void Level123CellManager::MoveCloud(Handle<SceneObject> cloud) {
  if (!cloud) return;
  // Only the sign of x matters: a cloud at 120 goes to 700 and one at -30 to -700. One exactly in
  // the middle goes left. The height is kept.
  const float x = cloud->position.x > 0 ? kCloudX : -kCloudX;
  MoveTo(*cloud, {x, cloud->position.y}, kCloudTime);
}

// ---- Things put in place for good

void Level3164CellManager::Describe(Type<Level3164CellManager>& type) {
  type.Base<DragToTargetCellManager>()
      .Field("finalTransitions", &Level3164CellManager::finalTransitions)
      .Field("counter", &Level3164CellManager::counter)
      .Handler("GameSuccess", &Level3164CellManager::GameSuccess);
}

void Level3164CellManager::OnDrop(SceneObject& player, SceneObject&) {
  // Without its Draggable the thing cannot be picked up again, and so cannot be dropped and
  // counted a second time.
  DestroyComponentOf<Draggable>(player);
  // The thing as it looks in place is its second child; a thing without one plays nothing.
  constexpr int kPlacedChild = 1;
  // Child 1 exists only when there are at least two children, so the count is checked before it is
  // asked for. A thing that fails this still counts below.
  if (player.ChildCount() > kPlacedChild) {
    if (Transition* transition = TransitionOf(player.Child(kPlacedChild))) transition->Play();
  }
  if (!CountsToEnd(counter, questionStepSize)) return;
  After(kFinalDelay, [this] { PlaySetOf(finalTransitions.Get()); });
}

// ---- A fixed number of moves

void Level3189CellManager::Describe(Type<Level3189CellManager>& type) {
  type.Base<BaseCellManager>().Handler("GameWin", &Level3189CellManager::GameWin);
}

void Level3189CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  BaseCellManager::NextStepWithInteraction(objects);
  if (stepSize >= questionStepSize) return;
  // The move is spent before the pair is looked at, so a malformed report or a miss costs one too.
  // With questionStepSize at 5, the fifth report is still answered and the sixth returns above.
  ++stepSize;
  constexpr std::size_t kPair = 2;
  if (objects.size() != kPair || !objects[0] || !objects[1]) return;
  SceneObject& player = *objects[0];
  SceneObject& other = *objects[1];
  if (other.tag != AppConstants::TagTarget) return;
  // Taking the drag from the thing and the collider from the target closes the pair, leaving the
  // target's box free of further contacts. Neither happens on a miss, so the thing can be tried
  // again while moves remain.
  DestroyComponentOf<Draggable>(player);
  DestroyComponentOf<BoxCollider>(other);
  PlaySetOf(FirstTransitionAtOrBelow(player));
}

// ---- Keyed pairs

bool KeyedPairCellManager::IsKeyedPair(const SceneObject& player, const SceneObject& other, const SceneObject* key,
                                       const SceneObject* lock) {
  // The pair counts when both answers agree. The key on its lock gives true and true, another
  // thing elsewhere false and false; the key elsewhere or another thing on the lock gives one of
  // each and is turned down. Addresses are compared, so it must be the very same object. With no
  // key set, whatever lands on the lock is turned down.
  const bool isKey = &player == key;
  const bool onLock = &other == lock;
  return isKey == onLock;
}

void KeyedPairCellManager::Once(bool& started, const Handle<Transition>& transition) {
  // The flag is set by the first call even when there is no transition to play. It is passed by
  // reference so that each hint keeps its own.
  if (std::exchange(started, true)) return;
  if (transition) transition->Play();
}

void KeyedPairCellManager::OnDrop(SceneObject& player, SceneObject& other) {
  // Key and Lock are asked at every drop, so a subclass supplies the pair and leaves the rule to
  // this method.
  if (!IsKeyedPair(player, other, Key(), Lock())) return;
  if (Transition* transition = TransitionOf(other)) transition->Play();
}

void Level195CellManager::Describe(Type<Level195CellManager>& type) {
  type.Base<KeyedPairCellManager>()
      .Field("playerKey", &Level195CellManager::playerKey)
      .Field("targetKey", &Level195CellManager::targetKey)
      .Field("startKeyDrag", &Level195CellManager::startKeyDrag)
      .Field("startZoomDrag", &Level195CellManager::startZoomDrag)
      .Handler("StartDragKey", &Level195CellManager::StartDragKey)
      .Handler("StartDragZoom", &Level195CellManager::StartDragZoom);
}

void Level196CellManager::Describe(Type<Level196CellManager>& type) {
  type.Base<KeyedPairCellManager>()
      .Field("playerKnife", &Level196CellManager::playerKnife)
      .Field("targetKnife", &Level196CellManager::targetKnife)
      .Field("startDragOnion", &Level196CellManager::startDragOnion)
      .Handler("StartDragOnion", &Level196CellManager::StartDragOnion);
}

void Level197CellManager::Describe(Type<Level197CellManager>& type) {
  // No field is added: the lighter's hint plays the inherited startDragOnion, but under its own
  // flag, so the onion's drag and the lighter's can each play it once.
  type.Base<Level196CellManager>().Handler("StartZippoDrag", &Level197CellManager::StartZippoDrag);
}

// ---- Contacts counted

void Level3016CellManager::Describe(Type<Level3016CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTransitions", &Level3016CellManager::finalTransitions)
      .Field("gameWinDuration", &Level3016CellManager::gameWinDuration)
      .Field("maxCollideNumber", &Level3016CellManager::maxCollideNumber);
}

void Level3016CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  BaseCellManager::NextStepWithInteraction(objects);
  constexpr std::size_t kPair = 2;
  // Only the number of entries is checked, as the objects themselves are not touched here.
  if (isFinished || objects.size() != kPair) return;
  // The limit is a float, so 2.5 is reached by the third contact. A limit of 1 or less ends the
  // level at the first.
  if (static_cast<float>(++targetCounter) < maxCollideNumber) return;
  // From here on contacts return early, so the ending is not replayed, no second win is scheduled
  // and targetCounter keeps its final value.
  isFinished = true;
  PlaySetOf(finalTransitions.Get());
  DelayedCall(*this, gameWinDuration, [this] { ReportSuccessOnce(); });
}

}  // namespace quorbit
