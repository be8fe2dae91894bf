/*
 * Runs a puzzle in which materials are dragged from a scrolling bar to their places in a picture,
 * step by step. ArtPuzzleVariables passes drags and box taps to ArtPuzzleController, which holds
 * the carried number, the current step and the settling flags. A match arrives through
 * DragCompleteObject or, when the pair already touched at the start of the drag, through
 * DropOnPlace at release. The lists are read both by index and by objectNumb, so entry i of the
 * places, materials and boxes must belong together and carry number i.
 */
#include "game/flow/puzzles/art_puzzle.h"

#include "engine/motion/transition.h"
#include "engine/motion/tweens.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/startup/platform/skeleton_control.h"

namespace quorbit {
namespace {

// Null for an index outside the list as well as for an empty handle. The parallel lists may
// therefore differ in length without a range check at each use.
template <class T>
T* At(const std::vector<Handle<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void Enable(BoxCollider* collider, bool enabled) {
  if (collider) collider->SetEnabled(enabled);
}

}  // namespace

// --- Places, materials and boxes ---

void ArtPuzzleVariables::Describe(Type<ArtPuzzleVariables>& type) {
  type.Field("stepNumb", &ArtPuzzleVariables::stepNumb)
      .Field("objectNumb", &ArtPuzzleVariables::objectNumb)
      .Field("isStatic", &ArtPuzzleVariables::isStatic)
      .Field("isSecretBox", &ArtPuzzleVariables::isSecretBox)
      .Field("_layoutElement", &ArtPuzzleVariables::_layoutElement)
      .Handler("DragStart", &ArtPuzzleVariables::DragStart)
      .Handler("DragEndObject", &ArtPuzzleVariables::DragEndObject)
      .Handler("DragCompleteObject", &ArtPuzzleVariables::DragCompleteObject)
      .Handler("SecretBoxClick", &ArtPuzzleVariables::SecretBoxClick);
}

// Position, parent and index must be read before the controller is told, because DragStartObject
// may move the material to another parent and make it the last sibling.
void ArtPuzzleVariables::DragStart() {
  startPosition = Owner().WorldPosition();
  startParent = Owner().Parent();
  startIndex = Owner().SiblingIndex();
  // Takes the material out of the bar's layout, which would otherwise keep pulling it back into
  // its cell.
  if (_layoutElement) _layoutElement->ignoreLayout = true;
  if (const Handle<ArtPuzzleController> controller = ArtPuzzleController::Instance()) {
    controller->DragStartObject(objectNumb);
  }
  ScaleTo(Owner(), Vec2(kLift), kLiftTime);
}

void ArtPuzzleVariables::DragEndObject() {
  if (const Handle<ArtPuzzleController> controller = ArtPuzzleController::Instance()) {
    // An accepted drop hides the material, so it needs no way back to the bar.
    if (controller->DropOnPlace(*this)) return;
    controller->DragEndObject();
  }
  SceneObject& material = Owner();
  // Only the height is animated. The sideways position is left to the layout, which takes over
  // when ignoreLayout is cleared at the end.
  const Vec2 back{material.WorldPosition().x, startPosition.y * kReturnHeight};
  const Handle<LayoutElement> element = _layoutElement;
  const Handle<SceneObject> self(&material);
  MoveToWorld(material, back, kLiftTime);
  ScaleTo(material, Vec2(1), kLiftTime).OnComplete([element, self, parent = startParent, index = startIndex] {
    // The old index means something only under the old parent, and DragStartObject may have
    // changed that. The handles are tested because the level can close during the animation.
    if (self && parent && self->Parent() == parent.Get() && index >= 0) self->SetSiblingIndex(index);
    if (element) element->ignoreLayout = false;
  });
}

void ArtPuzzleVariables::DragCompleteObject() {
  const Handle<ArtPuzzleController> controller = ArtPuzzleController::Instance();
  // If the two already touched when the drag began, a touch says nothing about where the player is
  // dropping. The decision then waits for DropOnPlace at release.
  if (controller && !controller->carryBeganOnPlace) controller->DragCompleteObject();
}

void ArtPuzzleVariables::SecretBoxClick() {
  if (const Handle<ArtPuzzleController> controller = ArtPuzzleController::Instance()) {
    controller->SecretBoxClick(objectNumb);
  }
  // One tap per box: a second would run C_OpenBox again and, with freeBoxClick on, bring out one
  // more material.
  if (Button* button = Owner().Find<Button>()) button->SetEnabled(false);
}

// --- The puzzle ---

void ArtPuzzleController::Describe(Type<ArtPuzzleController>& type) {
  type.Field("progressText", &ArtPuzzleController::progressText)
      .Field("questionStepSize", &ArtPuzzleController::questionStepSize)
      .Field("environmentObjects", &ArtPuzzleController::environmentObjects)
      .Field("materialObjects", &ArtPuzzleController::materialObjects)
      .Field("environmentObjectsCollider", &ArtPuzzleController::environmentObjectsCollider)
      .Field("materialObjectsCollider", &ArtPuzzleController::materialObjectsCollider)
      .Field("completeEvent", &ArtPuzzleController::completeEvent)
      .Field("materialsParent", &ArtPuzzleController::materialsParent)
      .Field("materialsScrollBar", &ArtPuzzleController::materialsScrollBar)
      .Field("environmentHint", &ArtPuzzleController::environmentHint)
      .Field("materialHint", &ArtPuzzleController::materialHint)
      .Field("freeSecretBox", &ArtPuzzleController::freeSecretBox)
      .Field("boxObjects", &ArtPuzzleController::boxObjects)
      .Field("freeBoxClick", &ArtPuzzleController::freeBoxClick)
      .Handler("ShowHint", &ArtPuzzleController::ShowHint);
}

void ArtPuzzleController::OnStart() {
  TextUpdate();
  MaterialsScrollViewUpdate();
  EnvironmentObjectsUpdate();
}

void ArtPuzzleController::TextUpdate() {
  if (progressText) progressText->SetText(Format("{0}/{1}", stepNumb, questionStepSize));
}

int ArtPuzzleController::GetActiveMaterialCount() const {
  return static_cast<int>(std::ranges::count_if(materialObjects, [](const Handle<ArtPuzzleVariables>& material) {
    return material && material->Owner().IsActive();
  }));
}

void ArtPuzzleController::MaterialsScrollViewUpdate() {
  if (!materialsParent) return;
  const int active = GetActiveMaterialCount();
  // Up to kBarCells active materials the content keeps the bar's width. Beyond that it takes one
  // cell width for each active material, which gives the bar something to scroll.
  materialsParent->size.x = active > kBarCells ? static_cast<float>(active) * kBarCellWidth : kBarWidth;
}

// Shows the places of the current step and hides unfilled ones of other steps. Filled places stay
// in the picture, so this must run after isSuccess and stepNumb have been updated.
void ArtPuzzleController::EnvironmentObjectsUpdate() {
  for (const Handle<ArtPuzzleVariables>& place : environmentObjects) {
    if (!place) continue;
    if (place->stepNumb == stepNumb) {
      place->Owner().SetActive(true);
    } else if (!place->isSuccess) {
      place->Owner().SetActive(false);
    }
  }
}

// Prepares for one carry: remembers the number, leaves just that pair's colliders on, hides the
// hint and notes whether the pair touches already.
void ArtPuzzleController::DragStartObject(int materialNumb) {
  // A new drag must not be undone by the delay of the one before, which would leave it without its number.
  endDelay.Stop();
  waitDelay = false;
  completeObjectNumb = materialNumb;
  for (int i = 0; i < static_cast<int>(materialObjects.size()); ++i) {
    ArtPuzzleVariables* material = At(materialObjects, i);
    const bool dragged = material && material->objectNumb == materialNumb;
    // With the other colliders off, the material can meet no place but its own.
    Enable(At(environmentObjectsCollider, i), dragged);
    Enable(At(materialObjectsCollider, i), dragged);
    if (dragged && materialsParent) {
      material->Owner().SetParent(materialsParent.Get());
      // The last sibling is drawn over the others, so the carried material is not covered.
      material->Owner().SetAsLastSibling();
    }
  }
  if (environmentHint && environmentHint->IsActive()) {
    environmentHint->SetActive(false);
    if (materialHint) materialHint->SetActive(false);
  }
  // A material whose place reaches down to it in the bar touches it before it moves: the physics tells of that
  // meeting when the picture shows, or when the material's collider comes back, and of none on its way.
  carryBeganOnPlace = false;
  const auto dragged = std::ranges::find_if(materialObjects, [&](const Handle<ArtPuzzleVariables>& material) {
    return material && material->objectNumb == materialNumb;
  });
  const ArtPuzzleVariables* place = PlaceOf(materialNumb);
  // With no open place, or with a collider missing below, the flag stays false and the match is
  // left to the touch event.
  if (dragged == materialObjects.end() || !place) return;
  const Collider* own = (*dragged)->Owner().Find<Collider>();
  const Collider* target = place->Owner().Find<Collider>();
  carryBeganOnPlace = own && target && own->BoundsTouch(*target);
}

// Places of later steps are inactive and filled ones are marked, so neither is returned. Null
// means that the material has nowhere to go at present.
ArtPuzzleVariables* ArtPuzzleController::PlaceOf(int materialNumb) const {
  for (const Handle<ArtPuzzleVariables>& place : environmentObjects) {
    if (place && place->objectNumb == materialNumb && place->Owner().IsActive() && !place->isSuccess) {
      return place.Get();
    }
  }
  return nullptr;
}

// Settles at release a carry that began on its place. True means that the match has been made and
// the caller must not send the material back.
bool ArtPuzzleController::DropOnPlace(const ArtPuzzleVariables& material) {
  // Kept until the drop has settled: the way back to the bar may touch the place again.
  if (!carryBeganOnPlace || completeWait || completeObjectNumb != material.objectNumb) return false;
  const ArtPuzzleVariables* place = PlaceOf(material.objectNumb);
  const Collider* own = material.Owner().Find<Collider>();
  const Collider* target = place ? place->Owner().Find<Collider>() : nullptr;
  // The material's center has to lie inside the place. Touching its edge is not enough, as that
  // was already so when the drag began.
  if (!own || !target || !target->Contains(own->WorldBounds().Center())) return false;
  DragCompleteObject();
  return true;
}

void ArtPuzzleController::DragEndObject() {
  // A match has already started the delay. Starting it again would only draw out the settling.
  if (completeWait) return;
  StartEndDelay();
}

void ArtPuzzleController::StartEndDelay() {
  waitDelay = true;
  // Without this an older delay could end the newer settling too early.
  endDelay.Stop();
  endDelay = StartTask(C_EndDelay());
}

// Until the delay ends the number remains set, so a touch shortly after release can still complete
// the match. Afterwards -1 makes DragCompleteObject ignore late touches.
Task ArtPuzzleController::C_EndDelay() {
  co_await Seconds(kSettle);
  completeWait = false;
  waitDelay = false;
  completeObjectNumb = -1;
  carryBeganOnPlace = false;
}

// The tint to white is joined to the growth to 1.25 and plays along with it; the shrinking to 1
// follows. An object without an image just changes size.
void ArtPuzzleController::Pulse(SceneObject& object) const {
  const Sequence pulse(object);
  pulse.Append(ScaleTo(object, Vec2(1.25f), kSettle));
  if (Image* image = object.Find<Image>()) pulse.Join(TintTo(*image, Color(1, 1, 1, 1), kSettle));
  pulse.Append(ScaleTo(object, Vec2(1), kSettle));
}

// Marks the pair as matched, moves on a step if that was its last open place, and ends the puzzle
// after the final step. It does nothing without a carried number or while an earlier match is
// settling.
void ArtPuzzleController::DragCompleteObject() {
  const int number = completeObjectNumb;
  if (number < 0 || completeWait) return;
  if (ArtPuzzleVariables* place = At(environmentObjects, number)) place->isSuccess = true;
  if (ArtPuzzleVariables* material = At(materialObjects, number)) material->isSuccess = true;
  // Evaluated after the marking above, so the new match counts. In a step with two places, the
  // first match leaves stepNumb as it is and the second raises it.
  const bool stepDone = std::ranges::none_of(environmentObjects, [this](const Handle<ArtPuzzleVariables>& place) {
    return place && place->stepNumb == stepNumb && !place->isSuccess;
  });
  if (stepDone) ++stepNumb;
  isHintBuy = false;
  TextUpdate();
  // Blocks a second completion from further touch events until C_EndDelay clears it.
  completeWait = true;
  for (int i = 0; i < static_cast<int>(environmentObjects.size()); ++i) {
    ArtPuzzleVariables* place = At(environmentObjects, i);
    if (!place || place->objectNumb != number) continue;
    if (ArtPuzzleVariables* material = At(materialObjects, i)) material->Owner().SetActive(false);
    Pulse(place->Owner());
  }
  if (stepDone) EnvironmentObjectsUpdate();
  // Must follow the hiding of the matched material, since the width depends on how many are still
  // active.
  MaterialsScrollViewUpdate();
  StartEndDelay();
  // Steps count from the current number up to questionStepSize: with a size of 5, the puzzle ends
  // when stepNumb reaches 5.
  if (stepNumb < questionStepSize) return;
  if (completeEvent) Transition::PlayAll(*completeEvent);
  for (const Handle<ArtPuzzleVariables>& place : environmentObjects) {
    // Only places marked isStatic remain for the finished picture.
    if (place && !place->isStatic) place->Owner().SetActive(false);
  }
}

void ArtPuzzleController::SecretBoxClick(int materialNumb) {
  if (ArtPuzzleVariables* box = At(boxObjects, materialNumb)) {
    if (SkeletonControl* skeleton = box->Owner().FindInChildren<SkeletonControl>(Search::IncludeInactive)) {
      skeleton->SkeletonAnimResume();
    }
  }
  StartTask(C_OpenBox(materialNumb));
}

Task ArtPuzzleController::C_OpenBox(int materialNumb) {
  ArtPuzzleVariables* box = At(boxObjects, materialNumb);
  if (box) {
    // Scales the box to the size it already has. Nothing visible changes: the tween serves as a
    // timer that lets the box's animation play before the coroutine goes on.
    const Tween opening = ScaleTo(box->Owner(), box->Owner().scale, kBoxOpening);
    co_await opening;
  }
  // In this mode opening a box also brings out the next material in list order, whatever the
  // number of the box. Once secretBoxStep reaches questionStepSize nothing is left to give, and
  // the free box disappears.
  if (freeBoxClick && secretBoxStep < questionStepSize) {
    if (ArtPuzzleVariables* next = At(materialObjects, secretBoxStep)) next->Owner().SetActive(true);
    ++secretBoxStep;
    MaterialsScrollViewUpdate();
    if (secretBoxStep >= questionStepSize && freeSecretBox) freeSecretBox->Owner().SetActive(false);
  }
  if (ArtPuzzleVariables* material = At(materialObjects, materialNumb)) {
    // A boxed material's image is off until now. ShowHint relies on that to tell whether the box
    // still has to be opened.
    if (Image* image = material->Owner().Find<Image>()) image->SetEnabled(true);
  }
  // Looked up again because the box may have gone during the wait.
  if (box = At(boxObjects, materialNumb); box) box->Owner().SetActive(false);
}

// Points at the open places of the current step and their materials, and sets isHintBuy, which the
// next match clears.
void ArtPuzzleController::ShowHint() {
  for (int i = 0; i < static_cast<int>(environmentObjects.size()); ++i) {
    ArtPuzzleVariables* place = At(environmentObjects, i);
    ArtPuzzleVariables* material = At(materialObjects, i);
    if (!place || !material || place->stepNumb != stepNumb || place->isSuccess) continue;
    isHintBuy = true;
    const Image* image = material->Owner().Find<Image>();
    // A material that is not visible yet has its box opened first, so that the hint has something
    // to point at.
    if (!image || !image->IsLive()) SecretBoxClick(material->objectNumb);
    const int index = material->Owner().SiblingIndex();
    if (index > kVisibleBarPlaces && materialsScrollBar) {
      // If sibling index 5 lies past the visible places and 8 materials are active, the bar goes
      // to 6/8 = 0.75. The lower bound of 1 prevents a division by zero.
      materialsScrollBar->SetValue(static_cast<float>(index + 1) /
                                   static_cast<float>(std::max(GetActiveMaterialCount(), 1)));
    }
    if (environmentHint) {
      environmentHint->SetWorldPosition(place->Owner().WorldPosition());
      environmentHint->SetActive(true);
      Pulse(*environmentHint);
    }
    if (materialHint) {
      // As a child of the material the hint moves along when the bar scrolls. The hint on the
      // place is just positioned there.
      materialHint->SetParent(&material->Owner());
      materialHint->SetWorldPosition(material->Owner().WorldPosition());
      materialHint->SetActive(true);
      Pulse(*materialHint);
    }
  }
}

}  // namespace quorbit
