/*
 * Turns what the player does to a prop, by dragging, touching or tapping, into proofs, steps, wins
 * and failures for its level. Each prop keeps its own progress and plays its own transitions, then
 * tells the level's manager, which holds the handle-once state of the riddle. Rockets, paper and
 * kettle look for a missing manager among their parents at start, and a manager still missing then
 * just goes untold. Flags are mostly set before the work they guard, so a repeated contact or call
 * cannot report twice. Pauses run as delayed calls or tasks, which leaves the props reacting to
 * input meanwhile.
 */
#include "game/levels/props/prop_levels.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/motion/tweens.h"
#include "game/flow/game_manager.h"

namespace quorbit {
namespace {

// Indices into an object's list of transitions. The stamps and the ballot paper use the same two
// numbers for their own first and second transitions, so the order in which a scene lists them
// matters.
constexpr int kShow = 0;
constexpr int kHide = 1;
// How near its bound a hovering rocket turns.
constexpr float kTurnMargin = 0.1f;

void ReportFailureFromProp() {
  if (const Handle<GameManager> manager = GameManager::Instance()) manager->Failure();
}

}  // namespace

// ---- Rockets

void Level3062CellManager::Describe(Type<Level3062CellManager>& type) {
  type.Base<OptionCellManager>().Handler("OnProofFound", &Level3062CellManager::OnProofFound);
}

// Waking the same rocket again just sets its flag again. The proof therefore needs three different
// indices, where a plain counter would accept one rocket three times.
void Level3062CellManager::OnProofFound(int index) {
  if (index >= 0 && index < kRockets) awakeRockets[index] = true;
}

bool Level3062CellManager::IsProofComplete() const {
  return std::ranges::all_of(awakeRockets, [](bool awake) { return awake; });
}

void Level3062Rocket::Describe(Type<Level3062Rocket>& type) {
  type.Field("rocketIndex", &Level3062Rocket::rocketIndex)
      .Field("cellManager", &Level3062Rocket::cellManager)
      .Field("distance", &Level3062Rocket::distance)
      .Field("rightDistance", &Level3062Rocket::rightDistance)
      .Field("speed", &Level3062Rocket::speed)
      .Field("effects", &Level3062Rocket::effects)
      .Field("isActivated", &Level3062Rocket::isActivated)
      .Field("isGoingForward", &Level3062Rocket::isGoingForward)
      .Field("isGoingRight", &Level3062Rocket::isGoingRight)
      .Field("dragComponent", &Level3062Rocket::dragComponent)
      .Field("maxShakeTime", &Level3062Rocket::maxShakeTime)
      .Handler("OnDragBegin", &Level3062Rocket::OnDragBegin)
      .Handler("OnDragEnd", &Level3062Rocket::OnDragEnd)
      .Handler("Activate", &Level3062Rocket::Activate);
}

// The bounds are taken from the resting place before any drag moves the rocket. With the default
// distances, a rocket starting at (0, 0) gets y bounds of 12 and -12 and x bounds of 2.5 and -2.5.
void Level3062Rocket::OnStart() {
  initialPosition = Owner().position;
  upPosition = initialPosition + Vec2(0, distance);
  downPosition = initialPosition - Vec2(0, distance);
  rightPosition = initialPosition + Vec2(rightDistance, 0);
  leftPosition = initialPosition - Vec2(rightDistance, 0);
  if (!dragComponent) dragComponent = Owner().Find<Draggable>();
  if (!cellManager) cellManager = Owner().FindInParents<Level3062CellManager>();
}

void Level3062Rocket::OnDragBegin() { dragBeginTime = The<Clock>().Time(); }

void Level3062Rocket::OnDragEnd() {
  if (The<Clock>().Time() - dragBeginTime > maxShakeTime) Activate();
}

void Level3062Rocket::Activate() {
  if (std::exchange(isActivated, true)) return;
  // The drag is switched off before the rocket is put back, because from now on OnUpdate moves it
  // and a drag would compete for the same position.
  if (dragComponent) dragComponent->SetInteractable(false);
  Owner().position = initialPosition;
  for (const Handle<Transition>& effect : effects) PlayTransition(effect);
  if (cellManager) cellManager->OnProofFound(rocketIndex);
}

// Both axes move by the same step: at speed 10 and a frame of 0.02 s, that is 0.2 units. With the
// default distances, y turns 11.9 from the start and x turns 2.4 from it, so the sideways swing
// reverses far more often. The bounds set a direction instead of flipping it, so a rocket that
// overshoots keeps heading back until it reaches the other side.
void Level3062Rocket::OnUpdate() {
  if (!isActivated) return;
  const float step = speed * The<Clock>().DeltaTime();
  Vec2& at = Owner().position;
  at.y += isGoingForward ? step : -step;
  if (at.y >= upPosition.y - kTurnMargin) isGoingForward = false;
  if (at.y <= downPosition.y + kTurnMargin) isGoingForward = true;
  at.x += isGoingRight ? step : -step;
  if (at.x >= rightPosition.x - kTurnMargin) isGoingRight = false;
  if (at.x <= leftPosition.x + kTurnMargin) isGoingRight = true;
}

// ---- The flashlight

void Level3060CellManager::Describe(Type<Level3060CellManager>& type) {
  type.Base<BaseCellManager>().Handler("Success", &Level3060CellManager::Success);
}

void Level3060CellManager::Success() {
  if (!std::exchange(isFinalized, true)) ReportSuccessOnce();
}

void Level3060FlashLight::Describe(Type<Level3060FlashLight>& type) {
  type.Field("cellManager", &Level3060FlashLight::cellManager)
      .Field("hiddenImages", &Level3060FlashLight::hiddenImages)
      .Field("colliders", &Level3060FlashLight::colliders)
      .Field("light", &Level3060FlashLight::light)
      .Field("parentDragObject", &Level3060FlashLight::parentDragObject)
      .Field("correctColliderIndex", &Level3060FlashLight::correctColliderIndex)
      .Field("activeColliderIndex", &Level3060FlashLight::activeColliderIndex)
      .Handler("OnDragBegin", &Level3060FlashLight::OnDragBegin)
      .Handler("OnDragEnd", &Level3060FlashLight::OnDragEnd);
}

// Callers pass the active place unchecked, and it is -1 while nothing is lit, so the index has to
// be tested before the subscript.
void Level3060FlashLight::PlayHiddenImage(int place, int transition) const {
  if (Addresses(hiddenImages, place)) PlayTransition(hiddenImages[place], transition);
}

// Picking the flashlight up again forgets the lit place. That lets the same place be lit afresh,
// and lets OnDragEnd switch the light off if the new drag finds nothing.
void Level3060FlashLight::OnDragBegin() {
  PlayTransition(light, kShow);
  if (activeColliderIndex < 0) return;
  PlayHiddenImage(activeColliderIndex, kHide);
  activeColliderIndex = -1;
}

void Level3060FlashLight::OnTriggerEnter(Collider& other) {
  const int place = IndexOf(colliders, other.Owner());
  if (place >= 0 && place != activeColliderIndex) {
    // The old picture is hidden before the index is overwritten, since afterwards the old place is
    // no longer known.
    PlayHiddenImage(activeColliderIndex, kHide);
    activeColliderIndex = place;
  }
  // Nothing lit yet, and nothing to light.
  if (activeColliderIndex < 0) return;
  PlayHiddenImage(activeColliderIndex, kShow);
  // The flashlight's own transitions come in pairs, one pair for each place: place 0 plays 0 and
  // 1, place 1 plays 2 and 3. A new place needs its pair added at the matching position.
  PlayTransition(&Owner(), 2 * activeColliderIndex);
  PlayTransition(&Owner(), 2 * activeColliderIndex + 1);
  if (activeColliderIndex != correctColliderIndex) return;
  if (parentDragObject) parentDragObject->SetEnabled(false);
  // Another touch during the delay can schedule this call again, and the flag in Success absorbs
  // the repeat. The handle is copied and tested when the call runs, not when it is scheduled.
  DelayedCall(*this, kSuccessDelay, [level = cellManager] {
    if (level) level->Success();
  });
}

// Let go over a lit place, the flashlight keeps its light on.
void Level3060FlashLight::OnDragEnd() {
  if (activeColliderIndex < 0) PlayTransition(light, kHide);
}

// ---- The ballot paper

void Level3064Paper::Describe(Type<Level3064Paper>& type) {
  type.Field("partySigns", &Level3064Paper::partySigns)
      .Field("stamps", &Level3064Paper::stamps)
      .Field("boxes", &Level3064Paper::boxes)
      .Field("decoy", &Level3064Paper::decoy)
      .Field("onHeld", &Level3064Paper::onHeld)
      .Field("onDecoy", &Level3064Paper::onDecoy)
      .Field("cellManager", &Level3064Paper::cellManager)
      .Field("dragComponent", &Level3064Paper::dragComponent)
      .Field("givenVote", &Level3064Paper::givenVote)
      .Handler("LetGo", &Level3064Paper::LetGo);
}

// Applies only while the paper is still locked; once a vote is given, letting go raises neither
// signal. Without a decoy, every release counts as held.
void Level3064Paper::LetGo(Vec2 screenPoint) {
  if (isFinalized || givenVote >= 0) return;
  if (decoy && decoy->LocalRect().Contains(PointIn(*decoy, screenPoint))) return onDecoy.Raise();
  onHeld.Raise();
}

void Level3064Paper::SetDraggable(bool value) const {
  if (dragComponent) dragComponent->SetInteractable(value);
}

void Level3064Paper::OnStart() {
  if (!dragComponent) dragComponent = Owner().Find<DragUpper>();
  if (!cellManager) cellManager = Owner().FindInParents<BaseCellManager>();
  // The vote is a described field, so a paper set up with a vote already given starts out
  // draggable.
  SetDraggable(givenVote >= 0);
}

void Level3064Paper::OnUpdate() {
  // The drag makes itself interactable as it starts, which may be after this paper has: it is locked again here,
  // once every start of the frame has run.
  if (!std::exchange(lockedAfterStart, true)) SetDraggable(givenVote >= 0);
}

// Works in two phases: until a vote exists only stamps matter, afterwards only boxes. The stamp
// that gives the vote therefore cannot change it by touching again.
void Level3064Paper::OnTriggerEnter(Collider& other) {
  if (isFinalized) return;
  const SceneObject& touching = other.Owner();
  if (givenVote < 0) {
    if (const int stamp = IndexOf(stamps, touching); stamp == 0 || stamp == 1) Vote(stamp);
    return;
  }
  const int box = IndexOf(boxes, touching);
  if (box < 0) return;
  // Stamp and box are matched by index: with vote 1, box 0 fails and box 1 accepts. A failure
  // leaves the vote and the paper's state as they were.
  if (box != givenVote) return ReportFailureFromProp();
  PlayTransition(&Owner(), kShow);
  if (Addresses(partySigns, givenVote)) PlayTransition(partySigns[givenVote], kHide);
  isFinalized = true;
  if (cellManager) cellManager->NextStep();
}

// The index must come from a search of the stamps, as it does in OnTriggerEnter, because it is
// used on that list without a test. The party signs may be fewer, so they are tested.
void Level3064Paper::Vote(int vote) {
  givenVote = vote;
  SetDraggable(true);
  PlayTransition(stamps[vote], kShow);
  if (Addresses(partySigns, vote)) PlayTransition(partySigns[vote], kShow);
  for (const Handle<SceneObject>& stamp : stamps) {
    if (!stamp) continue;
    if (DragUpper* drag = stamp->Find<DragUpper>()) drag->SetInteractable(false);
    // The pressed stamp is taken away along with the others; the delay gives its first transition
    // half a second before the second starts. The handle is captured by value because the call
    // outlives the loop.
    DelayedCall(*this, kStampAwayDelay, [stamp] { PlayTransition(stamp, kHide); });
  }
  if (cellManager) cellManager->NextStep();
}

// ---- The kettle

void Level3099CellManager::Describe(Type<Level3099CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("EmptyKettle", &Level3099CellManager::EmptyKettle)
      .Field("Woman", &Level3099CellManager::Woman)
      .Field("WomanWoke", &Level3099CellManager::WomanWoke)
      .Field("Water", &Level3099CellManager::Water)
      .Field("Kettle", &Level3099CellManager::Kettle)
      .Handler("FinalizeAndSuccess", &Level3099CellManager::FinalizeAndSuccess);
}

void Level3099CellManager::FinalizeAndSuccess() {
  if (std::exchange(isFinalized, true)) return;
  // An absent object or transition is left out, so a scene lacking one still runs through both
  // stages to the win.
  const auto add = [](std::vector<Transition*>& list, const Handle<SceneObject>& object, int index) {
    if (Transition* transition = object ? TransitionOf(*object, index) : nullptr) list.push_back(transition);
  };
  add(firstTransitions, EmptyKettle, 0);
  add(firstTransitions, Kettle, 0);
  add(firstTransitions, Kettle, 1);
  add(secondTransitions, Woman, 0);
  add(secondTransitions, WomanWoke, 0);
  add(secondTransitions, Water, 0);
  StartTask(PlayTransitions());
}

void Level3099CellManager::PlayEffects(const std::vector<Transition*>& list) {
  for (Transition* transition : list) transition->Play();
}

// The stages run on fixed times, not on the length of the transitions: the first list at 0 s, the
// second at 0.5 s, the win at 1 s. The lists hold plain pointers, so the objects of the second
// stage must still exist after the first pause.
Task Level3099CellManager::PlayTransitions() {
  PlayEffects(firstTransitions);
  co_await Seconds(kStageTime);
  PlayEffects(secondTransitions);
  co_await Seconds(kStageTime);
  ReportSuccessOnce();
}

void Level3099Kettle::Describe(Type<Level3099Kettle>& type) {
  type.Field("cellManager", &Level3099Kettle::cellManager)
      .Handler("ReturnStartPosition", &Level3099Kettle::ReturnStartPosition);
}

void Level3099Kettle::OnStart() {
  constexpr int kReturn = 2;
  returnDragBeginTransition = TransitionOf(Owner(), kReturn);
  if (!cellManager) cellManager = Owner().FindInParents<Level3099CellManager>();
}

// After the first contact the kettle is no longer sent back, so letting go cannot pull it out of
// the ending.
void Level3099Kettle::ReturnStartPosition() {
  if (!isFinalized && returnDragBeginTransition) returnDragBeginTransition->Play();
}

// The collider is not examined: whatever touches the kettle first ends the riddle.
void Level3099Kettle::OnTriggerEnter(Collider&) {
  if (std::exchange(isFinalized, true)) return;
  if (DragUpper* drag = Owner().Find<DragUpper>()) drag->SetInteractable(false);
  if (cellManager) cellManager->FinalizeAndSuccess();
}

// ---- Things to look under

void Level3070CellManager::Describe(Type<Level3070CellManager>& type) {
  type.Base<OptionCellManager>()
      .Field("hiddenObjects", &Level3070CellManager::hiddenObjects)
      .Handler("OnHiddenObjectClick", &Level3070CellManager::OnHiddenObjectClick);
}

void Level3070CellManager::OnHiddenObjectClick(int selectedIndex) {
  // A tap while something is being shown is dropped, not queued. After a tap at 0 s, one at 1 s
  // does nothing and one at 1.6 s is taken.
  if (isFinalized || isPresenting || !Addresses(hiddenObjects, selectedIndex)) return;
  const Handle<SceneObject> hidden = hiddenObjects[selectedIndex];
  PlayTransition(hidden, kShow);
  DelayedCall(*this, kPresentTime, [hidden] { PlayTransition(hidden, kHide); });
  // The proof counts from the tap itself, without waiting for the picture to hide, and looking
  // under a wrong thing later does not undo it.
  if (selectedIndex == correctSelection) isProofRevealed = true;
  StartTask(ResetIsPresenting());
}

Task Level3070CellManager::ResetIsPresenting() {
  isPresenting = true;
  co_await Seconds(kPresentTime);
  isPresenting = false;
}

// Unlike a look during the search, this schedules no hiding of its own.
void Level3070CellManager::OnRightOption(int selectedIndex) {
  if (Addresses(hiddenObjects, selectedIndex)) PlayTransition(hiddenObjects[selectedIndex], kShow);
}

}  // namespace quorbit
