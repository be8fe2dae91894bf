/*
 * Sorts dragged items into containers for two levels. OnStart notes where the items stand and
 * sizes the flags that the drop handlers index later, and a drop is judged by whether the item's
 * collider touches a container. Judged singly, a right item is moved to its place and locked, and
 * a wrong one is sent back. Once all flags are set, C_Step waits finalTime and calls NextStep.
 * Level81CellManager can also judge the whole board at once, through the OnEndDrag without an
 * index.
 */
#include "game/levels/sorting/sorting_levels.h"

#include <algorithm>

#include "engine/motion/transition.h"
#include "engine/motion/tweens.h"
#include "game/levels/drag_upper.h"

namespace quorbit {
namespace {

bool Touches(const Handle<BoxCollider>& item, const Handle<BoxCollider>& container) {
  // An unset handle counts as not touching, so an item without a collider is never found in its
  // container.
  return item && container && item->BoundsTouch(*container);
}

// The item stays where it is: it no longer touches, and it can no longer be carried.
void Lock(const Handle<BoxCollider>& collider, const Handle<SceneObject>& item) {
  if (collider) collider->SetEnabled(false);
  if (!item) return;
  if (DragUpper* drag = item->Find<DragUpper>()) drag->SetEnabled(false);
}

bool AllSet(const std::vector<bool>& flags) {
  return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

// Callers dereference rectTransform without another test, so the handle is checked here along with
// the range.
template <class Item>
bool HoldsItem(const std::vector<Item>& items, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < items.size() && items[index].rectTransform;
}

}  // namespace

void Level81CellManager::Items::Describe(Type<Items>& type) {
  type.Field("collider", &Items::collider)
      .Field("rectTransform", &Items::rectTransform)
      .Field("targetBox", &Items::targetBox)
      .Field("targetPos", &Items::targetPos);
}

void Level81CellManager::Describe(Type<Level81CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTime", &Level81CellManager::finalTime)
      .Field("leftCollider", &Level81CellManager::leftCollider)
      .Field("rightCollider", &Level81CellManager::rightCollider)
      .Field("items", &Level81CellManager::items)
      .Handler("OnEndDrag", Overload<int>(&Level81CellManager::OnEndDrag))
      .Handler("OnEndDrag", Overload<>(&Level81CellManager::OnEndDrag));
}

void Level81CellManager::OnStart() {
  BaseCellManager::OnStart();
  for (Items& item : items) {
    if (item.rectTransform) item.defaultPos = item.rectTransform->position;
  }
  completed.assign(items.size(), false);
  collided.assign(items.size(), false);
}

bool Level81CellManager::IsIn(const Items& item, const Handle<BoxCollider>& box) const {
  return Touches(item.collider, box);
}

void Level81CellManager::SendBack(const Items& item) const {
  MoveTo(*item.rectTransform, item.defaultPos, kReturnTime);
}

void Level81CellManager::OnEndDrag(int index) {
  if (!HoldsItem(items, index)) return;
  const Items& item = items[index];
  if (IsIn(item, BoxFor(item.targetBox))) {
    MoveTo(*item.rectTransform, item.targetPos, kReturnTime);
    Lock(item.collider, item.rectTransform);
    completed[index] = true;
    // A false result is no failure here, unlike in the whole-board check: it only means that other
    // items are still to be placed.
    ItemInTarget();
  } else {
    SendBack(item);
    Failure();
  }
}

void Level81CellManager::OnEndDrag() {
  // The board is judged only when each item lies in one of the boxes; the first one in neither
  // ends the call without a failure. An item touching both counts as right. With one item in its
  // own box and one in the other, completed is {true, false}, so Failure follows and both go back.
  for (std::size_t i = 0; i < items.size(); ++i) {
    completed[i] = IsIn(items[i], BoxFor(items[i].targetBox));
    collided[i] = IsIn(items[i], OtherBox(items[i].targetBox));
    if (!completed[i] && !collided[i]) return;
  }
  if (ItemInTarget()) return;
  Failure();
  for (const Items& item : items) {
    if (item.rectTransform) SendBack(item);
  }
}

// Whole-board judging leaves the items free: a right board dropped again must not start a second step.
bool Level81CellManager::ItemInTarget() {
  if (!AllSet(completed)) return false;
  if (!std::exchange(isFinished, true)) StartTask(C_Step());
  // True on a repeated drop as well, so OnEndDrag does not go on to Failure with a board already
  // won.
  return true;
}

Task Level81CellManager::C_Step() {
  co_await Seconds(finalTime);
  NextStep();
}

void Level83CellManager::Items::Describe(Type<Items>& type) {
  type.Field("collider", &Items::collider)
      .Field("rectTransform", &Items::rectTransform)
      .Field("image", &Items::image)
      .Field("trashType", &Items::trashType);
}

void Level83CellManager::Describe(Type<Level83CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("paper", &Level83CellManager::paper)
      .Field("plastics", &Level83CellManager::plastics)
      .Field("glass", &Level83CellManager::glass)
      .Field("finalTime", &Level83CellManager::finalTime)
      .Field("finalTransitionObject", &Level83CellManager::finalTransitionObject)
      .Field("rejectTransitionObject", &Level83CellManager::rejectTransitionObject)
      .Field("items", &Level83CellManager::items)
      .Handler("OnEndDrag", &Level83CellManager::OnEndDrag)
      .Handler("Complete", &Level83CellManager::Complete)
      .Handler("CheckIfFinished", &Level83CellManager::CheckIfFinished);
}

const Handle<BoxCollider>& Level83CellManager::BinFor(TrashType type) const {
  switch (type) {
    case TrashType::Paper: return paper;
    case TrashType::Plastics: return plastics;
    case TrashType::Glass: break;
  }
  return glass;
}

void Level83CellManager::OnStart() {
  BaseCellManager::OnStart();
  for (Items& item : items) {
    if (item.rectTransform) item.defaultPos = item.rectTransform->position;
    if (const Handle<BoxCollider>& bin = BinFor(item.trashType)) item.targetPos = bin->Owner().position;
  }
  completed.assign(items.size(), false);
}

void Level83CellManager::OnEndDrag(int index) {
  if (!HoldsItem(items, index)) return;
  const Items& item = items[index];
  const Handle<BoxCollider>& own = BinFor(item.trashType);
  if (Touches(item.collider, own)) {
    MoveTo(*item.rectTransform, item.targetPos, kPlaceTime);
    if (item.image) FadeTo(*item.image, 0, kPlaceTime);
    Lock(item.collider, item.rectTransform);
    Complete(index);
    return;
  }
  // Its own bin is not touched, so any bin it touches is another.
  int wrongBin = -1;
  // The number is both the TrashType value and, below, the index of the reject chain, so the
  // chains have to follow the order of the types. An item over two wrong bins gets the lower
  // number.
  for (int bin : {0, 1, 2}) {
    if (Touches(item.collider, BinFor(static_cast<TrashType>(bin)))) {
      wrongBin = bin;
      break;
    }
  }
  MoveTo(*item.rectTransform, item.defaultPos, kReturnTime);
  // Dropped outside the bins, the item just goes back; only a wrong bin is a failure.
  if (wrongBin < 0) return;
  // The bin it was put in answers as well, with its own chain of `rejectTransitionObject`.
  if (rejectTransitionObject) {
    if (const std::vector<Transition*> chains = Transition::ChainsOf(*rejectTransitionObject); !chains.empty()) {
      // With too few chains the first one answers: for bin 2 and two chains, 2 < 2 is false and
      // chain 0 plays.
      chains[static_cast<std::size_t>(wrongBin) < chains.size() ? wrongBin : 0]->Play();
    }
  }
  Failure();
}

void Level83CellManager::Complete(int index) {
  // Complete is also registered as a handler, so its index need not come from OnEndDrag and is
  // checked again.
  if (index < 0 || static_cast<std::size_t>(index) >= completed.size()) return;
  completed[index] = true;
  CheckIfFinished();
}

void Level83CellManager::CheckIfFinished() {
  // The order of the tests matters: the exchange runs only once all items are placed. The other
  // way round, the first of several items would set isFinished and the last could no longer start
  // C_Step.
  if (!AllSet(completed) || std::exchange(isFinished, true)) return;
  if (finalTransitionObject) {
    if (const std::vector<Transition*> chains = Transition::ChainsOf(*finalTransitionObject); !chains.empty()) {
      chains.front()->PlaySet();
    }
  }
  StartTask(C_Step());
}

Task Level83CellManager::C_Step() {
  co_await Seconds(finalTime);
  NextStep();
}

}  // namespace quorbit
