/*
 * Handlers named in the Describe methods receive taps, swipes and drags, play transitions in
 * answer and report success for the right action. The TV, curtain and book managers set
 * `isFinalized` before their delayed win, so that input during the delay cannot start a second
 * one. Level3116Clickable and Level3040BoyInside do not report the win themselves: they call
 * Success on their manager, which ignores repeats.
 */
#include "game/levels/taps/tap_levels.h"

#include <glm/geometric.hpp>

#include "engine/motion/tweens.h"
#include "game/flow/game_manager.h"

namespace quorbit {
namespace {

// The transitions of `object`, in their order, or none when it is not set.
std::vector<Handle<Transition>> ChainHandlesOf(const Handle<SceneObject>& object) {
  std::vector<Handle<Transition>> chains;
  if (object) {
    for (Transition* chain : Transition::ChainsOf(*object)) chains.emplace_back(chain);
  }
  return chains;
}

// An asset may give fewer transitions than the code asks for; the missing ones are skipped.
void PlayAt(const std::vector<Handle<Transition>>& transitions, int index) {
  if (Addresses(transitions, index)) PlayTransition(transitions[index]);
}

void PlayEach(const std::vector<Handle<Transition>>& transitions) {
  for (const Handle<Transition>& transition : transitions) PlayTransition(transition);
}

}  // namespace

// ---- Birds

void Level3012CellManager::Describe(Type<Level3012CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("birdButtons", &Level3012CellManager::birdButtons)
      .Field("birds", &Level3012CellManager::birds)
      .Field("hiddenBirds", &Level3012CellManager::hiddenBirds)
      .Field("correctBirdIndex", &Level3012CellManager::correctBirdIndex)
      .Handler("OnBirdClick", &Level3012CellManager::OnBirdClick);
}

void Level3012CellManager::OnBirdClick(int birdIndex) {
  // One index addresses three parallel lists, and C_Judge uses it unchecked, so a bird missing
  // from any of them is turned away here.
  if (isFinalized || !Addresses(birdButtons, birdIndex) || !Addresses(birds, birdIndex) ||
      !Addresses(hiddenBirds, birdIndex)) {
    return;
  }
  // Not switched back on after the verdict, so a wrong bird is offered only once.
  if (const Handle<Button>& button = birdButtons[birdIndex]) button->SetInteractable(false);
  StartTask(C_Judge(birdIndex));
}

Task Level3012CellManager::C_Judge(int birdIndex) {
  PlayTransition(birds[birdIndex]);
  PlayTransition(hiddenBirds[birdIndex], kReveal);
  co_await Seconds(kJudgeDelay);
  // Several birds can be waiting at once. With bird 2 correct and tapped at 0 s and bird 0 at 0.5
  // s, the level is won at 1 s, and at 1.5 s bird 0 stops here with its picture still shown.
  if (isFinalized) co_return;
  if (birdIndex == correctBirdIndex) {
    isFinalized = true;
    ReportSuccessOnce();
  } else {
    PlayTransition(hiddenBirds[birdIndex], kHide);
  }
}

// ---- Doors

void Level3116CellManager::Describe(Type<Level3116CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTransitions", &Level3116CellManager::finalTransitions)
      .Handler("Success", &Level3116CellManager::Success);
}

void Level3116CellManager::Success() {
  // The right door can be closed and opened again, which calls this each time; the check keeps the
  // final transitions from replaying.
  if (HasReportedSuccess()) return;
  PlayEach(finalTransitions);
  ReportSuccessOnce();
}

void Level3116Clickable::Describe(Type<Level3116Clickable>& type) {
  type.Field("isCorrectClickable", &Level3116Clickable::isCorrectClickable)
      .Field("transitionObject", &Level3116Clickable::transitionObject)
      .Field("cellManager", &Level3116Clickable::cellManager)
      .Handler("OnClickOpen", &Level3116Clickable::OnClickOpen)
      .Handler("OnClickClose", &Level3116Clickable::OnClickClose);
}

// Collected once at the start. Play picks from this list by place, so the order of the chains on
// `transitionObject` decides which one opens and which one closes.
void Level3116Clickable::OnStart() { transitions = ChainHandlesOf(transitionObject); }

void Level3116Clickable::OnClickOpen() {
  if (isOpen) {
    OnClickClose();
    return;
  }
  isOpen = true;
  Play(kOpen);
  if (isCorrectClickable && cellManager) cellManager->Success();
}

void Level3116Clickable::OnClickClose() {
  if (!std::exchange(isOpen, false)) return;
  Play(kClose);
}

void Level3116Clickable::Play(int which) const { PlayAt(transitions, which); }

// ---- Sounds on taps

void Level236SFXControl::Describe(Type<Level236SFXControl>& type) {
  type.Field("count", &Level236SFXControl::count)
      .Field("sounds", &Level236SFXControl::sounds)
      .Handler("TapObject", &Level236SFXControl::TapObject);
}

void Level236SFXControl::TapObject() {
  // `count` stops one past the last sound: with three sounds, the first three taps play 0, 1 and
  // 2, and at 3 this check ends it.
  if (!Addresses(sounds, count)) return;
  PlayTransition(sounds[count++]);
}

void Level238SFXControl::Describe(Type<Level238SFXControl>& type) {
  type.Field("count", &Level238SFXControl::count)
      .Field("sounds", &Level238SFXControl::sounds)
      .Handler("TapObject", &Level238SFXControl::TapObject);
}

void Level238SFXControl::TapObject() {
  if (sounds.empty()) return;
  const int inTurn = std::min(kInTurn, static_cast<int>(sounds.size()));
  // Wraps before playing, which also brings a start value from the asset back into range. Two
  // sounds give 0, 1, 0; a single one makes `inTurn` 1 and gives 0 each time.
  if (count >= inTurn || count < 0) count = 0;
  PlayTransition(sounds[count++]);
}

// ---- Small helpers

void Level3201CellManager::Describe(Type<Level3201CellManager>& type) {
  type.Handler("DestroyObject", &Level3201CellManager::DestroyObject);
}

void Level3201CellManager::DestroyObject(Handle<SceneObject> destroyObj) {
  // An empty handle and an object already marked for destruction are both passed over, so two
  // transitions may name the same object.
  if (SceneObject* object = destroyObj.Get(); object && !object->IsDoomed()) object->Destroy();
}

void Level112Helper::Describe(Type<Level112Helper>& type) { type.Handler("OnFailure", &Level112Helper::OnFailure); }

void Level112Helper::OnFailure() {
  if (const Handle<GameManager> manager = GameManager::Instance()) manager->Failure();
}

// ---- The hidden thing

void Level3069CellManager::Describe(Type<Level3069CellManager>& type) {
  type.Base<BaseCellManager>().Handler("OnHiddenObjectClick", &Level3069CellManager::OnHiddenObjectClick);
}

void Level3069CellManager::OnHiddenObjectClick() {
  // Each tap starts a delay of its own; repeats are left to ReportSuccessOnce.
  DelayedCall(*this, kWinDelay, [this] { ReportSuccessOnce(); });
}

// ---- The TV

void Level3071CellManager::Describe(Type<Level3071CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("tvCloseTransition", &Level3071CellManager::tvCloseTransition)
      .Field("tvOpenTransition", &Level3071CellManager::tvOpenTransition)
      .Field("tvButtonClosedImage", &Level3071CellManager::tvButtonClosedImage)
      .Field("isTvOpen", &Level3071CellManager::isTvOpen)
      .Handler("OnButtonClick", &Level3071CellManager::OnButtonClick);
}

void Level3071CellManager::OnStart() {
  BaseCellManager::OnStart();
  closedImageTransitions = ChainHandlesOf(tvButtonClosedImage);
}

void Level3071CellManager::OnButtonClick() {
  if (isFinalized) return;
  // With `isTvOpen` true at the start, the first press lands here and wins nothing; the second
  // goes on below.
  if (isTvOpen) {
    isTvOpen = false;
    PlayTransition(tvCloseTransition);
    PlayAt(closedImageTransitions, kClosedShows);
    return;
  }
  isTvOpen = true;
  PlayTransition(tvOpenTransition);
  PlayAt(closedImageTransitions, kClosedGoes);
  // Blocks presses during the delay, which would otherwise switch the TV off again before the win.
  isFinalized = true;
  DelayedCall(*this, kWinDelay, [this] { ReportSuccessOnce(); });
}

// ---- The curtain and the boy behind it

void Level3040CellManager::Describe(Type<Level3040CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("swipeTransition", &Level3040CellManager::swipeTransition)
      .Field("finalTransitions", &Level3040CellManager::finalTransitions)
      .Handler("OnFingerSwipe", &Level3040CellManager::OnFingerSwipe)
      .Handler("Success", &Level3040CellManager::Success);
}

void Level3040CellManager::OnFingerSwipe(std::string swipeDirection, int /*areaIndex*/) {
  if (isFinalized || swipeDirection != kOpeningWay) return;
  PlayTransition(swipeTransition);
}

void Level3040CellManager::Success() {
  // The boy can enter more than one trigger; only the first call gets past this line.
  if (std::exchange(isFinalized, true)) return;
  PlayEach(finalTransitions);
  DelayedCall(*this, kWinDelay, [this] { ReportSuccessOnce(); });
}

void Level3040BoyInside::Describe(Type<Level3040BoyInside>& type) {
  type.Field("cellManager", &Level3040BoyInside::cellManager)
      .Field("isBoyStandingUp", &Level3040BoyInside::isBoyStandingUp)
      .Handler("OnDragBegin", &Level3040BoyInside::OnDragBegin);
}

void Level3040BoyInside::OnStart() {
  if (!cellManager) cellManager = Owner().FindInParents<Level3040CellManager>();
}

void Level3040BoyInside::OnDragBegin() {
  if (std::exchange(isBoyStandingUp, true)) return;
  PlayChainsOf(Owner());
}

void Level3040BoyInside::OnTriggerEnter(Collider&) {
  if (cellManager) cellManager->Success();
}

// ---- The books

void Level3065CellManager::Describe(Type<Level3065CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("books", &Level3065CellManager::books)
      .Handler("OnBookDragBegin", &Level3065CellManager::OnBookDragBegin)
      .Handler("OnBookDragEnd", &Level3065CellManager::OnBookDragEnd);
}

void Level3065CellManager::OnStart() {
  BaseCellManager::OnStart();
  if (books) bookOriginalPosition = books->position;
}

void Level3065CellManager::OnBookDragBegin() {
  isDragging = true;
  if (books) books->SetAsLastSibling();
}

void Level3065CellManager::OnUpdate() { LookBehindBooks(); }

void Level3065CellManager::LookBehindBooks() {
  // Only a live drag counts, so the books' way back under `kReturned` can't prove anything. The
  // flag is never cleared: books carried 120 away and back to 10 are still accepted on release.
  // Exactly 100 is not enough.
  if (isDragging && books && glm::distance(books->position, bookOriginalPosition) > kProofDistance) {
    isProofFound = true;
  }
}

void Level3065CellManager::OnBookDragEnd() {
  if (isFinalized) return;
  // The last move of the drag counts, even when no frame has passed since.
  LookBehindBooks();
  // Cleared only after the look above, which does nothing once the drag is over.
  isDragging = false;
  if (!isProofFound) {
    PlayTransition(books, kReturned);
    return;
  }
  PlayTransition(books, kAccepted);
  isFinalized = true;
  DelayedCall(*this, kWinDelay, [this] { ReportSuccessOnce(); });
}

}  // namespace quorbit
