/*
 * Runs the life of a popup frame from its enabling to its destruction. Enabling hides the
 * no-thanks button and starts a timed task that shows it, while the start fits the width to the
 * screen. The delayed ways of closing meet in CloseAfter, which splits the work: a task of the
 * component destroys the owner, and a task of the scheduler clears the popup flag. Exit does both
 * at once.
 */
#include "game/screens/popups/pass_popups_control.h"

#include "engine/core/scheduler.h"
#include "engine/motion/transition.h"
#include "engine/render/screen.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"

namespace quorbit {
namespace {

// Its own task, not the frame's: the frame is gone by the time the gate opens.
Task ReleaseGateAfter(float delay) {
  co_await Seconds(delay);
  // Asked after the wait, since the game manager may have gone in the meantime.
  if (GameManager::IsCreated()) GameManager::Instance()->SetIsPopupActive(false);
}

}  // namespace

void PassPopupsControl::Describe(Type<PassPopupsControl>& type) {
  type.Field("isInteractable", &PassPopupsControl::isInteractable)
      .Field("events", &PassPopupsControl::events)
      .Field("noThanksButton", &PassPopupsControl::noThanksButton)
      .Handler("ExitButton", &PassPopupsControl::ExitButton)
      .Handler("ClosePassPopups", &PassPopupsControl::ClosePassPopups)
      .Handler("Exit", &PassPopupsControl::Exit)
      .Handler("TransitionEventPlay", &PassPopupsControl::TransitionEventPlay);
}

void PassPopupsControl::OnEnable() {
  if (noThanksButton) noThanksButton->SetActive(false);
  StartTaskWhileActive(ShowNoThanksLater());
}

// The game's screen is always the reference height, so this is the screen's width.
void PassPopupsControl::OnStart() {
  const Vec2 screen = The<Screen>().Size();
  // A screen of 1080 by 2340 gives 1080 * 2778 / 2340, about 1282. A height of zero leaves the
  // width as it was and avoids the division.
  if (screen.y > 0) Owner().size.x = screen.x * kReferenceHeight / screen.y;
}

Task PassPopupsControl::ShowNoThanksLater() {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  // Without a config the wait is 0 seconds.
  co_await Seconds(config ? config->ButtonDelaySeconds() : 0);
  if (noThanksButton) noThanksButton->SetActive(true);
}

void PassPopupsControl::ExitButton(float delayTime) {
  if (isInteractable) CloseAfter(delayTime);
}

void PassPopupsControl::ClosePassPopups(float delayTime) { CloseAfter(delayTime); }

void PassPopupsControl::CloseAfter(float delayTime) {
  StartTask(DestroyAfter(delayTime));
  The<Scheduler>().Start(ReleaseGateAfter(delayTime));
}

Task PassPopupsControl::DestroyAfter(float delayTime) {
  co_await Seconds(delayTime);
  Owner().Destroy();
}

void PassPopupsControl::Exit() {
  if (GameManager::IsCreated()) GameManager::Instance()->SetIsPopupActive(false);
  Owner().Destroy();
}

void PassPopupsControl::TransitionEventPlay(int index) {
  // A negative index becomes a huge unsigned value, so at() throws std::out_of_range for it just
  // as for one past the end.
  Transition::PlayAll(*events.at(static_cast<std::size_t>(index)));
}

}  // namespace quorbit
