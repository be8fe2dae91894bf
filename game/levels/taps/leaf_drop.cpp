/*
 * Answers presses on two touch areas with a falling leaf and finishes the level on a quick second
 * press. OnPointerDown does the judging: the first press sets `doubleTapInitialized` and its time,
 * and either a second press in time or C_ForgetFirstTap clears the flag again. FinalTransitions
 * then raises the signal and starts the delayed step, while DropLeaf runs beside it and decides
 * nothing. `isCompleted` closes the input for good.
 */
#include "game/levels/taps/leaf_drop.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"

namespace quorbit {
namespace {

// `otherwise` keeps a missing marker from moving the leaf: the caller's own height is used.
float WorldHeightOf(const Handle<SceneObject>& object, float otherwise) {
  return object ? object->WorldPosition().y : otherwise;
}

}  // namespace

void Level44CellManager::Describe(Type<Level44CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTime", &Level44CellManager::finalTime)
      .Field("leafs", &Level44CellManager::leafs)
      .Field("touchArea_1", &Level44CellManager::touchArea_1)
      .Field("touchArea_2", &Level44CellManager::touchArea_2)
      .Field("finalDropPos", &Level44CellManager::finalDropPos)
      .Field("leafSpawn", &Level44CellManager::leafSpawn)
      .Field("leafParent", &Level44CellManager::leafParent)
      .Field("OnDoubleTap", &Level44CellManager::OnDoubleTap)
      .Field("timeBetweenTaps", &Level44CellManager::timeBetweenTaps)
      .Handler("FinalTransitions", &Level44CellManager::FinalTransitions)
      .Handler("InstantiateLeaf", &Level44CellManager::InstantiateLeaf);
}

bool Level44CellManager::InTouchArea(Vec2 screenPoint) const {
  for (const Handle<SceneObject>& area : {touchArea_1, touchArea_2}) {
    if (area && area->LocalRect().Contains(PointIn(*area, screenPoint))) return true;
  }
  return false;
}

void Level44CellManager::OnPointerDown(const PointerEvent& event) {
  if (isCompleted || !InTouchArea(event.position)) return;
  StartTask(C_ForgetFirstTap());
  const double now = The<Clock>().Time();
  if (!doubleTapInitialized) {
    doubleTapInitialized = true;
    firstTapTime = now;
  } else if (now - firstTapTime < timeBetweenTaps) {
    // Set before the effects start, so that no further press can begin a second step during
    // `finalTime`.
    isCompleted = true;
    FinalTransitions();
    doubleTapInitialized = false;
  }
  DropLeaf(event.position);
}

Task Level44CellManager::C_ForgetFirstTap() {
  co_await Seconds(timeBetweenTaps);
  doubleTapInitialized = false;
}

void Level44CellManager::FinalTransitions() {
  doubleTapInitialized = false;
  OnDoubleTap.Raise();
  StartTask(C_Step());
}

Task Level44CellManager::C_Step() {
  co_await Seconds(finalTime);
  NextStep();
}

void Level44CellManager::DropLeaf(Vec2 screenPoint) {
  if (leafs.empty() || !leafParent) return;
  const Handle<SceneObject>& pick = leafs[The<Random>().Range(0, static_cast<int>(leafs.size()))];
  if (!pick) return;
  SceneObject& leaf = The<World>().Clone(*pick, leafParent.Get());
  leaf.SetActive(true);

  const Vec2 tap = leafParent->ToWorld().Point(PointIn(*leafParent, screenPoint));
  // The higher of the two heights wins: with the spawn at 5, a tap at 3 starts at 5 and a tap at 7
  // stays at 7.
  leaf.SetWorldPosition({tap.x, std::max(tap.y, WorldHeightOf(leafSpawn, tap.y))});
  if (Image* image = leaf.Find<Image>()) FadeTo(*image, 1, kLeafFadeTime);
  // Without a `finalDropPos` the leaf ends at the height it started from, and is still faded in
  // and destroyed.
  const Vec2 landing{tap.x, WorldHeightOf(finalDropPos, leaf.WorldPosition().y)};
  MoveToWorld(leaf, landing, kLeafFallTime).SetDelay(kLeafFallDelay).SetEase(Ease::OutQuad).OnComplete([&leaf] {
    leaf.Destroy();
  });
}

}  // namespace quorbit
