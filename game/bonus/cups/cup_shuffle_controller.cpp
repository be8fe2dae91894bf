/*
 * Runs the cup game from drawing the prize's cup to the result of a pick. Play shows the cups,
 * lowers them, shuffles them and then unlocks them; a tap on a cup or on a place button leads
 * through TryCupClick to a rewarded video, and only its success reaches CupClickSuccessful. That
 * locks the cups again and raises PrizeGained or Failed, starting another round after a first
 * miss. Cups are known by ID throughout, because the shuffle reorders _cups itself.
 */
#include "game/bonus/cups/cup_shuffle_controller.h"

#include <algorithm>

#include "engine/input/draggable.h"
#include "engine/scene/scene_object.h"
#include "game/ads/ad_manager.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {
namespace {

constexpr std::string_view kOpenSound = "cups_open";
constexpr std::string_view kCloseSound = "cups_close";
constexpr std::string_view kFoundSound = "cups_found";
constexpr std::string_view kMissSound = "cups_miss";

void PlaySound(std::string_view name) { AudioManager::Instance()->PlaySFX(std::string(name)); }

}  // namespace

void CupShuffleController::Describe(Type<CupShuffleController>& type) {
  type.Field("_shufflerGraphic", &CupShuffleController::_shufflerGraphic)
      .Field("_shuffleStart", &CupShuffleController::_shuffleStart)
      .Field("_shuffleInProgress", &CupShuffleController::_shuffleInProgress)
      .Field("_shuffleEnd", &CupShuffleController::_shuffleEnd)
      .Field("_choiceInProgress", &CupShuffleController::_choiceInProgress)
      .Field("_choiceEnd", &CupShuffleController::_choiceEnd)
      .Field("_idle", &CupShuffleController::_idle)
      .Field("_cups", &CupShuffleController::_cups)
      .Field("_rewardedIcons", &CupShuffleController::_rewardedIcons)
      .Field("_cupButtons", &CupShuffleController::_cupButtons)
      .Field("_shuffleCount", &CupShuffleController::_shuffleCount)
      .Field("_openDuration", &CupShuffleController::_openDuration)
      .Field("_waitWhileOpenDuration", &CupShuffleController::_waitWhileOpenDuration)
      .Field("_closeDuration", &CupShuffleController::_closeDuration)
      .Field("_shuffleDuration", &CupShuffleController::_shuffleDuration)
      .Field("_useRewardTemplate", &CupShuffleController::_useRewardTemplate)
      .Field("_rewardTemplate", &CupShuffleController::_rewardTemplate)
      .Handler("OnCupButtonClicked", &CupShuffleController::OnCupButtonClicked);
}

void CupShuffleController::OnCreate() {
  _cupAnimationController = std::make_unique<CupAnimationController>(_cups);
  // The shuffler keeps a reference to _cups and takes the cups' present positions as the places,
  // so this must run before anything moves them.
  _cupShuffler = std::make_unique<CupShuffler>(*this, _cups);
  _cupShuffler->ShuffleCompleted.Subscribe(this, [] {});
  // A copy of its own: sorting it by position must not disturb the order that the shuffler works
  // with.
  _positionSortedCups = _cups;
  for (const Handle<ShuffleCup>& cup : _cups) {
    if (!cup) continue;
    _cupsDictionary.try_emplace(cup->ID, cup);
    cup->CupClicked.Subscribe(this, [this](int id) { TryCupClick(id); });
    cup->FullCupFound.Subscribe(this, [this] { OnFullCupFound(); });
    cup->SetClickable(false);
  }
  for (int i = 0; i < std::ssize(_cupButtons); ++i) {
    if (!_cupButtons[i]) continue;
    // Dropping earlier subscriptions first keeps one tap from counting twice.
    _cupButtons[i]->onTap.UnsubscribeAll(this);
    _cupButtons[i]->onTap.Subscribe(this, [this, i] { OnCupButtonClicked(i); });
    _cupButtons[i]->interactable = false;
  }
  for (const Handle<SceneObject>& icon : _rewardedIcons) {
    if (icon) icon->SetActive(true);
  }
}

// The prize is drawn here and not in OnCreate, as SpawnReward needs the animation controller made
// there.
void CupShuffleController::OnStart() {
  PlayFigure(_idle, 0, true);
  SpawnReward();
}

void CupShuffleController::OnDestroy() {
  for (const Handle<ShuffleCup>& cup : _cups) {
    if (!cup) continue;
    cup->CupClicked.UnsubscribeAll(this);
    cup->FullCupFound.UnsubscribeAll(this);
  }
  for (const Handle<Button>& button : _cupButtons) {
    if (button) button->onTap.UnsubscribeAll(this);
  }
}

// Play reads the count and the duration only when the shuffle starts, so a change made while the
// cups are still being shown applies to that round.
CupShuffleController& CupShuffleController::SetShuffleCount(int count) {
  _shuffleCount = count;
  return *this;
}

CupShuffleController& CupShuffleController::SetShuffleDuration(float duration) {
  _shuffleDuration = duration;
  return *this;
}

// Marks one cup as full, for the rules through IsFull and for the animation through the bool. The
// prize object is optional: without a template the game works the same, and _reward stays empty.
// It does not clear a cup that was full before; ResetGamble does that first.
void CupShuffleController::SpawnReward() {
  if (_cups.empty()) return;
  ShuffleCup* full = _cups[The<Random>().Range(0, static_cast<int>(_cups.size()))].Get();
  if (!full) return;
  full->IsFull = true;
  _cupAnimationController->SetBool(full->ID, IsFullID, true);
  _fullCupId = full->ID;
  if (_rewardTemplate.name.empty() || !_useRewardTemplate) return;
  SceneObject& reward = The<Resources>().Spawn(_rewardTemplate, &Owner());
  reward.SetSiblingIndex(1);
  // It follows its cup along the table, and stays on the table.
  PositionConstraint& follow = reward.Add<PositionConstraint>();
  follow.source = &full->Rt();
  // Equal lower and upper limits leave y a single value, -100.
  follow.minPosition.y = follow.maxPosition.y = kRewardDrop;
  reward.position = Vec2(0, kRewardDrop);
  _reward = &reward;
}

// Stopping the previous run first keeps two sequences from driving the same cups.
void CupShuffleController::PlayGamble() {
  _shuffleHandle.Stop();
  _shuffleHandle = StartTask(Play(), std::string(kShuffleTask));
}

// With the default times the cups are up for 0.9 + 0.5 = 1.4 seconds, come down in 0.9 and slide
// for 2, so picks open 4.3 seconds after the start.
Task CupShuffleController::Play() {
  SetCupsClickable(false);
  _cupAnimationController->SetTrigger(OpenID);
  PlaySound(kOpenSound);
  co_await Seconds(_openDuration + _waitWhileOpenDuration);
  _cupAnimationController->SetTrigger(CloseID);
  PlaySound(kCloseSound);
  co_await Seconds(_closeDuration);
  PlayFigure(_shuffleStart, 0, false);
  PlayFigure(_shuffleInProgress, 1, true);
  _cupShuffler->ShuffleCups(_shuffleCount, _shuffleDuration);
  // The shuffler runs as a task of its own; this waits for the same length of time, not for its
  // event.
  co_await Seconds(_shuffleDuration);
  PlayFigure(_shuffleEnd, 0, false);
  PlayFigure(_choiceInProgress, 1, true);
  SetCupsClickable(true);
}

void CupShuffleController::OnCupButtonClicked(int buttonIndex) {
  if (buttonIndex < 0 || buttonIndex >= std::ssize(_positionSortedCups)) return;
  // The method is also a handler that can be called by name, so the button's lock is checked here
  // as well. Without any place buttons the check is left out.
  if (!_cupButtons.empty() && (buttonIndex >= std::ssize(_cupButtons) || !_cupButtons[buttonIndex] ||
                               !_cupButtons[buttonIndex]->interactable)) {
    return;
  }
  // Sorted at each click, since the cups have moved. With cups at x 200, -200 and 0, button 0
  // picks the one at -200. A missing cup sorts as if at 0.
  std::ranges::stable_sort(_positionSortedCups, {},
                           [](const Handle<ShuffleCup>& cup) { return cup ? cup->Rt().position.x : 0.0f; });
  if (const Handle<ShuffleCup>& cup = _positionSortedCups[buttonIndex]) TryCupClick(cup->ID);
}

// Nothing is locked or counted yet, so a video that brings no success leaves the pick open. The
// handle is there because the video may end after this object is gone.
void CupShuffleController::TryCupClick(int cupID) {
  const Handle<CupShuffleController> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self, cupID] {
        if (self) self->CupClickSuccessful(cupID);
      },
      nullptr);
}

void CupShuffleController::CupClickSuccessful(int cupID) {
  ShuffleCup* cup = CupWithId(cupID);
  // A pick is paid once the cups take picks; a second video that ends after one was opened buys nothing more.
  if (!choosing || !cup) return;
  // Locked before anything else, which also clears choosing, so a second success is turned away
  // above.
  SetCupsClickable(false);
  cup->OpenAsPick();
  PlaySound(kOpenSound);
  ++_tryCount;
  if (cup->IsFull) {
    PlayFigure(_choiceEnd, 0, false);
    PlayFigure(_idle, 1, true);
    PlaySound(kFoundSound);
    PrizeGained.Raise(kPrizeAmount);
    return;
  }
  PlaySound(kMissSound);
  // The first miss makes _tryCount 1 and earns another round; the second makes it 2, equal to
  // kPicks, and ends the game after a short delay.
  if (_tryCount >= kPicks) {
    After(kFinalMissDelay, [this] { Failed.Raise(false); });
    return;
  }
  Failed.Raise(true);
  After(_openDuration + _waitWhileOpenDuration, [this, cupID] {
    _cupAnimationController->SetTrigger(cupID, CloseID);
    PlaySound(kCloseSound);
  });
  // By default 0.5 + 2 * 0.9 = 2.3 seconds, which is 0.9 after the close trigger at 1.4: the
  // missed cup is down before all of them lift again.
  After(_waitWhileOpenDuration + 2 * _closeDuration, [this] { PlayGamble(); });
}

void CupShuffleController::ResetGamble() {
  PlayFigure(_idle, 0, true);
  _cupAnimationController->SetBool(IsFullID, false);
  _cupAnimationController->SetTrigger(CloseID);
  // Must come before _fullCupId is cleared, as the ID is the only way back to the cup. Left full,
  // it could win alongside the newly drawn one.
  if (ShuffleCup* full = CupWithId(_fullCupId)) full->IsFull = false;
  _fullCupId = -1;
  SetCupsClickable(false);
  if (_reward) {
    _reward->Destroy();
    _reward = {};
    SpawnReward();
  }
}

bool CupShuffleController::AreCupsClickable() const {
  return std::ranges::any_of(_cups, [](const Handle<ShuffleCup>& cup) { return cup && cup->IsClickable(); });
}

// The one place where choosing, the cups and the place buttons change, so that they agree.
void CupShuffleController::SetCupsClickable(bool clickable) {
  choosing = clickable;
  for (const Handle<ShuffleCup>& cup : _cups) {
    if (cup) cup->SetClickable(clickable);
  }
  for (const Handle<Button>& button : _cupButtons) {
    if (button) button->interactable = clickable;
  }
}

// Only a paid pick lifts a cup, so by now the pick is the player's.
void CupShuffleController::OnFullCupFound() { SetCupsClickable(false); }

// A figure or a clip that is not set is passed over, so the game can run without them.
void CupShuffleController::PlayFigure(const std::string& clip, int track, bool loop) {
  if (_shufflerGraphic && !clip.empty()) _shufflerGraphic->Play(clip, {.track = track, .loop = loop});
}

// Searches by ID because an index into _cups means nothing after a shuffle. Gives null when no cup
// has the ID.
ShuffleCup* CupShuffleController::CupWithId(int cupID) const {
  const auto found =
      std::ranges::find_if(_cups, [cupID](const Handle<ShuffleCup>& cup) { return cup && cup->ID == cupID; });
  return found == _cups.end() ? nullptr : found->Get();
}

}  // namespace quorbit
